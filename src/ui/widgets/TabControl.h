#pragma once

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class Button;

// A strip of tabs, of which the first starts active. All strips take the colours of the first one that woke.
class TabControl : public Behaviour {
    DESCRIBED(TabControl, Behaviour)

public:
    // Authored as ["TabButton", "Page"].
    struct Tab {
        DESCRIBED(Tab)

        // The colours are shared by the tabs of every strip, and the first strip to wake sets them.
        void Init(Color activeColor, Color inactiveColor) const;
        void RegisterOnPress(std::function<void()> action) const;
        void SetActive(bool active) const;

        Ref<Button> button;
        // Shown while the tab is active.
        Ref<SceneObject> tabVisual;
    };

    // Only changes what is shown. Throws std::out_of_range for a bad index.
    void SetTabOn(int index);
    void OnPress(int index);
    int CurrentIndex() const { return m_currentIndex; }

    Signal<int> RaiseOnTabPress;

private:
    void OnAwake() override;
    void InitTabs();

    std::vector<Tab> m_tabs;
    Color m_activeButtonColor = Color::FromRgb(0x2A918D);
    Color m_inactiveButtonColor = Color::FromRgb(0xB98558);
    int m_currentIndex = 0;
};
