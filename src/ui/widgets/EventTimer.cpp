/*
 * Shows the time left on one of three labels, chosen by the largest unit that is not zero, and can
 * swing a clock hand at each update. A caller either drives UpdateTimer itself or uses
 * StartSelfUpdate, whose routine counts down by the second and calls UpdateTimer each time. At the
 * end the widget is hidden, or the clock and the labels give way to m_finishedTimer.
 */
#include "ui/widgets/EventTimer.h"

#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include <algorithm>
#include <cmath>

DESCRIBE(EventTimer) {
    FIELDS(m_clock, m_clockHand, m_daysHoursTimer, m_hoursMinutesTimer, m_minutesSecondsTimer, m_finishedTimer);
    STATE(m_secondsShown);
}

void EventTimer::UpdateTimer(TimeSpan timeLeft, bool animateClock, bool showFinished) {
    // Only exactly zero hides the widget. A negative span passes this test and reaches the
    // finished label, whatever showFinished says.
    if (timeLeft == TimeSpan::Zero() && !showFinished) {
        GetSceneObject()->SetActive(false);
        return;
    }
    m_secondsShown = timeLeft.TotalSeconds();
    // The totals choose the label, and the parts fill it: 26 hours show as 1 day and 2 hours, 90
    // minutes as 1 hour and 30 minutes.
    if (timeLeft.TotalDays() >= 1) {
        m_daysHoursTimer->SetArgument("Days", timeLeft.Days());
        m_daysHoursTimer->SetArgument("Hours", timeLeft.Hours());
        ShowOnly(m_daysHoursTimer);
    } else if (timeLeft.TotalHours() >= 1) {
        m_hoursMinutesTimer->SetArgument("Hours", timeLeft.Hours());
        m_hoursMinutesTimer->SetArgument("Minutes", timeLeft.Minutes());
        ShowOnly(m_hoursMinutesTimer);
    } else if (timeLeft.TotalSeconds() > 0) {
        m_minutesSecondsTimer->SetArgument("Minutes", std::max(0, timeLeft.Minutes()));
        m_minutesSecondsTimer->SetArgument("Seconds", std::max(0, timeLeft.Seconds()));
        ShowOnly(m_minutesSecondsTimer);
    } else {
        // Null matches none of the assigned labels, so all three are hidden.
        ShowOnly(nullptr);
        m_clock->GetSceneObject()->SetActive(false);
        m_finishedTimer->GetSceneObject()->SetActive(true);
        // Leaves before the animation, since the clock has just been hidden.
        return;
    }
    if (animateClock) {
        AnimateClockHand();
    }
}

void EventTimer::ShowOnly(const Ref<LocalizedRichText>& label) {
    for (const Ref<LocalizedRichText>& each : {m_daysHoursTimer, m_hoursMinutesTimer, m_minutesSecondsTimer}) {
        each->GetSceneObject()->SetActive(each == label);
    }
}

void EventTimer::AnimateClockHand() {
    // fmod keeps the sign, so a turn is added and the remainder taken again to land between 0 and
    // 360: -90 becomes 270, and 450 becomes 90.
    const float angle = std::fmod(std::fmod(m_clockHand->GetTransform()->LocalRotation(), 360.0f) + 360.0f, 360.0f);
    // Ends the former swing, which would otherwise go on turning the hand against the new one.
    m_tick.Cancel();
    m_clockHand->GetTransform()->SetLocalRotation(angle);
    // A quarter turn on from the present angle, so 270 goes to 180. From 0 it goes to -90, which
    // the next call reads as 270.
    m_tick = Tween::Rotate(m_clockHand, angle - 90, 1).Ease(EaseType::ElasticOut).RealTime();
}

void EventTimer::StartSelfUpdate(TimeSpan timeLeft) {
    if (timeLeft == TimeSpan::Zero()) {
        GetSceneObject()->SetActive(false);
        return;
    }
    // Stops an earlier countdown, so that two do not update the labels in turn.
    StopAllRoutines();
    StartRoutine(SelfUpdate(timeLeft));
}

Routine EventTimer::SelfUpdate(TimeSpan timeLeft) {
    UpdateTimer(timeLeft, true, false);
    // A start of 2 seconds gives updates at 2, 1 and 0, and the last hides the widget. A start of
    // 2.5 gives 2.5, 1.5, 0.5 and -0.5, and the last shows the finished label.
    while (timeLeft > TimeSpan::Zero()) {
        co_await RealSeconds(1);
        timeLeft -= TimeSpan::FromSeconds(1);
        // Exactly zero puts the widget away; a span that began between two seconds ends on the finished label.
        UpdateTimer(timeLeft, true, false);
    }
}
