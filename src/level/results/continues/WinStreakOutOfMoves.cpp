/*
 * Drives a pulsing streak meter that shares one spot with an offer panel. A single routine slot
 * holds whichever sequence is running: a timed pulse, then a two-step turn that takes one side
 * edge-on and brings in the other. Starting a sequence replaces the one in the slot, while a
 * second slot watches the offer and brings the meter back once the panel is gone. Closing turns a
 * visible offer away, drains the meter from the fill stored at the start, and only then reports
 * completion.
 */
#include "level/results/continues/WinStreakOutOfMoves.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"
#include "level/results/ILevelFailOffer.h"
#include "level/results/winstreak/IWinStreakManager.h"
#include "ui/animation/SimpleTween.h"
#include "ui/widgets/Meter.h"

namespace {

constexpr float PulseDelaySeconds = 1;
// Turned this far about the vertical axis a flat side is edge-on, so one side can be exchanged for
// the other unseen.
constexpr float QuarterTurn = 90;

void ShowTurned(SceneObject& side, float degrees) {
    side.SetActive(true);
    side.GetTransform()->SetLocalEulerAngles({0, degrees, 0});
}

} // namespace

DESCRIBE(WinStreakOutOfMoves) {
    FIELDS(m_background, m_container, m_meterIm, m_glow, m_colorCurve, m_glowCurve, m_start, m_end,
           m_pulsatingAnimationPeriod, m_pulsationPeriod, m_decreasePeriod, m_spinPeriod);
    OPTIONAL_FIELDS(m_meterBg);
    STATE(m_preventRotation, m_closing);
    INJECTS(m_offers);
    METHODS(OnMeterTap, CloseOfferDisplay);
}

void WinStreakOutOfMoves::InitWinStreak(bool noShow, int level, const Ref<Sprite>& background) {
    m_level = level;
    // Stored once, so the drain on closing starts from this value even if the manager's streak
    // changes in the meantime.
    m_fillPercentage = m_winStreakManager->FillPercentage();
    if (noShow || level < 1) {
        SetActive(false);
    }
    if (GetSceneObject()->IsActive()) {
        m_background->SetSprite(background);
        SetOfferDisplay();
        Run(MainSequence());
    }
}

void WinStreakOutOfMoves::ResetLook() {
    Init();
    m_glow->SetAlpha(0);
    m_meterIm->SetColor(m_start);
}

// Takes a panel that is already open, or else waits for the first one announced. Either way the
// panel is hidden at once, and the turn switches it on.
void WinStreakOutOfMoves::SetOfferDisplay() {
    const auto adopt = [this](const Ref<SceneObject>& panel) {
        m_offerPanel = panel;
        OfferPanel()->SetActive(false);
    };
    if (const Ref<SceneObject> panel = m_offers->OpenOfferPanel()) {
        adopt(panel);
    } else {
        m_offers->OfferPanelOpened().First().Subscribe(this, adopt);
    }
}

Ref<SceneObject> WinStreakOutOfMoves::OfferPanel() const {
    return m_offerPanel;
}

void WinStreakOutOfMoves::ShowMeterSide() {
    ShowTurned(*m_container, 0);
}

void WinStreakOutOfMoves::Run(Routine routine) {
    m_routine.Clear();
    // A routine stopped in mid-turn never reaches the end of Swap, so the flag is reset here;
    // otherwise later taps would be ignored.
    m_isSpinning = false;
    m_routine = StartRoutine(std::move(routine));
}

// A tap skips the rest of the pulse, because the turn takes over the routine slot.
void WinStreakOutOfMoves::OnMeterTap() {
    if (OfferPanel() && !m_isSpinning && !m_preventRotation && !m_closing) {
        Run(SpinToOffer());
    }
}

void WinStreakOutOfMoves::CloseOfferDisplay() {
    // Forgotten before the restart, so that the new pulse finds no offer and keeps going instead
    // of turning to the old panel.
    m_offerPanel = nullptr;
    ShowMeterSide();
    Run(MainSequence());
}

// The streak stays in sight over the level; only the offer steps aside.
void WinStreakOutOfMoves::ShowBoard(bool showBoard) {
    if (!GetSceneObject()->IsActive()) {
        return;
    }
    // Showing the board stops a running sequence where it is and hides the offer. Otherwise the
    // meter returns to its resting look, and the sequence starts over only if there is an offer.
    if (showBoard && m_routine.IsActive()) {
        m_routine.Clear();
        if (const Ref<SceneObject> offer = OfferPanel()) {
            offer->SetActive(false);
        }
        return;
    }
    ResetLook();
    ShowMeterSide();
    if (const Ref<SceneObject> offer = OfferPanel()) {
        offer->GetTransform()->SetLocalEulerAngles({0, -QuarterTurn, 0});
        Run(MainSequence());
    }
}

void WinStreakOutOfMoves::CloseWinStreak(Delegate<> onComplete) {
    if (!std::exchange(m_closing, true)) {
        // The watch would otherwise start MainSequence when the panel goes, replacing the close
        // sequence so that onComplete would not run.
        m_offerWatch.Clear();
        GetSceneObject()->IsActive() ? Run(CloseSequence(onComplete)) : onComplete();
    }
}

Routine WinStreakOutOfMoves::MainSequence() {
    co_await PulseSequence();
    co_await SpinToOffer();
}

// One pulse, and then the offer, if there is one by then. Without it the pulse goes on until the close.
Routine WinStreakOutOfMoves::PulseSequence() {
    co_await Seconds(PulseDelaySeconds);
    float elapsed = 0;
    for (; elapsed < m_pulsatingAnimationPeriod; elapsed += Time::Delta()) {
        if (m_closing) co_return;
        ShowPulse(elapsed);
        co_await NextFrame();
    }
    if (OfferPanel()) co_return;
    // An offer that arrives during this loop does not end it, but a tap can still turn to it.
    for (; !m_closing; elapsed += Time::Delta()) {
        ShowPulse(elapsed);
        co_await NextFrame();
    }
}

Routine WinStreakOutOfMoves::SpinToOffer() {
    if (!OfferPanel() || m_closing) co_return;
    co_await Swap(m_container, OfferPanel());
    m_offerWatch.Clear();
    m_offerWatch = StartRoutine(AwaitOfferGone());
}

// An offer that is bought or runs out leaves the place to the meter again.
Routine WinStreakOutOfMoves::AwaitOfferGone() {
    co_await While([this] { return OfferPanel().IsAlive(); });
    CloseOfferDisplay();
}

void WinStreakOutOfMoves::ShowPulse(float elapsed) {
    // A triangle wave from 0 to 1 and back over two periods. With a period of 0.5 s, it gives 0 at
    // 0 s, 0.5 at 0.25 s, 1 at 0.5 s and 0 again at 1 s.
    const float pulse = 1 - std::abs(std::fmod(elapsed / m_pulsationPeriod, 2.0f) - 1);
    SetRewardsOpactity(m_level, pulse);
    SetBarColor(pulse);
    m_glow->SetAlpha(pulse);
}

Routine WinStreakOutOfMoves::Swap(Ref<SceneObject> from, Ref<SceneObject> to) {
    m_isSpinning = true;
    co_await Spin(from, 0, QuarterTurn);
    // The panel can be destroyed while the turn is under way, so it is checked again after the
    // wait.
    if (from) {
        from->SetActive(false);
    }
    co_await Spin(to, -QuarterTurn, 0);
    m_isSpinning = false;
}

Routine WinStreakOutOfMoves::Spin(Ref<SceneObject> side, float fromDegrees, float toDegrees) {
    return SimpleTween::Tween(m_spinPeriod, [=](float progress) {
        if (side) {
            ShowTurned(*side, Math::Lerp(fromDegrees, toDegrees, progress));
        }
    });
}

Routine WinStreakOutOfMoves::CloseSequence(Delegate<> onComplete) {
    m_preventRotation = true;
    if (OfferPanel() && OfferPanel()->IsActive()) {
        co_await Swap(OfferPanel(), m_container);
    }
    // Also straightens a meter whose turn was cut short by the close, in which case the offer was
    // not yet active and no swap ran.
    ShowMeterSide();
    SetRewardsOpactity(m_level, 1);
    m_glow->GetSceneObject()->SetActive(true);
    co_await SimpleTween::Tween(m_decreasePeriod, [this](float progress) { ShowDrain(progress); });
    m_glow->GetSceneObject()->SetActive(false);
    onComplete();
}

void WinStreakOutOfMoves::ShowDrain(float progress) {
    // A stored fill of 0.6 is down to 0.45 at a progress of 0.25, and reaches 0 at the end.
    const float fill = m_fillPercentage * (1 - progress);
    m_meter->SetMeter(fill);
    SetRewardsState(fill);
    SetBarColor(progress);
    m_glow->SetAlpha(m_glowCurve.Evaluate(progress));
}

void WinStreakOutOfMoves::SetBarColor(float value) {
    m_meterIm->SetColor(Color::Lerp(m_start, m_end, m_colorCurve.Evaluate(value)));
}
