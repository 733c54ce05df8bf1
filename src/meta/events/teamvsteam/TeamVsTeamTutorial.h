#pragma once

#include "engine/async/Observable.h"
#include "engine/scene/Behaviour.h"

class Button;

// The event's first lesson, laid over the popup that opened it and gone at the first tap.
class TeamVsTeamTutorial : public Behaviour {
    DESCRIBED(TeamVsTeamTutorial, Behaviour)

public:
    Observable<> OverlayButtonClickAsObservable();

private:
    Ref<Button> m_overlayButton;
};
