#pragma once

#include "engine/async/Observable.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Behaviour.h"

class Button;
class SceneObject;
class Transform;

// The event's first lesson, laid over the popup that opened it and gone at the first tap.
class TeamVsTeamTutorial : public Behaviour {
    DESCRIBED(TeamVsTeamTutorial, Behaviour)

public:
    // Lays a new lesson from the template under the parent, in place of the one shown, and calls back at its first
    // tap. `shown` is the popup's hold on it.
    static void Show(Ref<TeamVsTeamTutorial>& shown, const SceneObject* original, Transform* parent, Delegate<> onTap);
    // Takes the lesson away, and empties the popup's hold on it.
    static void Close(Ref<TeamVsTeamTutorial>& shown);

    Observable<> OverlayButtonClickAsObservable();

private:
    Ref<Button> m_overlayButton;
};
