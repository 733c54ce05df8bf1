/*
 * Runs the out-of-moves offer from opening to giving up, and also answers the questions of
 * OutOfMovesLogic, which is built on the popup itself for each use. Init lays out the offer and
 * fills in stakes and rewards; ShowLossAversion must follow to supply the goals and to settle
 * whether giving up needs a confirmation. The give-up button then goes through up to three stages:
 * ask once, drain the streak meter, or leave by the base class. Viewing the board hides the offer
 * and brings it back without touching that progress.
 */
#include "level/results/continues/OutOfMovesPopup.h"

#include "core/events/assets/GameEvent.h"
#include "core/events/assets/GameEventPayloads.h"

#include "backend/operations/IEventManager.h"
#include "backend/operations/IInventory.h"
#include "tutorial/steps/Highlights.h"

#include "backend/operations/ITeamVsTeamEventManager.h"
#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/records/AudioEvents.h"
#include "core/events/records/InterfaceEvents.h"
#include "core/events/records/ShopEvents.h"
#include "core/services/CoreManagerBase.h"
#include "economy/bars/CoinsBar.h"
#include "economy/chests/StarChestManager.h"
#include "economy/chests/SunChestManager.h"
#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "level/flow/LevelStatus.h"
#include "level/flow/summary/LevelSummaryManager.h"
#include "level/flow/tokens/ICollectionEventManager.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "level/model/CoreLevelManager.h"
#include "level/model/LevelRules.h"
#include "level/results/ILevelFailOffer.h"
#include "level/results/OfferOnTop.h"
#include "level/results/continues/OutOfMovesCharacterControl.h"
#include "level/results/continues/OutOfMovesLayout.h"
#include "level/results/continues/OutOfMovesLogic.h"
#include "level/results/continues/WinStreakOutOfMoves.h"
#include "level/results/winstreak/IWinStreakManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(OutOfMovesPopup) {
    FIELDS(m_mainContainer, m_coinsBar, m_showBoardButton, m_returnFromBoardButton, m_vignette, m_dim, m_newBasicLayout,
           m_networkErrorGameEvent, m_winStreakMeter3Tier, m_character);
    OPTIONAL_FIELDS(m_maskDefinitions);
    INJECTS(m_levelSummaryManager, m_eventConfiguration, m_sunChestManager, m_starChestManager, m_winStreakManager,
            m_collectionEvents, m_coreLevelManager, m_coreManager, m_teamVsTeamEventManager, m_inventory, m_offers);
    METHODS(ShowBoardButtonPress, ReturnFromBoardButtonPress);
}

void OutOfMovesPopup::Init(const ContentTable& content) {
    Super::Init(content);
    SetCurrentLayout();
    // Button2Clicked later reads whether the meter is active to choose between draining it and
    // plain closing, so this line also decides how giving up ends. Under the test the meter stays
    // off, and the layout shows the streak's stages instead.
    m_winStreakMeter3Tier->SetActive(WinStreakVisible() && !IgnoreWinStreak() && !IsBrisaTest());
    m_showBoardButton->SetActive(TapToSeeBoard());
    m_returnFromBoardButton->SetActive(false);
    m_coinsBar->DisablePurchase();
    m_vignette->SetActive(false);
    // Stakes are added only here, once per Init. HasConfirmationItems later depends on them, so
    // without this call giving up would not ask first.
    OutOfMovesLogic(*this).SetLossAversionIcons(*m_newBasicLayout, IsSLTLevel());
    SetCharacters();
    KeepOfferOnTop(*this, m_offers);
    // In this configuration the layout can offer the shop in place of the purchase button, so
    // coins may arrive while the popup is open and the buttons must be worked out again.
    if (LayoutConfig().skipOpenShopPopup) {
        EventManager::Connect<Event_StorePurchaseCompleted>(this, [this] { OnPurchaseCompleted(); });
    }
}

// Also run after a store purchase, so it must be repeatable. It puts the layout back to Loss even
// from the confirmation, but leaves m_confirmationShown alone, so the player is not asked a second
// time.
void OutOfMovesPopup::SetCurrentLayout() {
    const GameParameterData& parameters = m_metaGameParameters->Data();
    m_newBasicLayout->SetLayout(OutOfMovesLayout::Layout::Loss, LayoutConfig().positiveEnforcement, IsTutorialLevel(),
                                WinStreakVisible(), IsBrisaTest(), IsSLTLevel());
    m_newBasicLayout->SetPurchaseButton(parameters.extraMovesPrice, parameters.extraMovesPurchaseAmount,
                                        LayoutConfig().skipOpenShopPopup, CanBuyMoves());
    m_newBasicLayout->SetAds(
        InitAds(parameters.VideoRewardOutOfMovesUnlockLevel, parameters.VideoRewardOutOfMovesPlacement),
        parameters.extraMovesAmountFromVideo);
}

void OutOfMovesPopup::OnVideoRewardFailed() {
    Super::OnVideoRewardFailed();
    m_networkErrorGameEvent->Raise(this, CallbackData::Create());
}

void OutOfMovesPopup::SetCharacters() {
    const bool isSeasonal =
        m_teamVsTeamEventManager->AnyEventEnabled() && m_teamVsTeamEventManager->ShouldParticipatingInEvent();
    m_character->InitCharacter(OutOfMovesLogic(*this).GetCharacter(), isSeasonal);
}

// New coins can change both the purchase button and the character, since each depends on
// CanBuyMoves.
void OutOfMovesPopup::OnPurchaseCompleted() {
    const OutOfMovesLogic logic(*this);
    SetCurrentLayout();
    // Calls the positive step directly instead of SetLossAversionIcons, which would add every
    // stake a second time.
    logic.SetPositiveEnforcement(logic.ShowPositiveEnforcement(IsSLTLevel()), *m_newBasicLayout);
    SetCharacters();
}

void OutOfMovesPopup::ShowLossAversion(const LevelStatus& levelStatus) {
    const auto hasTokens = [](const Ref<ICollectionEventManager>& event) { return event->PendingScore() > 0; };
    m_lastCheckpoint = levelStatus.LastCheckpoint;
    // Marks the question as already asked when the streak counts but has no shots to lose and no
    // event holds tokens. With 0 shots and 3 pending tokens it stays false, and giving up may ask.
    // Where the streak is ignored it is false too, and Button2Clicked leaves the decision to the
    // items in the layout.
    m_confirmationShown = !IgnoreWinStreak() && CurrentLevelRewards().AngeredShots <= 0 &&
                          std::ranges::none_of(ActiveCollectionEventManagers(), hasTokens);
    // The goals can be absent; the layout then keeps what it had.
    if (levelStatus.ActiveLevelGoals) {
        m_newBasicLayout->SetGoals(*levelStatus.ActiveLevelGoals, levelStatus.HatchlingsAlone,
                                   levelStatus.StartingGoals);
    }
    m_winStreakMeter3Tier->InitWinStreak(IgnoreWinStreak(), WinStreakLevel(), m_difficultyContent->GetWrapper());
    // Must come after m_lastCheckpoint is set, which decides between the dim and the mask.
    HighlightProgress(true);
}

// Two ways of darkening the level exclude each other: at the last checkpoint the plain dim covers
// it, before that the tutorial mask leaves its elements clear. Turning the highlight off removes
// both, whichever was in use.
void OutOfMovesPopup::HighlightProgress(bool highlighted) {
    m_dim->SetActive(highlighted && m_lastCheckpoint);
    if (!highlighted) {
        EventManager::Send(Event_RemoveTutorialMaskElement(m_maskDefinitions));
    } else if (!m_lastCheckpoint) {
        EventManager::Send(Event_AddTutorialMaskElement(m_maskDefinitions));
    }
}

// Giving up and closing

void OutOfMovesPopup::Button2Clicked() {
    // Each press takes the first stage that still applies. With stakes and an active meter, the
    // first press asks and the second drains; with neither, the first press already gives up
    // through the base class. The retry limit is tested again here, so attempts beyond it are
    // never asked.
    if (!m_confirmationShown && OutOfMovesLogic(*this).ShowLossAversionFromConfig() &&
        m_newBasicLayout->HasConfirmationItems()) {
        ShowConfirmation();
    } else if (m_winStreakMeter3Tier->GetSceneObject()->IsActive()) {
        DrainWinStreak();
    } else {
        Super::Button2Clicked();
    }
}

void OutOfMovesPopup::ShowConfirmation() {
    // Set before the switch so that the next press on the same button goes past the question.
    m_confirmationShown = true;
    m_newBasicLayout->SetLayout(OutOfMovesLayout::Layout::Confirmation, LayoutConfig().positiveEnforcement,
                                IsTutorialLevel(), WinStreakVisible(), IsBrisaTest(), IsSLTLevel());
    m_vignette->SetActive(true);
}

void OutOfMovesPopup::DrainWinStreak() {
    // Marks the popup as finished before the opener is told, so that the back button can no longer
    // give up a second time while the meter plays.
    m_hasGivenUp = true;
    RaiseClosing();
    // Everything but the meter is hidden, because the popup stays open for the meter to drain in
    // view.
    for (const Ref<SceneObject>& part : {m_mainContainer, m_vignette, m_dim, m_showBoardButton}) {
        part->SetActive(false);
    }
    m_coinsBar->GetSceneObject()->SetActive(false);
    GetTransform()->SetAsLastSibling();
    // Stops further taps on the popup, which would otherwise reach Button2Clicked again and
    // restart the draining.
    GetComponent<CanvasGroup>()->SetTakesHits(false);
    m_winStreakMeter3Tier->CloseWinStreak();
}

void OutOfMovesPopup::BackButtonPress() {
    if (!IsClosing() && !m_hasGivenUp) {
        EventManager::Send(Event_UIAudio_Button("back"));
        // Calls the base class rather than this class's own Button2Clicked, which would ask for
        // confirmation or drain the meter.
        Super::Button2Clicked();
    }
}

void OutOfMovesPopup::Close() {
    // The mask is added through an event and lives outside the popup, so it must be taken away
    // here or it could outlast it. This is sent even if the mask was not added, as at the last
    // checkpoint.
    EventManager::Send(Event_RemoveTutorialMaskElement(m_maskDefinitions));
    Super::Close();
}

void OutOfMovesPopup::CloseAfterPurchase(const std::string& itemType) {
    // The analytics call still reads a member, so the popup has to exist after Close returns.
    Close();
    SendItemUseAnalytics(itemType);
}

void OutOfMovesPopup::SendItemUseAnalytics(const std::string& itemType) const {
    // The moves are reported as a constant; only the share of goals reached is measured.
    AnalyticsManager::SendAnalyticEvent("item_use",
                                        {{"action", itemType},
                                         {"moves_used", "100"},
                                         {"objective_cleared", ToText(m_levelSummaryManager->GoalCompletePercent())}});
}

// Looking at the level

void OutOfMovesPopup::ShowBoard(bool showBoard) {
    m_showBoardButton->SetActive(!showBoard);
    m_returnFromBoardButton->SetActive(showBoard);
    // The shade belongs to the host and not to the popup, so hiding the main container would leave
    // it over the board.
    m_host->ShadeImage()->SetEnabled(!showBoard);
    // Returning from the board must not clear the vignette that the confirmation turned on. In the
    // Loss layout it goes off again.
    m_vignette->SetActive(showBoard || m_newBasicLayout->IsConfirmationState());
    HighlightProgress(!showBoard);
    m_coinsBar->GetSceneObject()->SetActive(!showBoard);
    m_mainContainer->SetActive(!showBoard);
    // An offer may lie on top of the popup and would cover the board; with none open there is
    // nothing to hide.
    if (const Ref<SceneObject> offer = m_offers->OpenOfferPanel()) {
        offer->SetActive(!showBoard);
    }
    m_winStreakMeter3Tier->ShowBoard(showBoard);
}

// What the logic asks

bool OutOfMovesPopup::IsSLTLevel() const {
    return m_coreLevelManager->LevelType() == LevelType::SLT;
}

// Tutorial levels ignore the streak even when their level type counts. This feeds the meter, the
// question on giving up and the stakes alike, so all three agree.
bool OutOfMovesPopup::IgnoreWinStreak() const {
    return !m_winStreakManager->CountsIn(m_coreLevelManager->LevelType()) || IsTutorialLevel();
}

bool OutOfMovesPopup::TapToSeeBoard() const {
    return m_metaGameParameters->Data().tapToSeeBoard;
}

bool OutOfMovesPopup::HasSunChestReward() const {
    return m_sunChestManager->HasPotentialChestReward();
}

bool OutOfMovesPopup::HasStarChestReward() const {
    return m_starChestManager->HasPotentialChestReward();
}

int OutOfMovesPopup::LastLevelRetryCount() const {
    return m_coreManager->LastLevelRetryCount();
}

int OutOfMovesPopup::DisableLossAversionOnNextAttempts() const {
    return m_metaGameParameters->Data().DisableLossAversionOnNextAttempts;
}

std::vector<Ref<ICollectionEventManager>> OutOfMovesPopup::ActiveCollectionEventManagers() const {
    // Works on a copy, so that an event inactive now is still found by a later call once it
    // becomes active.
    std::vector<Ref<ICollectionEventManager>> active = m_collectionEvents;
    std::erase_if(active, [](const auto& event) { return !event->Active(); });
    return active;
}

// Falls back to a general name when the skin has no configuration or its configuration leaves the
// name empty.
std::string OutOfMovesPopup::GetEventTokenName(const std::string& skin) const {
    const Ref<IEventConfiguration> configuration = m_eventConfiguration->TryGetEventConfiguration(skin);
    // The name is a text id, so that the popup's words name the tokens in the player's language.
    return configuration && !configuration->TokenName().empty() ? configuration->TokenName() : "SHOPEVENT/token";
}

Ref<IEventManager> OutOfMovesPopup::TeamVsTeamEvent() const {
    return m_teamVsTeamEventManager.As<IEventManager>();
}

int OutOfMovesPopup::WinStreakLevel() const {
    return m_winStreakManager->Level();
}

// Carries the popup's own verdict on the streak, so that the logic leaves the shots out of the
// stakes where they do not count, even if the manager reports some.
LevelRewards OutOfMovesPopup::CurrentLevelRewards() const {
    return {.IgnoreWinStreak = IgnoreWinStreak(),
            .AngeredShots = m_winStreakManager->CurrentLevelRewards().AngeredShots};
}

bool OutOfMovesPopup::IsTutorialLevel() const {
    return GameUtils::IsTutorialLevel(*m_coreLevelManager, m_coreProgress->CurrentSagaLevel());
}

bool OutOfMovesPopup::WinStreakVisible() const {
    return m_winStreakManager->Visible();
}

bool OutOfMovesPopup::CanBuyMoves() const {
    // Having exactly the price is enough.
    return m_inventory->GetCoins() >= m_metaGameParameters->ExtraMovesPurchasePrice();
}

// True when the streak is shown as stages. That one answer hides the meter, picks the layout's
// streak display and gives the orbs their offsets and texts.
bool OutOfMovesPopup::IsBrisaTest() const {
    return m_winStreakManager->ShowsStages();
}
