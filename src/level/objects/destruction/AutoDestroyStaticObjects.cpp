/*
 * Destroys a level object that has rested out of the screen without a break for the configured
 * time. The first bird hit arms it, and from then on each tick either restarts the clock in m_time
 * or compares against it. WatchWhileActive must follow a change of m_activate, as it decides
 * whether the object ticks.
 */
#include "level/objects/destruction/AutoDestroyStaticObjects.h"

#include "core/util/rules/GameUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/presentation/camera/CameraController.h"

#include <algorithm>

DESCRIBE(AutoDestroyStaticObjects) {
    INJECTS(m_gameDatabase, m_cameraController, m_destroyComponent, m_physicsComponent, m_autoDestroyables);
}

bool AutoDestroyStaticObjects::CanBeAutoDestroyed() const {
    // Null parts count as consent, and so does an empty list.
    return std::ranges::all_of(m_autoDestroyables,
                               [](const auto& part) { return !part || part->CanBeAutoDestroyed(); });
}

void AutoDestroyStaticObjects::Setup() {
    Super::Setup();
    WatchWhileActive();
}

void AutoDestroyStaticObjects::StartLevelObject() {
    Super::StartLevelObject();
    m_activate = false;
    m_time = Time::Now();
    WatchWhileActive();
}

void AutoDestroyStaticObjects::OnFirstBirdHit() {
    m_activate = true;
    m_time = Time::Now();
    WatchWhileActive();
}

// Until the first hit, its tick has nothing to do.
void AutoDestroyStaticObjects::WatchWhileActive() {
    // When the physics component is the only one to ask, Tick can put the question to it directly.
    // The cast makes both sides pointers to the same interface, so that the addresses can be
    // compared.
    m_restsWithBody =
        m_autoDestroyables.size() == 1 && m_physicsComponent &&
        m_autoDestroyables.front().Get() == static_cast<IStaticAutoDestroyable*>(m_physicsComponent.Get());
    SetTickIdle(!m_activate || !m_physicsComponent);
}

void AutoDestroyStaticObjects::Tick() {
    if (!m_activate || !m_physicsComponent) {
        return;
    }
    // Whether it rests is the cheaper question, and while things fall most of them do not.
    const bool rests = m_restsWithBody ? !m_physicsComponent->IsMoving() : CanBeAutoDestroyed();
    if (!rests || !GameUtils::IsOutOfScreen(*m_cameraController->CurrentCamera(), GetTransform()->Position())) {
        // Moving or coming back into view restarts the wait: with a limit of 5, an interruption
        // after 4 seconds costs another full 5.
        m_time = Time::Now();
    } else if (Time::Now() > m_time + m_gameDatabase->Config().StaticAutoDestroyLevelObject) {
        m_destroyComponent->DestroyObject();
    }
}
