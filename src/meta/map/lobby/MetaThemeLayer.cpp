/*
 * Fills the anchors with the decorations of one theme at a time. The default theme goes up at the
 * start, and each value from the event manager then picks between the event theme and the default.
 * A switch first destroys the instances of the theme before it, which are kept in a list for that
 * purpose.
 */
#include "meta/map/lobby/MetaThemeLayer.h"

#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"
#include "meta/map/screen/MetaThemeConfig.h"

DESCRIBE(MetaThemeLayer) {
    FIELDS(m_defaultTheme);
    OPTIONAL_FIELDS(m_eventTheme, m_anchors);
    INJECTS(m_eventManager);
    METHODS(SetTheme);
}

void MetaThemeLayer::OnStart() {
    SetTheme(m_defaultTheme);
    m_eventManager->CurrentEventObservable().Subscribe(this, [this] {
        const bool isEventOn =
            m_eventTheme && m_eventManager->AnyEventEnabled() && m_eventManager->ShouldParticipatingInEvent();
        SetTheme(isEventOn ? m_eventTheme : m_defaultTheme);
    });
}

void MetaThemeLayer::SetTheme(const Ref<MetaThemeConfig>& theme) {
    // Checked before anything is cleared, so a null theme leaves the present decorations up.
    if (!theme) {
        Debug::LogError("MetaThemeConfig is null");
        return;
    }
    ClearTheme();
    // Decorations pair with anchors by index, and the shorter list ends the loop: with 6 anchors
    // and 4 decorations, slots 4 and 5 stay bare. An empty entry on either side skips only its own
    // slot.
    for (std::size_t slot = 0; slot < std::min(m_anchors.size(), theme->Decorations().size()); ++slot) {
        if (m_anchors[slot] && theme->Decorations()[slot]) {
            m_instances.push_back(Instantiate(theme->Decorations()[slot].Get(), m_anchors[slot].Get()));
        }
    }
}

void MetaThemeLayer::ClearTheme() {
    // The list is emptied before the first Destroy, so calling this twice in a row destroys
    // nothing twice.
    for (const Ref<SceneObject>& instance : std::exchange(m_instances, {})) {
        Destroy(instance);
    }
}
