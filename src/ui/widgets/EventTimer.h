#pragma once

#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Behaviour.h"

class Image;
class LocalizedRichText;

// A remaining time in days and hours, hours and minutes, or minutes and seconds, beside a clock whose hand ticks a
// quarter turn at each update. At zero it either disappears or says that the time is up.
class EventTimer : public Behaviour {
    DESCRIBED(EventTimer, Behaviour)

public:
    void UpdateTimer(TimeSpan timeLeft, bool animateClock = false, bool showFinished = false);
    // Counts down by itself in real seconds while its object is active, and disappears at zero.
    void StartSelfUpdate(TimeSpan timeLeft);
    void AnimateClockHand();

private:
    Routine SelfUpdate(TimeSpan timeLeft);
    void ShowOnly(const Ref<LocalizedRichText>& label);

    Ref<Image> m_clock;
    Ref<Image> m_clockHand;
    Ref<LocalizedRichText> m_daysHoursTimer;
    Ref<LocalizedRichText> m_hoursMinutesTimer;
    Ref<LocalizedRichText> m_minutesSecondsTimer;
    Ref<LocalizedRichText> m_finishedTimer;
    Tween m_tick;
    double m_secondsShown = 0;
};
