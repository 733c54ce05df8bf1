/*
 * Ties a part to the LevelObject that calls its hooks: it finds that owner, marks itself idle
 * there, and leaves its lists when it dies or has no use for a hook.
 */
#include "level/model/LevelObjectComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LevelObjectComponent) {
    INJECTS(m_levelObjectOwner);
}

Ref<LevelObject> LevelObjectComponent::GetLevelObject() const {
    // Falls back to a search among the siblings while the injected field is not set.
    return m_levelObjectOwner.IsSet() ? Ref<LevelObject>(m_levelObjectOwner) : GetComponent<LevelObject>();
}

LevelObjectComponent::~LevelObjectComponent() {
    // The lists hold plain addresses, so an entry left behind would point at freed memory. A part
    // that was never registered has no owner to tell.
    if (LevelObject* owner = m_listedBy) owner->Unlist(*this);
}

void LevelObjectComponent::OnDestroy() {
    Dispose();
}

void LevelObjectComponent::SetTickIdle(bool idle) {
    if (const Ref<LevelObject> owner = GetLevelObject()) owner->SetTickIdle(*this, idle);
}

namespace {

void Leave(LevelObject::Hooks& hooks, const LevelObjectComponent* part) {
    // The object walks its list from the end, so an erased entry shifts only those already called.
    hooks.erase_if([part](LevelObject::Hooked entry) { return entry.Part() == part; });
}

} // namespace

void LevelObjectComponent::Tick() {
    // A part that overrides FixedTick alone drops off the ticking and lateTicking lists after one
    // call each, and stays on fixedTicking.
    Leave(GetLevelObject()->m_registry.ticking, this);
}

void LevelObjectComponent::FixedTick() {
    Leave(GetLevelObject()->m_registry.fixedTicking, this);
}

void LevelObjectComponent::LateTick() {
    Leave(GetLevelObject()->m_registry.lateTicking, this);
}
