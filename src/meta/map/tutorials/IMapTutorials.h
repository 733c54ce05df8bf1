#pragma once

#include "engine/async/Observable.h"
#include "engine/base/Ref.h"

#include <string>

class Behaviour;
class PlayButtonPointerDefinition;
class TutorialTargetController;

// What the map and the live events' popups ask of the tutorials that run over them: those that the mailbox parked, the
// markers that running ones hold, whether a step keeps the player's taps, and a pointer at the play button.
class IMapTutorials {
public:
    virtual ~IMapTutorials() = default;

    // Whether a tutorial is parked under the id.
    virtual bool HasPendingTutorial(const std::string& id) const = 0;
    // Starts the tutorial parked under the id for each subscriber, and completes once it is cleared; at once if none
    // is parked.
    virtual Observable<> StartPendingTutorial(const std::string& id) = 0;
    virtual bool IsMarkerActive(const std::string& id) const = 0;
    virtual bool AnyMarkerActive() const = 0;
    // A step keeps taps from all but its own targets.
    virtual bool IsTutorialInputLocked() const = 0;

    // Points at the map's play button as `pointer` describes, its targets found by `targets`, unless a pointer shows
    // already or a tutorial holds the marker. Gives the pointer's display, which the caller times its end on, or null
    // when it points at nothing.
    virtual Ref<Behaviour> PointAtPlayButton(const Ref<PlayButtonPointerDefinition>& pointer,
                                             const Ref<TutorialTargetController>& targets,
                                             const std::string& marker) = 0;
    // Takes the pointer away.
    virtual void ClearPointer() = 0;
};
