#pragma once

#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Described.h"
#include "level/model/LevelObject.h"

// Knows what the level's frogs have chosen, so that no two take the same and other mechanics leave it alone.
class FrogManager : public Object {
    DESCRIBED(FrogManager, Object)

public:
    // It must not be a target yet.
    void AddTarget(const LevelObject* target) { m_targets.Add(target, false); }
    void AttachTongue(const LevelObject* target) { m_targets.Set(target, true); }
    void RemoveTarget(const LevelObject* target) { m_targets.Remove(Ref(target)); }

    bool IsOnTargets(const LevelObject* target) const { return m_targets.Contains(Ref(target)); }
    bool IsTongueAttached(const LevelObject* target) const { return m_targets.GetOr(Ref(target), false); }

private:
    // Whether a tongue has caught it.
    OrderedMap<Ref<const LevelObject>, bool> m_targets;
};
