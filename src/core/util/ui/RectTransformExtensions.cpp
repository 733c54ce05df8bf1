/*
 * Places interface elements and converts positions between the screen, a canvas and a camera's
 * world. It also imitates a click on a button by sending the hover event before the press.
 */
#include "core/util/ui/RectTransformExtensions.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/pointer/Pointer.h"

namespace RectTransformExtensions {

Ref<Canvas> RootCanvas(const Transform& transform) {
    const std::vector<Ref<Canvas>> canvases = transform.GetComponentsInParent<Canvas>();
    // The search runs from the transform upwards, so the last canvas is the outermost.
    return canvases.empty() ? nullptr : canvases.back();
}

Vector2 InScreenSpacePosition(const RectTransform& element) {
    return element.LocalToScreen({0, 0});
}

Vector3 InWorldSpacePosition(const RectTransform& element, const Camera& camera) {
    // The screen position has no depth, so zero is passed as the third coordinate.
    return camera.ScreenToWorld(Vector3(InScreenSpacePosition(element), 0));
}

void Reset(RectTransform& element) {
    element.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    element.SetAnchoredPosition({0, 0});
}

void PlaceMade(SceneObject& made) {
    // An object without a RectTransform skips the anchoring but still gets its scale.
    if (const Ref<RectTransform> rect = RectTransform::Of(&made)) Reset(*rect);
    made.GetTransform()->SetLocalScale(Vector3(1));
}

void StretchAllAnchors(RectTransform& element) {
    element.Fill();
}

} // namespace RectTransformExtensions

Vector2 RectTransformUtils::CanvasSpaceToScreenSpace(const Canvas& canvas, Vector3 worldPosition) {
    return canvas.WorldToScreen(worldPosition);
}

Vector2 RectTransformUtils::ScreenSpaceToCanvasSpace(const Camera& camera, const Canvas& canvas,
                                                     Vector2 screenPosition) {
    // The viewport position is a fraction of the view, so multiplying by the canvas's size gives
    // canvas units: (0.5, 0.25) on an 800 by 600 canvas becomes (400, 150).
    return camera.ScreenToViewport(screenPosition) * RectTransform::Of(&canvas)->Size();
}

void SceneObjectExtensions::SimulateClick(const Ref<Button>& button) {
    if (button) {
        Pointer::Send(button->GetSceneObject(), &IHoverListener::OnPointerEnter, PointerEvent());
    }
    // Checked again because a listener may have destroyed the button in response to the hover
    // event.
    if (button) {
        button->Submit();
    }
}
