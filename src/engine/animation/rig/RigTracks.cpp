/*
 * Plays animations on numbered tracks, each with a current entry, a queue behind it and a chain of
 * entries it still fades from. Setting goes through Replace and adding through Enqueue, and both
 * end in MakeCurrent when the current entry changes. Advance moves the playheads, tells listeners
 * what passed and performs the takeovers, while ApplyTo lays the tracks over a pose from track 0
 * up. Listeners may change tracks in mid-update, so the code looks at the current entry again
 * after calling them.
 */
#include "engine/animation/rig/RigTracks.h"

#include "engine/animation/rig/Rig.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

namespace {

template <class... Args, class... Given>
void Tell(const Signal<Args...>& signal, Given&... arguments) {
    Guarded("a rig's listener", [&] { signal(arguments...); });
}

} // namespace

TrackEntryPtr RigTracks::SetAnimation(int track, std::string_view animation, bool loop) {
    const TrackEntryPtr entry = NewEntry(track, animation, loop);
    Replace(track, entry);
    return entry;
}

TrackEntryPtr RigTracks::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    const TrackEntryPtr entry = NewEntry(track, animation, loop);
    Enqueue(entry, delay);
    return entry;
}

TrackEntryPtr RigTracks::SetEmptyAnimation(int track, float mixDuration) {
    const TrackEntryPtr entry = NewEmptyEntry(track, mixDuration);
    Replace(track, entry);
    return entry;
}

TrackEntryPtr RigTracks::AddEmptyAnimation(int track, float mixDuration, float delay) {
    const TrackEntryPtr entry = NewEmptyEntry(track, mixDuration);
    Enqueue(entry, delay);
    return entry;
}

void RigTracks::SetEmptyAnimations(float mixDuration) {
    for (int track = 0; track < std::ssize(m_tracks); ++track) {
        if (m_tracks[track].current) {
            SetEmptyAnimation(track, mixDuration);
        }
    }
}

void RigTracks::ClearTrack(int track) {
    Replace(track, nullptr);
}

void RigTracks::ClearTracks() {
    for (int track = 0; track < std::ssize(m_tracks); ++track) {
        ClearTrack(track);
    }
}

TrackEntryPtr RigTracks::Current(int track) const {
    return track >= 0 && track < std::ssize(m_tracks) ? m_tracks[track].current : nullptr;
}

// Creates the tracks up to the index as well, so index 3 makes four of them at first. A negative
// index makes at() throw.
RigTracks::Track& RigTracks::TrackAt(int index) {
    if (index >= std::ssize(m_tracks)) {
        m_tracks.resize(index + 1);
    }
    return m_tracks.at(index);
}

TrackEntryPtr RigTracks::NewEntry(int track, std::string_view animation, bool loop) const {
    const TrackEntryPtr entry = NewEmptyEntry(track, 0);
    entry->m_animation = m_rig->FindAnimation(animation);
    // The entry is returned even so, without length or fade, and callers can still attach
    // listeners.
    if (!entry->m_animation) {
        Log::Error(fmt::format("The rig \"{}\" has no animation \"{}\"", m_rig->Name(), animation));
        return entry;
    }
    entry->m_playhead.loop = loop;
    entry->mixDuration = m_rig->MixDuration();
    return entry;
}

TrackEntryPtr RigTracks::NewEmptyEntry(int track, float mixDuration) {
    const auto entry = std::make_shared<TrackEntry>();
    entry->m_track = track;
    // The schedule is as long as the fade, so the entry completes when the fade is over and
    // AdvanceTrack can drop it.
    entry->m_emptySchedule.length = entry->mixDuration = std::max(0.0f, mixDuration);
    return entry;
}

void RigTracks::Replace(int track, const TrackEntryPtr& entry) {
    // The old queue is taken out first, so whatever listeners queue during MakeCurrent is kept.
    MakeCurrent(track, entry, std::exchange(TrackAt(track).queue, {}));
}

void RigTracks::Enqueue(const TrackEntryPtr& entry, float delay) {
    Track& track = TrackAt(entry->m_track);
    if (!track.current) {
        // An empty entry waits the delay out.
        const TrackEntryPtr first = delay > 0 ? NewEmptyEntry(entry->m_track, delay) : entry;
        if (first != entry) {
            entry->m_startsAt = delay;
            track.queue.push_back(entry);
        }
        MakeCurrent(entry->m_track, first, {});
        return;
    }
    const TrackEntry& last = track.queue.empty() ? *track.current : *track.queue.back();
    const int passes = last.Loops() ? last.m_playhead.Completions() + 1 : 1;
    // Without a positive delay the wait runs to the last entry's next completion. A loop of 2
    // seconds with one pass behind it gives 2 * 2 = 4, and a delay of -0.5 makes that 3.5.
    entry->m_startsAt = delay > 0 ? delay : std::max(0.0, static_cast<double>(last.Duration()) * passes + delay);
    track.queue.push_back(entry);
}

// The track is in its new state before any listener hears of it.
void RigTracks::MakeCurrent(int track, const TrackEntryPtr& entry, const std::deque<TrackEntryPtr>& dropped) {
    const TrackEntryPtr old = std::exchange(TrackAt(track).current, entry);
    if (old) {
        if (entry) {
            // An entry that was never applied has shown nothing, so the fade starts from what it
            // was itself fading from. This avoids a jump when entries are replaced twice between
            // two poses.
            entry->m_fadingFrom = old->m_wasApplied ? old : old->m_fadingFrom;
        }
        Tell(old->Ended, *old);
        Tell(Ended, *old);
        Tell(old->Disposed, *old);
    }
    for (const TrackEntryPtr& waiting : dropped) {
        Tell(waiting->Disposed, *waiting);
    }
    // A listener above may already have put another entry on the track; this one is then not
    // announced.
    if (entry && Current(track) == entry) {
        Tell(entry->Started, *entry);
        Tell(Started, *entry);
    }
}

void RigTracks::Advance(float seconds) {
    const double scaled = std::isfinite(seconds * m_timeScale) ? std::max(0.0f, seconds * m_timeScale) : 0;
    for (int track = 0; track < std::ssize(m_tracks); ++track) {
        AdvanceTrack(track, scaled);
    }
}

// A long frame is cut at each takeover, so every queued entry gets its own share of it.
void RigTracks::AdvanceTrack(int index, double seconds) {
    Track& track = m_tracks[index];
    while (const TrackEntryPtr entry = track.current) {
        const auto timeToTakeover = [&] { return track.queue.front()->m_startsAt - entry->m_playhead.Time(); };
        const bool limited = !track.queue.empty() && entry->timeScale > 0;
        // With 0.5 seconds to spend, an entry at 1.75 with timeScale 2 and a takeover at 2 takes
        // 0.25 / 2 = 0.125, which leaves 0.375 for the next entry. The limit is skipped at
        // timeScale 0, where it would divide by zero.
        const double step = limited ? std::clamp(timeToTakeover() / entry->timeScale, 0.0, seconds) : seconds;
        seconds -= step;
        AdvanceEntry(*entry, step);
        TellWhatPassed(entry);
        // What a listener put here starts to move with the next update.
        if (track.current != entry) {
            return;
        }
        const bool spent = !entry->m_animation && entry->IsComplete();
        // Listeners may have emptied the queue, so it is checked again. Rounding forgives the
        // sliver of time that the division can leave.
        if (!track.queue.empty() && (spent || timeToTakeover() <= Playhead::Rounding)) {
            const TrackEntryPtr next = std::move(track.queue.front());
            track.queue.pop_front();
            MakeCurrent(index, next, {});
            continue;
        }
        if (spent) {
            MakeCurrent(index, nullptr, {});
        }
        return;
    }
}

void RigTracks::AdvanceEntry(TrackEntry& entry, double seconds) {
    entry.m_playhead.Advance(seconds * std::max(0.0f, entry.timeScale));
    // The fade ignores the entry's own timeScale, so even a paused entry finishes fading in.
    entry.m_mixTime += static_cast<float>(seconds);
    if (entry.m_mixTime >= entry.mixDuration) {
        entry.m_fadingFrom.reset();
    } else if (entry.m_fadingFrom) {
        // Entries being faded from keep moving, but their events are not told.
        AdvanceEntry(*entry.m_fadingFrom, seconds);
    }
}

void RigTracks::TellWhatPassed(const TrackEntryPtr& entry) {
    // Takes one occurrence at a time, so that a listener who replaces the entry silences the rest.
    while (Current(entry->m_track) == entry) {
        const Playhead::Passed passed = entry->m_playhead.TakeNext(entry->GetSchedule());
        if (passed.event) {
            Tell(entry->Event, *entry, *passed.event);
            Tell(Event, *entry, *passed.event);
        } else if (passed.completion) {
            Tell(entry->Completed, *entry);
            Tell(Completed, *entry);
        } else {
            return;
        }
    }
}

bool RigTracks::HasEntries() const {
    return std::ranges::any_of(m_tracks, [](const Track& track) { return track.current != nullptr; });
}

void RigTracks::ApplyTo(std::vector<BonePose>& pose) const {
    for (const Track& track : m_tracks) {
        if (track.current) {
            ApplyEntry(*track.current, pose);
        }
    }
}

void RigTracks::ApplyEntry(TrackEntry& entry, std::vector<BonePose>& pose) {
    entry.m_wasApplied = true;
    const auto applyOwn = [&entry](std::vector<BonePose>& target) {
        if (entry.m_animation && entry.alpha > 0) {
            entry.m_animation->Apply(target, entry.AnimationTime(), std::min(entry.alpha, 1.0f));
        }
    };
    if (!entry.m_fadingFrom || entry.m_mixTime >= entry.mixDuration) {
        return applyOwn(pose);
    }
    // Both poses build on the tracks below, so the copy must be made before the old entry changes
    // pose. An empty entry leaves its copy untouched, and the mix leads back to those tracks. At
    // 0.1 of 0.4 seconds the weight is 0.25.
    std::vector<BonePose> own = pose;
    applyOwn(own);
    ApplyEntry(*entry.m_fadingFrom, pose);
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        pose[bone].MixToward(own[bone], entry.m_mixTime / entry.mixDuration);
    }
}
