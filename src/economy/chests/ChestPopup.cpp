/*
 * Runs a reward chest from its appearance to its claim, steered by m_phase. OnAppeared starts
 * OpeningSequence, which idles until a tap moves the phase on, plays the opening and then offers
 * the claim panel. The items are not made by that routine but by OnParticleEvent, when the rig
 * fires its event. Claiming goes through Close, which sends the items off and starts the closing
 * sequence of the base class.
 */
#include "economy/chests/ChestPopup.h"

#include "core/events/assets/GameEvent.h"
#include "core/events/assets/Variables.h"
#include "core/util/logging/Debug.h"
#include "core/util/ui/RectTransformExtensions.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui/localization/labels/LocalizedRichText.h"

namespace {

constexpr float OpenStingerDelaySeconds = 1;
constexpr float ClaimPanelDelaySeconds = 0.6f;

} // namespace

DESCRIBE(ChestPopup) {
    FIELDS(touchArea, m_postOpen, m_claimButton, m_tapToOpenButton, m_tapToOpenText, m_chestsParent, m_chest,
           m_chestAnimation, m_skeletonEventName);
    OPTIONAL_FIELDS(m_overlay, m_tapToOpenPlate, m_glowAnimation, m_chestParticles, m_raysParticles, m_onEndEvent,
                    Position, Scaling, CurveAmount, SpeedRandomization, SpeedMultiplierPerX, SpeedMultiplierPerY);
    STATE(m_phase);
}

DESCRIBE(SunChestPopup) {}

void ChestPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_tapToOpenButton->OnClick().Add(this, &ChestPopup::OnTapToOpenClicked);
    m_claimButton->OnClick().Add(this, &ChestPopup::OnClaimClicked);
    m_postOpen->SetActive(false);
}

void ChestPopup::Setup(const PaddockMeta::Reward& reward, Vector2, const std::any&) {
    SetupInternal(reward);
}

void ChestPopup::SetupInternal(const PaddockMeta::Reward& reward) {
    // An empty reward is logged but does not stop the popup, which goes on to appear without new
    // items.
    if (reward.items.empty()) {
        Debug::LogError("Unable to set reward popup items!");
    } else {
        SetupRewards(reward);
    }
    if (m_overlay) m_overlay->GetSceneObject()->SetActive(true);
    PlayStinger("meta_reward_chest_gen_appear");
}

void ChestPopup::OnAppeared() {
    Super::OnAppeared();
    ShowTapToOpen(false);
    touchArea->SetActive(true);
    StartRoutine(OpeningSequence());
}

Routine ChestPopup::OpeningSequence() {
    m_chest->GetSceneObject()->SetActive(true);
    // The chest's object is activated first and its animator then given time to initialize, before
    // an animation is set on it.
    co_await Until([this] { return m_chest->HasInitialized(); });
    m_chest->SetAnimation(IdleAnimation());
    ShowTapToOpen(true);
    m_phase = Phase::WaitToOpenChest;
    co_await Until([this] { return m_phase == Phase::ChestPreparation; });

    if (m_glowAnimation) m_glowAnimation->Play();
    PlaySound("ui_meta_reward_chest_gen_preopen");
    PlayStinger("meta_reward_chest_gen_open", OpenStingerDelaySeconds);
    ShowTapToOpen(false);
    m_phase = Phase::ChestOpen;
    co_await ChestOpeningSequence();

    m_phase = Phase::End;
    PlaySound("ui_meta_reward_chest_gen_disappear");
    touchArea->SetActive(false);
    co_await Seconds(ClaimPanelDelaySeconds);
    // The phase is already End during the delay, so a claim can come before the panel is due. The
    // panel must then stay hidden.
    m_postOpen->SetActive(!m_isClaimed);
}

Routine ChestPopup::ChestOpeningSequence() {
    m_chest->ClearStack();
    // The handler is added before the animation starts, so that an event near its beginning still
    // brings out the items.
    m_chest->AddTrackEntryEventHandler(m_skeletonEventName, {this, &ChestPopup::OnParticleEvent});
    m_chest->SetAnimation(OpenAnimation());
    co_await Until([this] { return m_chest->CurrentAnimationEnded(); });
    co_await Seconds(ResolveDelaySeconds);

    // The rays last until the resolve clip starts, while the burst stays until Close.
    Destroy(m_raysParticlesInstance);
    m_chestAnimation->Play(ResolveAnimationName());
}

void ChestPopup::OnParticleEvent() {
    for (const RewardForm& form : m_items) {
        CopyFlightCurves(*CreateItem(form));
    }
    m_itemsAnimation->Play();
    if (!m_chestParticles) return;

    m_particlesInstance = Instantiate(m_chestParticles, GetTransform());
    if (m_raysParticles) m_raysParticlesInstance = Instantiate(m_raysParticles, m_chestsParent);
}

void ChestPopup::ShowTapToOpen(bool shown) {
    m_tapToOpenText->GetSceneObject()->SetActive(shown);
    if (m_tapToOpenPlate) m_tapToOpenPlate->SetActive(shown);
}

void ChestPopup::CopyFlightCurves(RewardObjectFloater& floater) const {
    // A curve that is not set leaves the floater its own.
    if (Position) floater.Position = Position;
    if (Scaling) floater.Scaling = Scaling;
    if (CurveAmount) floater.CurveAmount = CurveAmount;
    if (SpeedRandomization) floater.SpeedRandomization = SpeedRandomization;
    if (SpeedMultiplierPerX) floater.SpeedMultiplierPerX = SpeedMultiplierPerX;
    if (SpeedMultiplierPerY) floater.SpeedMultiplierPerY = SpeedMultiplierPerY;
}

void ChestPopup::OnTapToOpenClicked() {
    // Taps outside the wait do nothing. A late one would otherwise set the phase back while the
    // chest is opening.
    if (m_phase == Phase::WaitToOpenChest) m_phase = Phase::ChestPreparation;
}

void ChestPopup::OnClaimClicked() {
    m_postOpen->SetActive(false);
    m_chest->GetSceneObject()->SetActive(false);
    Close();
}

void ChestPopup::Close() {
    // Only the first call sends the items off, raises the end event and starts the closing
    // sequence. Later ones return here.
    if (std::exchange(m_isClaimed, true)) return;
    SendItemsOff(GetTransform()->Parent());
    Destroy(m_particlesInstance);
    if (m_onEndEvent) m_onEndEvent->Raise(this);
    StartRoutine(CloseAfterClaimSequence());
}

void ChestPopup::BackButtonPress() {
    // A tap only takes the phase to ChestPreparation, so the second test cannot also hold for the
    // same press.
    if (m_phase == Phase::WaitToOpenChest) SceneObjectExtensions::SimulateClick(m_tapToOpenButton);
    if (m_phase == Phase::End) SceneObjectExtensions::SimulateClick(m_claimButton);
}
