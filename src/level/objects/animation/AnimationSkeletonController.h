#pragma once

#include <string>

#include "engine/async/Streams.h"
#include "engine/scene/Behaviour.h"

// Plays a character's skeletal animations.
class AnimationSkeletonController : public Behaviour {
public:
    // The names of the animations that start, and of the events that they fire.
    Observable<std::string> SkeletonStartAsObservable() const {
        return Streams::Never<std::string>();
    } // TODO(level-animation)
    Observable<std::string> SkeletonEventAsObservable() const {
        return Streams::Never<std::string>();
    } // TODO(level-animation)
};
