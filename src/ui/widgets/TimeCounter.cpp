/*
 * Takes the unscaled frame time off a fractional count of seconds, and rewrites the label only
 * when the whole second changes, not at each frame.
 */
#include "ui/widgets/TimeCounter.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/Label.h"
#include "ui/localization/MetaUtils.h"

DESCRIBE(TimeCounter) {
    FIELDS(m_label);
    STATE(m_secondsLeft);
}

void TimeCounter::ShowEndTimeCountdown(TimeSpan timeLeft, bool autoUpdate) {
    m_label->GetSceneObject()->SetActive(true);
    m_autoUpdate = autoUpdate;
    m_secondsLeft = std::trunc(timeLeft.TotalSeconds());
    UpdateTime();
}

void TimeCounter::UpdateTime() {
    m_shownSeconds = m_secondsLeft;
    m_label->SetText(MetaUtils::ParseTimeShort(TimeSpan::FromSeconds(m_secondsLeft)));
}

void TimeCounter::Hide() {
    m_autoUpdate = false;
    m_label->GetSceneObject()->SetActive(false);
}

void TimeCounter::OnFrame() {
    if (!m_autoUpdate) {
        return;
    }
    m_secondsLeft -= Time::UnscaledDelta();
    // Starting from 10, a first frame that leaves 9.98 already truncates to 9 and rewrites the
    // label; the next rewrite comes once the count is below 9.
    if (std::trunc(m_secondsLeft) != std::trunc(m_shownSeconds)) {
        UpdateTime();
    }
}
