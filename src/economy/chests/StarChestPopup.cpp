/*
 * Runs a star chest from its appearance to the claim. Init reads the level and picks title, sounds
 * and look by the kind of chest; a chapter's look is loaded first and arrives in
 * HandleChestViewLoaded. SetChestVisuals then builds the chest and connects its animation events
 * and both buttons. The first tap starts OpenChest, whose clip calls back through OnChestEvent to
 * show the rewards, and the second starts ClaimFlow, which sends the items off and closes the
 * popup. Setup has to deliver the reward before the clip's "ShowItems" event.
 */
#include "economy/chests/StarChestPopup.h"

#include "core/events/assets/Variables.h"
#include "core/events/streams/StreamAnimationEventListener.h"
#include "economy/chests/ChestViewConfig.h"
#include "economy/chests/StarChestManager.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/intro/IntroManager.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/FloatingRewardManager.h"
#include "ui/popups/PopupHost.h"

namespace {

// Goes into the sound ids, and also serves OpenChest as the mark of a chapter chest.
constexpr const char* ChapterChestAudioType = "egg";
constexpr const char* ProgressTokenId = "Snippet";

Observable<std::string> PlayOnce(ClipPlayer& player, std::string_view clip) {
    // The clip starts with the call, not with the await; the stream ends at the first completion,
    // so a later replay does not reach the same waiter.
    player.Play(clip);
    return Streams::FromSignal(player.Completed).First();
}

} // namespace

DESCRIBE(StarChestPopup) {
    FIELDS(m_progressTokenPositionCurve, m_progressTokenScalingCurve, m_progressTokenCurveAmount, m_progressTokenSpeedX,
           m_progressTokenSpeedY, m_firstTitleText, m_tapToOpenText, m_tapToOpenButton, m_backgroundImage,
           m_chestContainer, m_chestParticles, m_chestFrameAnimation, m_chestSnippet, m_chestEpisode, m_chestChapter,
           m_tapToClaimContainer, m_tapToClaimButton);
    FIELD(m_snippetChestTitleKey).TextId();
    FIELD(m_episodeChestTitleKey).TextId();
    FIELD(m_chapterChestTitleKey).TextId();
    FIELD(m_welcomeGiftTitleKey).TextId();
    STATE(m_chestAudioType);
    INJECTS(m_introManger, m_starChestManager);
}

void StarChestPopup::Init(const ContentTable& content) {
    Super::Init(content);
    if (m_introManger->WelcomeStarChestFlowActive()) m_firstTitleText->SetText(m_welcomeGiftTitleKey);
    // Has to be read before ChooseChest, which finds the kind of chest by it. Content without a
    // level counts as level 0.
    m_sagaLevel = GetContentValue("sagaLevel", 0);
    ChooseChest();
}

void StarChestPopup::ChooseChest() {
    switch (m_starChestManager->GetNextChestType(m_sagaLevel)) {
        case StarChestManager::ChestType::Chapter:
            m_firstTitleText->SetText(m_chapterChestTitleKey);
            // Set before the look is loaded, so that a sound asked for in the meantime already has
            // the chapter's id.
            m_chestAudioType = ChapterChestAudioType;
            // Kept in a member because the callback reads the result from it and OnDestroy
            // releases it.
            m_chestViewHandle = m_starChestManager->GetNextChestViewConfig(m_sagaLevel);
            m_chestViewHandle.OnCompleted({this, &StarChestPopup::HandleChestViewLoaded});
            break;
        case StarChestManager::ChestType::Episode:
            m_firstTitleText->SetText(m_episodeChestTitleKey);
            SetChestVisuals(m_chestEpisode);
            break;
        case StarChestManager::ChestType::Snippet:
            m_firstTitleText->SetText(m_snippetChestTitleKey);
            SetChestVisuals(m_chestSnippet);
            break;
        // No look is set and no button is connected, so m_chestViewConfig stays null, which
        // CoAppear and CoDisappear allow for.
        case StarChestManager::ChestType::None: break;
    }
}

void StarChestPopup::HandleChestViewLoaded() {
    const Ref<ChestViewConfig> config = m_chestViewHandle.Result();
    // A null result falls back on the popup's own chapter look, so the chest can still be shown
    // and opened.
    SetChestVisuals(config ? config : m_chestChapter);
}

void StarChestPopup::SetChestVisuals(Ref<ChestViewConfig> config) {
    m_chestViewConfig = config;
    m_backgroundImage->GetMaterial()->SetFloat("_GradNum", static_cast<float>(config->backgroundGradientNumber));
    m_chestAnimation = Instantiate(config->chestTemplate, m_chestContainer)->GetComponentInChildren<ClipPlayer>();
    // The listener is looked up on the clip player's own object, so a chest template needs both
    // components together.
    m_chestAnimationEventListener = m_chestAnimation->GetComponent<StreamAnimationEventListener>();
    m_chestAnimationEventListener->OnAnimationEvent().Subscribe(
        this, [this](const TimedEvent& event) { OnChestEvent(event.text); });

    // Connected last, since both routines read m_chestViewConfig and the chest's animation. Until
    // a chapter's look has arrived, taps therefore do nothing.
    OpenButtonClicked().Subscribe(this, [this] { StartRoutine(OpenChest()); });
    ClaimButtonClicked().Subscribe(this, [this] { StartRoutine(ClaimFlow()); });
}

Observable<> StarChestPopup::OpenButtonClicked() {
    // Without First, a second tap would run OpenChest again while its clip is still playing.
    return m_tapToOpenButton->Clicks().First();
}

Observable<> StarChestPopup::ClaimButtonClicked() {
    return m_tapToClaimButton->Clicks().First();
}

void StarChestPopup::Setup(const PaddockMeta::Reward& reward, Vector2, const std::any&) {
    // Kept until the opening clip asks for the items.
    m_reward = reward;
    PlayStinger(ChestSound("appear"));
}

std::string StarChestPopup::ChestSound(const char* moment) const {
    // For "appear" this gives "meta_reward_chest_gen_appear", or "meta_reward_chest_egg_appear"
    // for a chapter. Callers put "ui_" in front for the plain sounds, and pass the stingers
    // without it.
    return "meta_reward_chest_" + m_chestAudioType + "_" + moment;
}

Routine StarChestPopup::OpenChest() {
    const ChestViewConfig& config = *m_chestViewConfig;
    PlaySound("ui_" + ChestSound("preopen")); // unchecked
    // The stinger and the custom event get the same delay, so they keep the same distance from the
    // tap.
    PlayStinger(ChestSound("open"), config.openAudioDelay);
    if (!config.customAudioEvent.empty()) {
        AudioWrapper::Instance().PostEvent(config.customAudioEvent, {}, config.openAudioDelay);
    }
    m_firstTitleText->GetSceneObject()->SetActive(false);
    m_tapToOpenText->GetSceneObject()->SetActive(false);

    // The rewards appear during this clip, through its "ShowItems" event, and not by a step of
    // this routine.
    co_await PlayOnce(*m_chestAnimation, config.openAnimationName);
    co_await Seconds(ResolveDelaySeconds);
    if (m_chestAudioType != ChapterChestAudioType) PlaySound("ui_" + ChestSound("disappear")); // unchecked
    co_await PlayOnce(*m_chestFrameAnimation, ResolveClip);
    // Shown last, so that nothing can be claimed by this button before the chest has opened and
    // the frame's clip has ended.
    m_tapToClaimContainer->SetActive(true);
}

// The names are set in the animation clips and have to match exactly; an unknown one is ignored.
void StarChestPopup::OnChestEvent(const std::string& name) {
    if (name == "bounce_small") PlayBounceSound(/*big=*/false);
    if (name == "bounce_big") PlayBounceSound(/*big=*/true);
    if (name == "ShowItems") ShowRewards();
}

void StarChestPopup::PlayBounceSound(bool big) {
    PlaySound("ui_" + ChestSound(big ? "bounce_big" : "bounce_small")); // unchecked
}

void StarChestPopup::ShowRewards() {
    m_chestParticles->SetActive(true);
    for (const RewardForm& form : FormsOf(m_reward)) {
        CreateItem(form);
    }
    CreateProgressToken();
    m_itemsAnimation->Play();
}

// It stays where it lands, for the map's reveal to take over.
void StarChestPopup::CreateProgressToken() {
    // Made like a reward item, with an amount of 1 and the sprite for the kind of chest, then
    // given the popup's own flight curves in place of those it came with.
    const Ref<RewardObjectFloater> token =
        CreateItem({m_starChestManager->GetProgressTokenSprite(m_sagaLevel), 1, ItemType::Progress, ProgressTokenId});
    token->Position = m_progressTokenPositionCurve;
    token->Scaling = m_progressTokenScalingCurve;
    token->CurveAmount = m_progressTokenCurveAmount;
    token->SpeedMultiplierPerX = m_progressTokenSpeedX;
    token->SpeedMultiplierPerY = m_progressTokenSpeedY;
    token->GetComponent<RewardObjectFloaterTargeting>()->SetDestroyOnReachingTarget(false);
}

Routine StarChestPopup::ClaimFlow() {
    m_tapToClaimContainer->SetActive(false);
    SendItemsOff(PopupHost::FloatingRewardContainer()->GetTransform());
    // The sound is optional: a look with an empty name claims without it.
    if (!m_chestViewConfig->playTokenAppearSound.empty()) PlaySound(m_chestViewConfig->playTokenAppearSound);
    co_await CloseAfterClaimSequence();
}

Routine StarChestPopup::CoAppear(std::string audioStateGroup, std::string audioState) {
    // While a chapter's look is still loading, or when there is no kind of chest, the caller's
    // audio state is used. Otherwise the look's own state replaces it.
    if (!m_chestViewConfig) return Super::CoAppear(audioStateGroup, audioState);
    return Super::CoAppear(m_chestViewConfig->popupAudioStateGroupOverride, m_chestViewConfig->popupAudioStateOverride);
}

Routine StarChestPopup::CoDisappear(std::string audioStateGroup, bool resetOverrideStateOnClose) {
    if (!m_chestViewConfig) return Super::CoDisappear(audioStateGroup, resetOverrideStateOnClose);
    // The look also decides whether the state is reset on closing, whatever the caller passed.
    return Super::CoDisappear(m_chestViewConfig->popupAudioStateGroupOverride,
                              m_chestViewConfig->setPopupAudioStateOverrideToNoneOnClose);
}

void StarChestPopup::OnDestroy() {
    Super::OnDestroy();
    // Only a chapter chest loads its look through the handle; for the other kinds it was never
    // filled and there is nothing to release.
    if (m_chestViewHandle.IsValid()) m_chestViewHandle.Release();
}
