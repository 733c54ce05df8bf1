#include "ui/widgets/TabControl.h"

#include "core/events/records/AudioEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"

namespace {

struct TabColors {
    Color active;
    Color inactive;
};
PerRun<std::optional<TabColors>> s_colors;

} // namespace

DESCRIBE(TabControl::Tab) {
    FIELDS(button, tabVisual);
}

DESCRIBE(TabControl) {
    FIELDS(m_tabs, m_activeButtonColor, m_inactiveButtonColor);
    STATE(m_currentIndex);
}

void TabControl::Tab::SetActive(bool active) const {
    tabVisual->SetActive(active);
    if (const std::optional<TabColors>& colors = *s_colors) {
        button->TargetGraphic()->SetColor(active ? colors->active : colors->inactive);
    }
}

void TabControl::InitTabs() {
    if (!*s_colors) {
        *s_colors = TabColors{m_activeButtonColor, m_inactiveButtonColor};
    }
    for (int index = 0; index < std::ssize(m_tabs); ++index) {
        m_tabs[index].button->OnClick().Add(this, [this, index] { OnPress(index); });
    }
    m_currentIndex = 0;
    SetTabOn(0);
}

void TabControl::SetTabOn(int index) {
    if (index < 0 || index >= std::ssize(m_tabs)) {
        throw std::out_of_range("Oopsie doopsie, that index is not right");
    }
    for (int tab = 0; tab < std::ssize(m_tabs); ++tab) {
        m_tabs[tab].SetActive(tab == index);
    }
}

void TabControl::OnPress(int index) {
    EventManager::Send(Event_UIAudio_Button("select"));
    if (index != m_currentIndex) {
        SetTabOn(index);
        m_currentIndex = index;
        RaiseOnTabPress(index);
    }
}
