#pragma once

#include "engine/animation/rig/RigAnimation.h"
#include "engine/base/Signal.h"

#include <memory>

// One playing, or queued, run of an animation on a track. Its listeners are called during the player's update, and
// may play something else.
class TrackEntry {
public:
    // Null for an empty entry, which fades the track out.
    const RigAnimation* Animation() const { return m_animation; }
    // Empty for an empty entry.
    const std::string& Name() const;
    int Track() const { return m_track; }
    bool Loops() const { return m_playhead.loop; }
    float Duration() const { return GetSchedule().length; }
    // Seconds since it began, and the place that is within the animation.
    float TrackTime() const { return static_cast<float>(m_playhead.Time()); }
    float AnimationTime() const { return m_playhead.LocalTime(GetSchedule()); }
    // Jumps without firing the events in between.
    void SetTrackTime(float seconds) { m_playhead.Seek(GetSchedule(), seconds); }
    bool IsComplete() const { return m_playhead.Completions() > 0; }

    // How much it counts against the tracks below.
    float alpha = 1;
    float timeScale = 1;
    // Seconds over which it takes over from the entry before.
    float mixDuration = 0;

    Signal<TrackEntry&> Started;
    Signal<TrackEntry&, const TimedEvent&> Event;
    // At the end of the animation, and of every loop. Never after it has been replaced.
    Signal<TrackEntry&> Completed;
    // It has started, and is no longer the track's current entry.
    Signal<TrackEntry&> Ended;
    // The last that is heard of any entry, also of one that never started.
    Signal<TrackEntry&> Disposed;

private:
    friend class RigTracks;

    const Schedule& GetSchedule() const { return m_animation ? m_animation->schedule : m_emptySchedule; }

    const RigAnimation* m_animation = nullptr;
    Schedule m_emptySchedule;
    int m_track = 0;
    Playhead m_playhead;
    // While queued: the track time of the entry before at which it takes over.
    double m_startsAt = 0;
    std::shared_ptr<TrackEntry> m_fadingFrom;
    float m_mixTime = 0;
    bool m_wasApplied = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;
