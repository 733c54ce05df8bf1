/*
 * Notes the layer of each object with a collider during Setup, so that EnableCollision can move
 * them to "NoCollision" and back.
 */
#include "level/model/components/TargetComponent.h"

#include "engine/reflect/Describe.h"

class Collider;

DESCRIBE(TargetComponent) {
    FIELDS(m_targetType);
}

void TargetComponent::Setup() {
    Super::Setup();
    m_damageComponent = GetLevelObject()->GetLevelComponent<::DamageComponent>();
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        SceneObject* object = RefAs<Component>(collider.GetObject())->GetSceneObject();
        // Two colliders on one object give two entries with the same layer, as this loop changes
        // none.
        m_layerData.push_back({object->Layer(), object});
    }
}

void TargetComponent::EnableCollision(bool enable) {
    for (const LayerData& data : m_layerData) {
        if (data.sceneObject) data.sceneObject->SetLayer(enable ? data.startLayer : "NoCollision");
    }
}
