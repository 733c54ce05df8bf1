#pragma once

#include "engine/animation/rig/TrackEntry.h"

#include <deque>

class Rig;

// The animations that play on one rig, on numbered tracks; a higher track is laid over the lower ones. An entry that
// does not loop holds its last pose until it is replaced. An unknown animation is an engine error and plays as an
// entry without length, so that nothing waits for it for ever.
class RigTracks : public Object {
public:
    // In place of the track's entry and all that is queued behind it.
    TrackEntryPtr SetAnimation(int track, std::string_view animation, bool loop);
    // Behind the track's last entry: `delay` seconds after that began or, with no delay, when it next completes.
    TrackEntryPtr AddAnimation(int track, std::string_view animation, bool loop, float delay = 0);
    // These fade the track out; it is then cleared.
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay = 0);
    void SetEmptyAnimations(float mixDuration);
    void ClearTrack(int track);
    void ClearTracks();

    // Null when the track is empty.
    TrackEntryPtr Current(int track = 0) const;
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    // As those of TrackEntry, for every entry, and after the entry's own.
    Signal<TrackEntry&> Started;
    Signal<TrackEntry&, const TimedEvent&> Event;
    Signal<TrackEntry&> Completed;
    Signal<TrackEntry&> Ended;

protected:
    void Advance(float seconds);
    bool HasEntries() const;
    void ApplyTo(std::vector<BonePose>& pose) const;

    Ref<Rig> m_rig;

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };

    Track& TrackAt(int index);
    TrackEntryPtr NewEntry(int track, std::string_view animation, bool loop) const;
    static TrackEntryPtr NewEmptyEntry(int track, float mixDuration);
    void Replace(int track, const TrackEntryPtr& entry);
    void Enqueue(const TrackEntryPtr& entry, float delay);
    void MakeCurrent(int track, const TrackEntryPtr& entry, const std::deque<TrackEntryPtr>& dropped);
    void AdvanceTrack(int track, double seconds);
    void TellWhatPassed(const TrackEntryPtr& entry);
    static void AdvanceEntry(TrackEntry& entry, double seconds);
    static void ApplyEntry(TrackEntry& entry, std::vector<BonePose>& pose);

    // Listeners add tracks while one is being walked, and a deque does not move the others then.
    std::deque<Track> m_tracks;
    float m_timeScale = 1;
};
