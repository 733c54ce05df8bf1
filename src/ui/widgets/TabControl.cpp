/*
 * Waking ties each button to the index of its tab and shows the first one. From then on a press
 * sends the sound event, switches the tabs, stores the index and raises the signal, in that order.
 * SetTabOn leaves the stored index alone; InitTabs and OnPress set it beside their calls.
 */
#include "ui/widgets/TabControl.h"

#include <stdexcept>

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

void TabControl::Tab::Init(Color activeColor, Color inactiveColor) const {
    if (!*s_colors) {
        *s_colors = TabColors{activeColor, inactiveColor};
    }
}

void TabControl::Tab::RegisterOnPress(std::function<void()> action) const {
    button->OnClick().Add(button.Get(), std::move(action));
}

void TabControl::Tab::SetActive(bool active) const {
    tabVisual->SetActive(active);
    // Until some tab has been through Init there are no colours, and the button keeps the one it
    // has. InitTabs therefore runs Init on its tabs before it shows one.
    if (const std::optional<TabColors>& colors = *s_colors) {
        button->TargetGraphic()->SetColor(active ? colors->active : colors->inactive);
    }
}

void TabControl::OnAwake() {
    // A strip authored without its tabs has nothing to start on.
    if (m_tabs.empty()) throw std::invalid_argument("Collection is somehow null...");
    InitTabs();
}

void TabControl::InitTabs() {
    for (int index = 0; index < std::ssize(m_tabs); ++index) {
        m_tabs[index].Init(m_activeButtonColor, m_inactiveButtonColor);
        m_tabs[index].RegisterOnPress([this, index] { OnPress(index); });
    }
    // The starting tab raises no signal, so a listener that needs it has to read CurrentIndex.
    m_currentIndex = 0;
    SetTabOn(0);
}

void TabControl::SetTabOn(int index) {
    if (index < 0 || index >= std::ssize(m_tabs)) {
        throw std::out_of_range("Oopsie doopsie, that index is not right");
    }
    // Goes through all the tabs, so one is left active whatever was shown before.
    for (int tab = 0; tab < std::ssize(m_tabs); ++tab) {
        m_tabs[tab].SetActive(tab == index);
    }
}

void TabControl::OnPress(int index) {
    EventManager::Send(Event_UIAudio_Button("select"));
    // A press on the current tab still sends its sound, but changes and raises nothing.
    if (index != m_currentIndex) {
        SetTabOn(index);
        // Stored before the signal, so that a listener that asks for CurrentIndex gets the new
        // tab.
        m_currentIndex = index;
        RaiseOnTabPress(index);
    }
}
