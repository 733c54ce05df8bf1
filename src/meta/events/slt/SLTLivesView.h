#pragma once

#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Label;
class SLTLifeManager;
class TimeCounter;

// The SLT lives and the countdown to the next, or word that they are full.
class SLTLivesView : public Behaviour {
    DESCRIBED(SLTLivesView, Behaviour)

public:
    void Setup();
    void UpdateLivesText();

private:
    void ShowCountdown();

    Ref<Label> m_livesText;
    Ref<TimeCounter> m_timeCounter;
    Ref<SceneObject> m_livesFullText;
    Inject<SLTLifeManager> m_lifeManager;
    SubscriptionBag m_disposables;
};
