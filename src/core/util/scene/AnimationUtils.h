#pragma once

#include "engine/async/Task.h"

#include <string>

class Animator;

// Questions about an animator's current state, and routines that wait on it for as long as it takes.
namespace AnimationUtils {

bool IsState(const Animator& animator, std::string_view stateName);
// Entered, but not yet played at all.
bool IsStateReady(const Animator& animator, std::string_view stateName);
bool IsStateCompleted(const Animator& animator, std::string_view stateName);

// Waits for the state to be entered and then left.
Routine WaitForAnimationToCompleteWhenStateChange(Ref<Animator> animator, std::string stateName,
                                                  std::function<void()> onComplete = {});
// Waits for the state to have played through, and then for the delay, in game time.
Routine WaitForAnimationToCompleteWhenNoStateChange(Ref<Animator> animator, std::string stateName, float delay,
                                                    std::function<void()> onComplete = {});

} // namespace AnimationUtils
