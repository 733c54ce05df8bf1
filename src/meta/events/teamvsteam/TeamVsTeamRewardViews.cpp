/*
 * Fills two reward views by cloning a template for the rewards they are given: the small bubble
 * that also shows a timer and the leading answer, and the screen that presents a finished round.
 * Both keep their clones in a list and destroy the listed ones before building the next set, so
 * setting them up again does not pile up objects. The popup supplies the event, the day and the
 * player's side, while the event manager works out times and answer texts. The screen does not
 * decide what closing means: its buttons run the callback handed to its setup.
 */
#include "meta/events/teamvsteam/TeamVsTeamRewardViews.h"

#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "meta/events/UISmallRewardPreview.h"
#include "meta/events/teamvsteam/TeamVsTeamEventInfoPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"
#include "ui/localization/MetaUtils.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(TeamVsTeamInfoRewardBubble::TeamVariant) {
    FIELDS(team, bg);
}

DESCRIBE(TeamVsTeamInfoRewardBubble) {
    FIELDS(m_bg, m_teamName, m_rewardTimerRoot, m_currentDayRewardTimer, m_currentDayRewardTemplate,
           m_currentDayRewardContainer, m_teamVariants);
    INJECTS(m_infoPopup, m_eventManager, m_spriteMapping, m_sceneObjectFactory);
}

DESCRIBE(TeamVsTeamRewardScreen) {
    FIELDS(m_postOpen, m_claimButton, m_tapToContinue, m_tapToContinueButton, m_loseTitle, m_itemsRoot, m_itemTemplate,
           m_itemTemplateGray);
    INJECTS(m_spriteMapping, m_eventManager, m_infoPopup, m_sceneObjectFactory);
    METHODS(OnClose);
}

// ---- Bubble ----

void TeamVsTeamInfoRewardBubble::InitRewards(const std::vector<InventoryItemStacked>* rewards) {
    InitRewards(rewards, m_currentDayRewardTemplate, m_currentDayRewardContainer);
}

// Clones the template under the container for the items given. A clone stays when both its sprite
// and its amount can be set; of three items where one has no sprite, two views remain in the list.
void TeamVsTeamInfoRewardBubble::InitRewards(const std::vector<InventoryItemStacked>* rewards,
                                             const Ref<UISmallRewardPreview>& original,
                                             const Ref<Transform>& container) {
    // Runs before the null check, so that a null list still clears the rewards of the round shown
    // earlier.
    CleanupCurrentDayRewards();
    if (!rewards) return;
    for (const InventoryItemStacked& item : *rewards) {
        const Ref<SceneObject> made = m_sceneObjectFactory->Create(original->GetSceneObject(), Vector3(), 0, container);
        made->SetActive(true);
        const Ref<UISmallRewardPreview> view = made->GetComponent<UISmallRewardPreview>();
        // The amount is written as counts are everywhere else ("x5", a duration for a timed item).
        if (view->SetSprite(item.itemType, item.itemID, *m_spriteMapping) &&
            view->SetAmountText(item.itemID, item.count)) {
            m_currentDayRewards.push_back(view);
        } else {
            // The clone is already active under the container, so a failed one has to be destroyed
            // here. It was never listed, and the cleanup would not find it.
            Destroy(made);
        }
    }
}

void TeamVsTeamInfoRewardBubble::CleanupCurrentDayRewards() {
    for (const Ref<UISmallRewardPreview>& view : m_currentDayRewards) {
        if (view) Destroy(view->GetSceneObject());
    }
    m_currentDayRewards.clear();
}

// Writes the time left at the moment of the call. Nothing here repeats it, so the caller has to
// call again for the countdown to move.
void TeamVsTeamInfoRewardBubble::RefreshTimers() {
    m_currentDayRewardTimer->SetText(MetaUtils::ParseTime(
        m_eventManager->GetTimeDurationTillNextReward(m_infoPopup->ActiveEvent(), m_infoPopup->CurrentDay())));
}

void TeamVsTeamInfoRewardBubble::SetWinningTeam(TvT::Team team) {
    const auto found = std::ranges::find(m_teamVariants, team, &TeamVariant::team);
    // A side without a variant in the list leaves the background in the colour it had.
    if (found != m_teamVariants.end()) m_bg->SetColor(found->bg);
}

void TeamVsTeamInfoRewardBubble::SetWinningTeamName(const std::string& textId) {
    m_teamName->SetLocalizableArgument("answer", textId);
}

bool TeamVsTeamInfoRewardBubble::TeamNameVisible() const {
    return m_teamName->GetSceneObject()->IsActive();
}

void TeamVsTeamInfoRewardBubble::SetTeamNameVisible(bool visible) {
    m_teamName->GetSceneObject()->SetActive(visible);
}

bool TeamVsTeamInfoRewardBubble::RewardTimerVisible() const {
    return m_rewardTimerRoot->IsActive();
}

void TeamVsTeamInfoRewardBubble::SetRewardTimerVisible(bool visible) {
    m_rewardTimerRoot->SetActive(visible);
}

// ---- Round reward screen ----

void TeamVsTeamRewardScreen::OnAwake() {
    // Setup calls this method directly as well as the engine, so the flag keeps the buttons from
    // being subscribed twice, which would run the callback twice for one tap.
    if (m_subscribed) return;
    m_subscribed = true;
    // Reads the member at the time of the tap, so a later Setup can swap the callback without
    // subscribing again.
    const auto close = [this] { m_closeCallback(); };
    m_claimButton->Clicks().Subscribe(m_disposables, close);
    m_tapToContinueButton->Clicks().Subscribe(m_disposables, close);
}

void TeamVsTeamRewardScreen::Setup(const std::vector<RewardItem>& items, TvT::Team winner, Delegate<> closeCallback) {
    OnAwake();
    // Destroys the clones of an earlier showing. It also switches the whole object off, which is
    // why it has to come before SetActive(true) below.
    Close();
    m_postOpen->SetActive(false);
    m_tapToContinue->SetActive(false);
    m_closeCallback = std::move(closeCallback);
    GetSceneObject()->SetActive(true);

    m_rewards.clear();
    for (const RewardItem& item : items) {
        // Turns the item into the form the floater takes, with its sprite looked up now.
        m_rewards.push_back({m_spriteMapping->GetItemSprite(item), item.amount, item.itemType, item.itemID});
    }
    // One comparison chooses both the template, coloured or grey, and which of the two closing
    // parts appears at the end.
    const bool won = winner == m_infoPopup->OwnTeam();
    const Ref<RewardObjectFloater>& original = won ? m_itemTemplate : m_itemTemplateGray;
    for (const RewardForm& form : m_rewards) {
        const Ref<SceneObject> made =
            m_sceneObjectFactory->Create(original->GetSceneObject(), m_itemsRoot->Position(), 0, m_itemsRoot);
        made->SetActive(true);
        // Set again after parenting, so that the clone starts at the root's position with a local
        // scale of 1, whatever the template's own transform holds.
        made->GetTransform()->SetPosition(m_itemsRoot->Position());
        made->GetTransform()->SetLocalScale(Vector3(1));
        const Ref<RewardObjectFloater> view = made->GetComponent<RewardObjectFloater>();
        view->Setup(form);
        m_items.push_back(view);
    }
    if (won) {
        m_postOpen->SetActive(true);
        return;
    }
    // Reached just when the other side won: the title then names the winner's answer to this day's
    // prompt, not the player's.
    m_tapToContinue->SetActive(true);
    const auto event = m_infoPopup->ActiveEvent();
    const auto* prompt = TeamVsTeamEventManager::GetPromptAndResponses(event, m_infoPopup->CurrentDay());
    m_loseTitle->SetLocalizableArgument("answer", TeamVsTeamEventManager::GetResponseText(event, prompt, winner));
}

// Removes the clones and hides the screen, without running the close callback. Setup relies on
// that when it clears the screen for new content.
void TeamVsTeamRewardScreen::Close() {
    for (const Ref<RewardObjectFloater>& view : m_items) {
        if (view) Destroy(view->GetSceneObject());
    }
    m_items.clear();
    GetSceneObject()->SetActive(false);
}

void TeamVsTeamRewardScreen::OnClose() {
    m_closeCallback();
}
