#pragma once

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "level/results/winstreak/WinStreakMeter.h"

class Image;
class ILevelFailOffer;
class Sprite;

// The streak that is about to be lost, beside the out-of-moves popup. It pulses, and drains when the player gives up.
// It shares its place with a level-fail offer, and the two swap with a quarter turn. Periods are in game seconds.
class WinStreakOutOfMoves : public WinStreakMeter {
    DESCRIBED(WinStreakOutOfMoves, WinStreakMeter)

public:
    // Hides it when there is nothing to lose.
    void InitWinStreak(bool noShow, int level, const Ref<Sprite>& background);
    void ShowBoard(bool showBoard);
    // Only the first call counts.
    void CloseWinStreak(Delegate<> onComplete = {});

    void OnMeterTap();
    void CloseOfferDisplay();

private:
    void OnStart() override { ResetLook(); }
    void ResetLook();
    void SetOfferDisplay();
    Ref<SceneObject> OfferPanel() const;
    void ShowMeterSide();
    void Run(Routine routine);

    Routine MainSequence();
    Routine PulseSequence();
    Routine SpinToOffer();
    Routine AwaitOfferGone();
    void ShowPulse(float elapsed);
    Routine Swap(Ref<SceneObject> from, Ref<SceneObject> to);
    Routine Spin(Ref<SceneObject> side, float fromDegrees, float toDegrees);
    Routine CloseSequence(Delegate<> onComplete);
    void ShowDrain(float progress);
    void SetBarColor(float value);

    Ref<Image> m_background;
    Ref<SceneObject> m_container;
    Ref<Image> m_meterIm;
    // The meter of the panel's background, where it has one.
    Ref<Meter> m_meterBg;
    Ref<Image> m_glow;
    Curve m_colorCurve;
    Curve m_glowCurve;
    Color m_start;
    Color m_end;
    // How long it pulses before it gives way to an offer.
    float m_pulsatingAnimationPeriod = 1;
    // Half a pulse.
    float m_pulsationPeriod = 0.5f;
    float m_decreasePeriod = 1;
    float m_spinPeriod = 0.2f;

    // The panel of the level-fail offer that it has given way to.
    Ref<SceneObject> m_offerPanel;
    Inject<ILevelFailOffer> m_offers;
    SubscriptionSlot m_routine;
    // Gives the place back to the meter when the offer is bought or runs out.
    SubscriptionSlot m_offerWatch;
    bool m_isSpinning = false;
    // From the start of the close on, taps no longer spin.
    bool m_preventRotation = false;
    bool m_closing = false;
    int m_level = 0;
    float m_fillPercentage = 0;
};
