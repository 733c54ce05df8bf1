/*
 * Keeps a component's enabled flag and the lifetimes tied to its state. WhileActive and
 * WhileEnabled make their Lifetime on first use and give an empty owner when the state does not
 * hold; Lifecycle does the syncing and destroying.
 */
#include "engine/scene/Component.h"

#include "engine/async/Task.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/internal/Lifecycle.h"

DESCRIBE(Component) {
    type.Field("enabled", &Component::m_enabled);
    METHODS(SetEnabled);
}

Component::Component() = default;

Component::~Component() = default;

const std::string& Component::Name() const {
    return m_object->Name();
}

void Component::SetEnabled(bool enabled) {
    // Before the component is awake the flag is only stored, and setting the same value again does
    // nothing.
    if (std::exchange(m_enabled, enabled) != enabled && m_isAwake) {
        Lifecycle::Sync(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && !m_isDying && m_object && m_object->IsActiveInHierarchy();
}

Owner Component::WhileActive() {
    if (m_isDying || !m_object->IsActiveInHierarchy()) {
        return {};
    }
    if (!m_whileActive) {
        m_whileActive = std::make_unique<Lifetime>(this);
    }
    return *m_whileActive;
}

void Component::EndActiveWork() {
    // Moved out first, so that work which calls WhileActive while it is ending gets a new
    // Lifetime.
    const std::unique_ptr<Lifetime> ending = std::move(m_whileActive);
}

Owner Component::WhileEnabled() {
    if (!m_isRunning) {
        return {};
    }
    if (!m_whileEnabled) {
        m_whileEnabled = std::make_unique<Lifetime>(this);
    }
    return *m_whileEnabled;
}

void Component::WatchTransform(bool deafToOwnBody) {
    // Each call adds an entry, so a second one would list this component twice.
    m_object->m_transformWatchers.push_back(this);
    m_deafToOwnBody = deafToOwnBody;
    m_object->m_deafWatchers += deafToOwnBody ? 1 : 0;
    GetTransform()->MarkWatched();
    GetTransform()->CountWatchers();
}

void Component::Dismantle() {
    Lifecycle::DestroyComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return std::move(routine).Start(WhileActive());
}
