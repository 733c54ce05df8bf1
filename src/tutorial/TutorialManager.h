#pragma once

#include <string>
#include "engine/async/Observable.h"
#include "engine/scene/Behaviour.h"

// Runs a scene's tutorials. TODO(tutorials): there is never one.
class TutorialManager : public Behaviour {
    DESCRIBED(TutorialManager, Behaviour)

public:
    bool HasPendingTutorial(const std::string& /*id*/) const { return false; }
    // Completes when the tutorial has ended; at once if none is pending under that id.
    Observable<> StartPendingTutorial(const std::string& /*id*/) { return {}; }
};
