#pragma once

#include "engine/base/Ref.h"

class Component;
class SceneObject;
struct TimedEvent;

// A component that the animation phase of each frame advances while its object is active.
class Animated {
public:
    virtual ~Animated() = default;

    // On real time, so that it also plays while the game is paused.
    bool UsesUnscaledTime() const { return m_unscaled; }
    void SetUsesUnscaledTime(bool unscaled) { m_unscaled = unscaled; }

protected:
    // Animators and clip players go first, because they tell rigs what to play.
    enum class Stage { Directing, Posing };

    // Once, when the component wakes.
    void JoinAnimationLoop(Component& component, Stage stage);

    bool m_unscaled = false;

private:
    friend struct AnimationLoop;

    virtual void Animate(float seconds) = 0;
};

namespace EventCall {

// The nearest component that has a described method of that name: on the object, else above it, else below it.
Component* FindTarget(const SceneObject& object, const std::string& method);
// Calls the event's method with its text, as whatever the method takes. False when nothing has that method.
bool Send(const SceneObject& object, const TimedEvent& event);
void ReportUnheard(const SceneObject& object, const TimedEvent& event);

} // namespace EventCall
