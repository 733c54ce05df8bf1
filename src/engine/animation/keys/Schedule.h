#pragma once

#include <string>
#include <vector>

class Json;

// A named moment in a rig animation or a clip, authored as "0.4:name" or "0.4:name(text)".
struct TimedEvent {
    float time = 0;
    std::string name;
    std::string text;
    // Written with brackets: a rig then also calls the method of that name, as a clip always does.
    bool isCall = false;
};

// The length of an animation and its events, in time order.
struct Schedule {
    // Takes "length" and "events" from an animation's object. Without a length it lasts until its last timed
    // key, or else one second, and at least until its last event.
    void Read(const Json& animation, float lastKeyTime);
    // After the events that it already has at that time.
    void Add(TimedEvent event);
    void Stretch(float factor);

    float length = 0;
    std::vector<TimedEvent> events;
};

// A position in a playing animation. Moving it and hearing what it passed are separate, so that a listener may
// restart or advance the same animation without anything being told twice.
class Playhead {
public:
    // Frame times add up with rounding, which must not cost a whole frame.
    static constexpr double Rounding = 1e-5;

    struct Passed {
        explicit operator bool() const { return event || completion; }

        const TimedEvent* event = nullptr;
        bool completion = false;
    };

    // Jumps, without passing what lies between.
    void Seek(const Schedule& schedule, double time);
    // Adds an event to the schedule under way. One that lies behind is not told until the next loop.
    void Insert(Schedule& schedule, TimedEvent event);
    void Advance(double seconds) { m_time += seconds; }
    // The next thing that has been passed and not yet told: events in order, then the completion, for every loop.
    Passed TakeNext(const Schedule& schedule);

    // Since the start; it goes on past the end.
    double Time() const { return m_time; }
    // Within the animation.
    float LocalTime(const Schedule& schedule) const;
    int Completions() const { return m_completions; }

    bool loop = false;

private:
    double m_time = 0;
    int m_completions = 0;
    size_t m_nextEvent = 0;
};
