/*
 * Gives chains a point to attach to, backed by a transform. Chains read it in world space when
 * they lay out their links, while the component's data holds it in local space.
 */
#pragma once

#include "engine/base/Vector.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"

// The point of a level object at which chains take hold.
class AnchorComponent : public LevelObjectComponent, public DataProvider<AnchorComponentData> {
    DESCRIBED(AnchorComponent, LevelObjectComponent)

public:
    // In the world.
    Vector3 Position() const { return m_anchor->Position(); }
    void SetAnchorPosition(Vector3 position) { m_anchor->SetPosition(position); }
    void SetAnchorLocalPosition(Vector3 position) { m_anchor->SetLocalPosition(position); }

private:
    // Local, like FillData below: the two must use the same space, or a saved anchor would come
    // back elsewhere.
    void ApplyData(const AnchorComponentData& data) override { SetAnchorLocalPosition(data.position); }
    void FillData(AnchorComponentData& data) override { data.position = m_anchor->LocalPosition(); }

    Ref<Transform> m_anchor;
};
