#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/reflect/CallList.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

class SceneObject;
class Tab;

// Pages behind tabs: the page of the selected tab shows, the others hide, and the tabs are tinted to match.
class TabSystem : public Behaviour {
    DESCRIBED(TabSystem, Behaviour)

public:
    enum class SelectionMode { Snap };
    friend ENUM_NAMES(SelectionMode, Snap);

    struct TabObjectConnection {
        DESCRIBED(TabObjectConnection)

        Ref<Tab> tab;
        Ref<SceneObject> gameObject;
    };

    void TabSelected(const Ref<Tab>& tab);
    // Nothing happens for an index outside the list.
    void SelectTabByIndex(int index);
    // The first tab, in the list's order, whose object is active.
    void SelectFirstActiveTab();
    const Ref<Tab>& CurrentTab() const { return currentTab; }

    Color TabTintWhenSelected{1, 1, 1, 1};
    Color TabTintWhenUnselected{0.5f, 0.5f, 0.5f, 1};
    SelectionMode selectionMode = SelectionMode::Snap;
    std::vector<TabObjectConnection> tabs;

private:
    void OnAwake() override;

    Ref<Tab> currentTab;
    // Told the index of each newly selected tab: the screen that the player moved to.
    CallList m_onScreenChanged;
};
