/*
 * Keeps one page showing at a time. A press on a tab, an index, the first active tab and the
 * default on awake all go through TabSelected, which switches pages and tints before it reports
 * the new index.
 */
#include "social/teams/TabSystem.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "social/teams/Tab.h"

DESCRIBE(TabSystem::TabObjectConnection) {
    FIELDS(tab, gameObject);
}

DESCRIBE(TabSystem) {
    FIELDS(TabTintWhenSelected, TabTintWhenUnselected, selectionMode, tabs, m_onScreenChanged);
    METHODS(SelectTabByIndex, SelectFirstActiveTab);
}

void TabSystem::OnAwake() {
    if (!tabs.empty() && !currentTab) TabSelected(tabs.front().tab);
}

void TabSystem::TabSelected(const Ref<Tab>& tab) {
    // Selecting the current tab again sends no event.
    if (tab == currentTab || selectionMode != SelectionMode::Snap) return;
    int screen = -1;
    for (const TabObjectConnection& connection : tabs) {
        const bool selected = connection.tab == tab;
        // The loop variable is a reference into the vector, so its distance from data() is the
        // index: the third connection gives 2. A copy would break this.
        if (selected) screen = static_cast<int>(&connection - tabs.data());
        if (connection.gameObject) connection.gameObject->SetActive(selected);
        if (const Ref<Image> background = connection.tab->Background()) {
            background->SetColor(selected ? TabTintWhenSelected : TabTintWhenUnselected);
        }
    }
    // Stored before the call, so a listener that reads CurrentTab() gets the new tab.
    currentTab = tab;
    if (screen >= 0) m_onScreenChanged.Invoke(screen);
}

void TabSystem::SelectTabByIndex(int index) {
    if (index >= 0 && index < static_cast<int>(tabs.size())) TabSelected(tabs[index].tab);
}

void TabSystem::SelectFirstActiveTab() {
    for (const TabObjectConnection& connection : tabs) {
        if (connection.tab->GetSceneObject()->IsActive()) {
            TabSelected(connection.tab);
            return;
        }
    }
}
