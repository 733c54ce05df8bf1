#pragma once

#include "engine/animation/AnimationLoop.h"
#include "engine/animation/clip/ClipSampler.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <deque>
#include <map>

// Plays one clip at a time on its object and those below it. A finished clip leaves its last values in place. It stops
// when it is disabled or its object is switched off, and plays nothing until it is on again.
class ClipPlayer : public Component, public Animated {
    DESCRIBED(ClipPlayer, Component)

public:
    // The first is the default clip, which an empty name stands for everywhere. An unknown name is an engine error.
    const std::vector<std::string>& ClipNames() const { return m_names; }
    bool HasClip(std::string_view name) const;
    float Length(std::string_view name = {}) const;
    void AddClip(const std::string& name, Ref<Clip> clip);

    // From the start, which shows at once, in place of what plays or is queued.
    void Play(std::string_view name = {});
    // For a button to call.
    void PlayDefault() { Play(); }
    // Starts when the others have finished.
    void PlayQueued(std::string_view name);
    void Stop();
    // Shows one moment of a clip without playing it.
    void Sample(std::string_view name, float seconds);

    bool IsPlaying() const { return m_run != nullptr; }
    bool IsPlaying(std::string_view name) const { return m_run && m_run->clip == IndexOf(name); }
    void SetSpeed(float speed) { m_speed = speed; }

    // For this player only. Unlike an authored event it needs no method, since Event tells of it.
    void AddEvent(std::string_view clip, TimedEvent event);

    Signal<const TimedEvent&> Event;
    // With the clip's name, after its last event; for a looping clip, after every loop. Not when it is cut short.
    Signal<const std::string&> Completed;

    // Empty when every clip finds its objects and methods.
    std::string Misfit() const;

private:
    struct Run {
        int clip;
        Schedule schedule;
        Playhead playhead;
    };

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate(float seconds) override;

    void ReadClips(const Json& clips);
    int IndexOf(std::string_view name) const;
    int Require(std::string_view name) const;
    void Begin(int clip);
    void Complete(const Run& run);

    std::vector<std::string> m_names;
    std::vector<Ref<Clip>> m_clips;
    // Plays the default clip whenever it is enabled.
    bool m_autoplay = false;
    float m_speed = 1;

    ClipSampler m_sampler;
    std::shared_ptr<Run> m_run;
    std::deque<int> m_queue;
    std::multimap<int, TimedEvent> m_addedEvents;
};
