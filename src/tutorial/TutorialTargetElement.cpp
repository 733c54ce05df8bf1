/*
 * Resolves the targets named in tutorial data and remembers what it finds. A single element asks
 * the controller for its transform and then its position, while a group searches the level's
 * objects itself. Both look things up on first use and try again later if nothing was found.
 */
#include "tutorial/TutorialTargetElement.h"

#include "tutorial/TutorialTargetController.h"

#include "level/flow/GameManager.h"
#include "level/model/LevelObject.h"
#include "level/objects/physics/PhysicsComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <stdexcept>

DESCRIBE(TutorialTargetElement) {
    FIELDS(Name, Type);
}
DESCRIBE(TutorialTargetGroup) {
    FIELDS(Name);
    OPTIONAL_FIELDS(Type);
}

Ref<Transform> TutorialTargetElement::GetTargetElement() const {
    return m_controller ? m_controller->GetTargetElement(Type, Name) : nullptr;
}

void TutorialTargetElement::GetAndCacheTargetElement() {
    // A null result is not kept, so a target that appears later is still found. One that was found
    // stays: an element for the current bird holds on to the first bird it got.
    if (!m_cachedElement) m_cachedElement = GetTargetElement();
}

Ref<SceneObject> TutorialTargetElement::GetSceneObject() {
    GetAndCacheTargetElement();
    return m_cachedElement ? m_cachedElement->GetSceneObject() : nullptr;
}

Vector3 TutorialTargetElement::GetViewportPosition() {
    GetAndCacheTargetElement();
    // Only the transform is cached; the position is worked out on each call and so follows a
    // moving target.
    return m_controller ? m_controller->GetViewportPosition(Type, m_cachedElement) : Vector3(-1, -1, 0);
}

void TutorialTargetGroup::GetAndCacheGroup() {
    // Once a group is found, blocks that become hinged later do not join it.
    if (!m_cachedElements) m_cachedElements = GetTargetGroup();
}

const std::optional<std::vector<Ref<SceneObject>>>& TutorialTargetGroup::GetGroup() {
    GetAndCacheGroup();
    return m_cachedElements;
}

std::optional<std::vector<Ref<SceneObject>>> TutorialTargetGroup::GetTargetGroup(TutorialTargetElementType type,
                                                                                 const std::string& name) const {
    // Any other kind throws, whereas an unknown name or a missing game manager just gives no
    // group.
    if (type != TutorialTargetElementType::Block) throw std::out_of_range("Only blocks make a tutorial group.");
    if (!m_gameManager || name != "Hinged") return std::nullopt;
    std::vector<Ref<SceneObject>> members;
    for (const Ref<LevelObject>& object : m_gameManager->LevelObjects()) {
        // Declared inside the loop so that one object's component can't carry over to the next.
        Ref<PhysicsComponent> physics;
        if (object && object->TryGetLevelComponent(physics) && physics && physics->IsHinged())
            members.push_back(object->GetSceneObject());
    }
    // No members gives nullopt rather than an empty list, which GetAndCacheGroup would keep as a
    // found group and never search again.
    if (members.empty()) return std::nullopt;
    return members;
}

Vector2 TutorialTargetGroup::GetScreenSpacePosition(const RectTransform& element) {
    return TutorialTargetController::GetScreenSpacePosition(element);
}

Vector3 TutorialTargetGroup::GetRectCenter(const RectTransform& element) {
    return TutorialTargetController::GetRectCenter(element);
}

Vector3 TutorialTargetGroup::GetViewportPositionForCanvasObject(const RectTransform& element) {
    return TutorialTargetController::GetViewportPositionForCanvasObject(element);
}
