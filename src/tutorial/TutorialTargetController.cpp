/*
 * Turns a kind and a name into a transform, and a transform into a position in fractions of the
 * screen. GetTargetElement does the first and GetViewportPosition the second, and the same kind
 * should be given to both, as it decides how the position is measured. Canvas elements are
 * measured against their root canvas, world objects through the camera. The references come from
 * the container in level/model, not the one in tutorial.
 */
#include "tutorial/TutorialTargetController.h"

#include "core/util/scene/SceneObjectExtensions.h"
#include "core/util/ui/RectTransformExtensions.h"
#include "level/birds/Bird.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/hud/LevelUI.h"
#include "level/model/TutorialReferenceContainer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

DESCRIBE(TutorialTargetController) {
    INJECTS(m_gameManager, m_sling, m_ui, m_camera);
}

namespace {

Ref<Transform> TransformOf(const Ref<Component>& component) {
    // Lets callers pass on a missing bird or line without checking it first.
    return component ? component->GetTransform() : nullptr;
}

} // namespace

Ref<Transform> TutorialTargetController::GetTargetElement(TutorialTargetElementType type,
                                                          const std::string& name) const {
    switch (type) {
        case TutorialTargetElementType::UIElement: {
            if (!m_ui) return nullptr;
            const Ref<SceneObject> found = SceneObjectExtensions::FindObject(m_ui->GetSceneObject(), name);
            return found ? found->GetTransform() : nullptr;
        }
        case TutorialTargetElementType::TutorialReference: {
            const auto& references = TutorialReferenceContainer::Container();
            const auto entry = references.find(name);
            // An entry counts only if it still carries the id it is filed under and its object is
            // there.
            if (entry == references.end() || entry->second.UniqueId != name || !entry->second.SceneObjectRef)
                return nullptr;
            return entry->second.SceneObjectRef->GetTransform();
        }
        case TutorialTargetElementType::CurrentBird:
            return m_gameManager ? TransformOf(m_gameManager->CurrentBird()) : nullptr;
        case TutorialTargetElementType::Aimline:
            if (!m_sling) return nullptr;
            // Only the exact name "Preview" picks the preview line; any other name, even an empty
            // one, gives the main one.
            return TransformOf(name == "Preview" ? m_sling->AimHelperLinePreviewRenderer()
                                                 : m_sling->AimHelperLineRenderer());
        case TutorialTargetElementType::NextBird: return m_sling ? TransformOf(m_sling->NextBird()) : nullptr;
        // Blocks are found as a group, by TutorialTargetGroup, so no single element stands for
        // them.
        case TutorialTargetElementType::Block: return nullptr;
    }
    // The cases above all return, so only a value outside the enum gets here.
    throw std::out_of_range("No such kind of tutorial target.");
}

Vector3 TutorialTargetController::GetViewportPosition(TutorialTargetElementType type,
                                                      const Ref<Transform>& target) const {
    // A place outside the 0 to 1 range marks a missing target, so that it can't be mistaken for a
    // corner of the screen.
    if (!target) return {-1, -1, 0};
    const Ref<RectTransform> element = target.As<RectTransform>();
    switch (type) {
        case TutorialTargetElementType::UIElement:
            return element ? GetViewportPositionForCanvasObject(*element) : Vector3(-1, -1, 0);
        case TutorialTargetElementType::TutorialReference:
            // A reference can name either a canvas element or an object in the world, and having a
            // RectTransform tells which.
            return element ? GetViewportPositionForCanvasObject(*element)
                           : GetViewportPositionForWorldSpaceObject(*target);
        case TutorialTargetElementType::CurrentBird:
        case TutorialTargetElementType::Aimline:
        case TutorialTargetElementType::NextBird:
        case TutorialTargetElementType::Block: return GetViewportPositionForWorldSpaceObject(*target);
    }
    throw std::out_of_range("No such kind of tutorial target.");
}

Vector3 TutorialTargetController::GetRectCenter(const RectTransform& element) {
    const auto corners = element.WorldCorners();
    // Corners 0 and 2 are opposite, so their mean is the centre whatever the pivot: (100, 200) and
    // (300, 400) give (200, 300).
    return (corners[0] + corners[2]) * 0.5f;
}

Vector2 TutorialTargetController::GetScreenSpacePosition(const RectTransform& element) {
    return RectTransformExtensions::InScreenSpacePosition(element);
}

Vector3 TutorialTargetController::GetViewportPositionForCanvasObject(const RectTransform& element) {
    const Vector3 centre = GetRectCenter(element);
    const Ref<Canvas> canvas = RectTransformExtensions::RootCanvas(element);
    if (!canvas) return {0, 0, 0};
    const auto* root = dynamic_cast<const RectTransform*>(canvas->GetTransform());
    if (!root) return {0, 0, 0};
    const auto corners = root->WorldCorners();
    // Subtracting the canvas's lower corner makes the result independent of where the canvas lies.
    // On a canvas from 0 to 1920, a centre at 480 gives 0.25.
    return {(centre.x - corners[0].x) / (corners[2].x - corners[0].x),
            (centre.y - corners[0].y) / (corners[2].y - corners[0].y), 0};
}

Vector3 TutorialTargetController::GetViewportPositionForWorldSpaceObject(const Transform& target) const {
    // Uses the transform's own position, not the middle of what is drawn.
    return m_camera->WorldToViewport(target.Position());
}
