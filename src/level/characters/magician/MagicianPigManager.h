#pragma once

#include "engine/base/Object.h"
#include "engine/base/OrderedSet.h"
#include "engine/reflect/Described.h"
#include "level/characters/magician/MagicianPigComponent.h"

// Knows a level's magicians, so that they reappear one at a time.
class MagicianPigManager : public Object {
    DESCRIBED(MagicianPigManager, Object)

public:
    void Register(const Ref<MagicianPigComponent>& pig) { m_magicianPigs.Add(pig); }
    void Unregister(const Ref<MagicianPigComponent>& pig) { m_magicianPigs.Remove(pig); }
    bool AnyPigInState(TeleportState state) const;

private:
    OrderedSet<Ref<MagicianPigComponent>> m_magicianPigs;
};
