/*
 * Both behaviours listen to the toggle on their own object, which must have one. They act on
 * changes only and do not read the value that the toggle starts with.
 */
#include "ui/widgets/ToggleReactions.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"

DESCRIBE(ToggleTextColor) {
    FIELDS(m_label, m_activeColor, m_inactiveColor);
}

DESCRIBE(InvertedToggleEvent) {
    FIELDS(m_onValueChangedInverse);
}

void ToggleTextColor::OnAwake() {
    GetComponent<Toggle>()->ValueChanged().Add(
        this, [this](bool isOn) { m_label->SetColor(isOn ? m_activeColor : m_inactiveColor); });
}

void InvertedToggleEvent::OnStart() {
    GetComponent<Toggle>()->ValueChanged().Add(this, [this](bool isOn) { m_onValueChangedInverse.Invoke(!isOn); });
}
