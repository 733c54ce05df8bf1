#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/scene/Behaviour.h"

class Label;

// Counts down in real seconds. It does not stop at zero: its user hides it, or starts it again.
class TimeCounter : public Behaviour {
    DESCRIBED(TimeCounter, Behaviour)

public:
    void ShowEndTimeCountdown(TimeSpan timeLeft, bool autoUpdate = true);
    void UpdateTime();
    void Hide();

private:
    void OnFrame() override;

    Ref<Label> m_label;
    double m_secondsLeft = 0;
    double m_shownSeconds = 0;
    bool m_autoUpdate = false;
};
