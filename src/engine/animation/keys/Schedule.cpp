/*
 * Reads an animation's length and events, and tracks how much of them a playhead has told.
 * Advancing just moves m_time; TakeNext, called until it returns nothing, then brings
 * m_completions and m_nextEvent up to it. The searches need the events in time order, which Add
 * keeps.
 */
#include "engine/animation/keys/Schedule.h"

#include "engine/animation/keys/KeyWords.h"
#include "engine/base/Json.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

namespace {

constexpr float DefaultLength = 1;

TimedEvent ReadEvent(const std::string& word) {
    const size_t colon = word.find(':');
    const size_t bracket = word.find('(');
    const bool isCall = bracket != std::string::npos;
    if (colon == std::string::npos || colon + 1 == word.size() || (isCall && !word.ends_with(')'))) {
        throw JsonError(fmt::format("write the event \"{}\" as time:name or time:name(text)", word));
    }
    // "0.4:say(hi there)" gives 0.4, "say" and "hi there". Without a bracket the count reaches far
    // beyond the word, and substr stops at its end.
    return {KeyWords::Number(word.substr(0, colon)), word.substr(colon + 1, bracket - colon - 1),
            isCall ? word.substr(bracket + 1, word.size() - bracket - 2) : "", isCall};
}

} // namespace

void Schedule::Read(const Json& animation, float lastKeyTime) {
    if (const Json* phrase = animation.Find("events")) {
        events.clear();
        for (const std::string& word : KeyWords::Split(phrase->AsString())) {
            Add(ReadEvent(word));
        }
    }
    const float lastEventTime = events.empty() ? 0 : events.back().time;
    if (const Json* given = animation.Find("length")) {
        length = given->AsFloat();
    } else {
        // Keys until 0.6 and an event at 0.8 give 0.8; with nothing timed the default holds. A
        // length that the schedule already had counts as well.
        length = std::max(length, lastKeyTime);
        length = std::max(length > 0 ? length : DefaultLength, lastEventTime);
    }
    if (length <= 0 || lastEventTime > length) {
        throw JsonError("the length must be above 0 and reach the last event");
    }
}

void Schedule::Add(TimedEvent event) {
    const auto place = std::ranges::upper_bound(events, event.time, {}, &TimedEvent::time);
    events.insert(place, std::move(event));
}

void Schedule::Stretch(float factor) {
    length *= factor;
    for (TimedEvent& event : events) {
        event.time *= factor;
    }
}

void Playhead::Seek(const Schedule& schedule, double time) {
    m_time = time;
    // Loops that are jumped over count as told: at time 5 with a length of 2, two are complete and
    // the local time is 1.
    m_completions = loop && schedule.length > 0 ? static_cast<int>(time / schedule.length) : 0;
    const auto next = std::ranges::lower_bound(schedule.events, LocalTime(schedule), {}, &TimedEvent::time);
    m_nextEvent = static_cast<size_t>(next - schedule.events.begin());
}

void Playhead::Insert(Schedule& schedule, TimedEvent event) {
    event.time = std::clamp(event.time, 0.0f, schedule.length);
    if (event.time < LocalTime(schedule)) {
        // The new event goes in before the next one, whose index therefore moves up.
        ++m_nextEvent;
    }
    schedule.Add(std::move(event));
}

Playhead::Passed Playhead::TakeNext(const Schedule& schedule) {
    // A single play completes once, and a loop without length would otherwise complete for ever.
    if (m_completions > 0 && (!loop || schedule.length <= 0)) {
        return {};
    }
    // Time since the start of the loop still being told. At 2.5 with a length of 1 it is 2.5, then
    // 1.5, then 0.5, so a long frame tells two whole loops and part of the third.
    const double reached = m_time + Rounding - static_cast<double>(m_completions) * schedule.length;
    if (m_nextEvent < schedule.events.size() && schedule.events[m_nextEvent].time <= reached) {
        return {.event = &schedule.events[m_nextEvent++]};
    }
    if (reached < schedule.length) {
        return {};
    }
    ++m_completions;
    m_nextEvent = 0;
    return {.completion = true};
}

float Playhead::LocalTime(const Schedule& schedule) const {
    if (loop && schedule.length > 0) {
        return static_cast<float>(std::fmod(m_time, schedule.length));
    }
    return m_time + Rounding >= schedule.length ? schedule.length : static_cast<float>(m_time);
}
