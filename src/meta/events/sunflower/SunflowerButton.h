#pragma once

#include <string>

#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Curve.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Animator;
class Button;
class Label;
class LocalizedRichText;
class RectTransform;
class SunflowerManager;

// The daily reward's button on the map. It shows while the period runs, counts down to its end, opens the calendar,
// and says through its bubble that a day has begun, that the streak has started again, or goodbye.
class SunflowerButton : public Behaviour {
    DESCRIBED(SunflowerButton, Behaviour)

public:
    void StartTimer();
    // Both end once the bubble begins to leave, and stay open if the button goes first.
    Routine ShowWelcomeTooltip();
    Routine ShowResetTooltip();
    void ShowEndTooltip();

private:
    void OnAwake() override;
    void OnStart() override;
    void OnClick();
    // Does nothing while the button is hidden, where nobody would see it.
    Routine Await(RoutineHandle handle);
    Routine CoTooltip(std::string textId, float delay);
    Routine CoEndTooltip();
    void ShowBubble(const std::string& textId);

    Ref<Button> m_button;
    // The template's own animations of the button and of its bubble; the button plays neither.
    Ref<Animator> m_buttonAnim;
    Ref<Animator> m_tooltipAnim;
    Curve m_animCurveShow;
    Curve m_animCurveHide;
    float m_animDuration = 0.25F;
    Ref<Label> m_durationLeft;
    Ref<SceneObject> m_timer;
    int m_tooltipDurationSeconds = 3;
    Ref<SceneObject> m_tooltip;
    Ref<LocalizedRichText> m_tooltipText;
    Inject<SunflowerManager> m_sunflowerManager;
    Ref<RectTransform> m_rectTransform;
    Ref<RectTransform> m_tooltipRect;
    Vector2 m_scaleUp{1, 1};
    Vector2 m_scaleDown{0, 0};
    SubscriptionBag m_disposables;
    SubscriptionBag m_timerDisposables;
};
