#pragma once

#include "ui/popups/Popup.h"

#include "engine/async/Subscription.h"
#include "engine/async/Task.h"

class Image;
class SkeletonGraphicAnimator;

// A figure that plays over a darkened screen when a power-up takes effect. It calls back at the animation's "Hit" and
// at its end, and then closes by itself.
class PowerUpPopup : public UI::Popup {
    DESCRIBED(PowerUpPopup, UI::Popup)

public:
    void BackButtonPress() override {}

protected:
    virtual void StartAnimation() {}
    Routine ActivationRoutine(float extraEndWait);
    void FadeIn(float duration) { Fade(0, m_maxAlpha, duration); }
    void FadeOut(float duration) { Fade(m_maxAlpha, 0, duration); }

    Ref<SkeletonGraphicAnimator> m_animator;
    // What the figure plays under.
    Ref<Transform> m_animationRoot;
    Delegate<> m_onActivation;
    Delegate<> m_onEnd;

private:
    void Fade(float from, float to, float duration);

    Ref<Image> m_background;
    float m_maxAlpha = 0;

    SubscriptionSlot m_fade;
};

class ShufflePopup : public PowerUpPopup {
    DESCRIBED(ShufflePopup, PowerUpPopup)

public:
    void Invoke(Delegate<> activationPhaseCallback, Delegate<> endCallback);
    bool ShowPopupPreview(int state) override;

private:
    void StartAnimation() override;
};
