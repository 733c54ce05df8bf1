/*
 * Keeps named clips in two parallel lists and plays one at a time through a Run, which has its own
 * copy of the clip's schedule and a playhead. Play and PlayQueued lead to Begin, which makes a new
 * Run; Animate then moves the playhead, samples the clip and tells what was passed. The queue, the
 * run and the added events refer to clips by index, so an index must keep its meaning while they
 * hold it.
 */
#include "engine/animation/clip/ClipPlayer.h"

#include "engine/animation/keys/KeyWords.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <fmt/core.h>

DESCRIBE(ClipPlayer) {
    type.Shorthand("clips", &Self::ReadClips);
    type.Field("m_clipNames", &Self::m_names).Names("fitting clip");
    type.Field("m_clipAssets", &Self::m_clips);
    FIELDS(m_autoplay, m_speed, m_unscaled);
    METHODS(PlayDefault);
}

// File names with spaces between them, or names each with a file name or a clip.
void ClipPlayer::ReadClips(const Json& clips) {
    m_names.clear();
    m_clips.clear();
    if (clips.IsString()) {
        for (const std::string& name : KeyWords::Split(clips.AsString())) {
            AddClip(name, Clip::FromData(name, name));
        }
        return;
    }
    for (const Json::Member& clip : clips.Members()) {
        ReadingAt(clip.first, [&] { AddClip(clip.first, Clip::FromData(clip.first, clip.second)); });
    }
}

void ClipPlayer::AddClip(const std::string& name, Ref<Clip> clip) {
    // A known name keeps its index and gets the new clip, so what refers to it by index stays
    // valid.
    if (HasClip(name)) {
        m_clips[IndexOf(name)] = std::move(clip);
        return;
    }
    m_names.push_back(name);
    m_clips.push_back(std::move(clip));
}

void ClipPlayer::OnAwake() {
    JoinAnimationLoop(*this, Stage::Directing);
}

void ClipPlayer::OnEnable() {
    if (m_autoplay) {
        Play();
    }
}

int ClipPlayer::IndexOf(std::string_view name) const {
    // With an empty name and no clips, begin equals end and the result is -1, as for an unknown
    // name.
    const auto found = name.empty() ? m_names.begin() : std::ranges::find(m_names, name);
    return found == m_names.end() ? -1 : static_cast<int>(found - m_names.begin());
}

int ClipPlayer::Require(std::string_view name) const {
    if (!HasClip(name)) {
        Log::Error(fmt::format("{}: there is no clip \"{}\"", GetSceneObject()->Path(), name));
    }
    return IndexOf(name);
}

bool ClipPlayer::HasClip(std::string_view name) const {
    return IndexOf(name) >= 0;
}

float ClipPlayer::Length(std::string_view name) const {
    const int clip = Require(name);
    return clip < 0 ? 0 : m_clips[clip]->Length();
}

std::string ClipPlayer::Misfit() const {
    for (const Ref<Clip>& clip : m_clips) {
        if (std::string misfit = ClipSampler::Misfit(*clip, *GetTransform()); !misfit.empty()) {
            return misfit;
        }
    }
    return "";
}

void ClipPlayer::Play(std::string_view name) {
    // Require comes first, so an unknown name is logged even while the player is off. The queue is
    // cleared only when the clip will start.
    if (const int clip = Require(name); clip >= 0 && IsActiveAndEnabled()) {
        m_queue.clear();
        Begin(clip);
    }
}

void ClipPlayer::PlayQueued(std::string_view name) {
    if (!IsPlaying()) {
        Play(name);
    } else if (const int clip = Require(name); clip >= 0) {
        m_queue.push_back(clip);
    }
}

void ClipPlayer::Stop() {
    m_run.reset();
    m_queue.clear();
}

void ClipPlayer::Sample(std::string_view name, float seconds) {
    if (const int clip = Require(name); clip >= 0) {
        m_sampler.Begin();
        m_sampler.Sample(*m_clips[clip], seconds, *GetTransform());
    }
}

void ClipPlayer::AddEvent(std::string_view clipName, TimedEvent event) {
    const int clip = Require(clipName);
    if (m_run && m_run->clip == clip) {
        m_run->playhead.Insert(m_run->schedule, event);
    }
    m_addedEvents.emplace(clip, std::move(event));
}

void ClipPlayer::Begin(int clip) {
    m_run = std::make_shared<Run>(Run{clip, m_clips[clip]->GetSchedule(), {}});
    m_run->playhead.loop = m_clips[clip]->Loops();
    // These go into the run's copy, so each new run needs them again and the clip itself stays
    // unchanged.
    for (const auto& [owner, event] : m_addedEvents) {
        if (owner == clip) {
            m_run->playhead.Insert(m_run->schedule, event);
        }
    }
    m_sampler.Begin();
    m_sampler.Sample(*m_clips[clip], 0, *GetTransform());
}

void ClipPlayer::Animate(float seconds) {
    // Keeps the run alive while listeners may stop or restart the player; the loop below ends once
    // m_run is no longer this one.
    const std::shared_ptr<Run> run = m_run;
    if (!run) {
        return;
    }
    run->playhead.Advance(std::max(0.0f, seconds * m_speed));
    m_sampler.Sample(*m_clips[run->clip], run->playhead.LocalTime(run->schedule), *GetTransform());
    while (m_run == run) {
        const Playhead::Passed passed = run->playhead.TakeNext(run->schedule);
        if (!passed) {
            return;
        }
        if (passed.completion) {
            Complete(*run);
            continue;
        }
        // A copy, because a listener that calls AddEvent may make the schedule's list move in
        // memory.
        const TimedEvent event = *passed.event;
        if (!EventCall::Send(*GetSceneObject(), event) && Event.IsEmpty()) {
            EventCall::ReportUnheard(*GetSceneObject(), event);
        }
        Guarded("a clip's listener", [&] { Event(event); });
    }
}

void ClipPlayer::Complete(const Run& run) {
    // What follows is settled before Completed is raised, so a listener's own Play is not
    // overwritten. A looping clip gives way to a queued one at the end of its loop.
    if (!m_queue.empty()) {
        const int next = m_queue.front();
        m_queue.pop_front();
        Begin(next);
    } else if (!run.playhead.loop) {
        m_run.reset();
    }
    // The name is copied in case the listener adds clips, which may move the list of names.
    Guarded("a clip's listener", [&] { Completed(std::string(m_names[run.clip])); });
}
