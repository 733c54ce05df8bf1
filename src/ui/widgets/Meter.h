#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"

class Image;

// A bar of one or more partly filled images. An empty meter still shows its base fill.
class Meter : public Behaviour {
    DESCRIBED(Meter, Behaviour)

public:
    // From a fraction of the meter to a fill of its images.
    float AdjustFill(float fraction) const { return m_baseFill + (1 - m_baseFill) * fraction; }
    void SetMeter(float fraction) { SetCurrentFill(AdjustFill(fraction)); }
    // Starts at the call, and gives each step's fill. The stream of a tween that is replaced never ends.
    Observable<float> AnimateMeter(float fraction);
    // In game seconds, in place of the authored duration.
    void SetTweenDuration(float seconds) { m_currentTweenDuration = seconds; }

    virtual float GetCurrentFill() const;
    virtual void SetCurrentFill(float fill);

private:
    std::vector<Ref<Image>> m_meters;
    float m_baseFill = 0;
    float m_tweenDuration = 0.6f;
    std::optional<float> m_currentTweenDuration;
    SubscriptionSlot m_fillRoutine;
};
