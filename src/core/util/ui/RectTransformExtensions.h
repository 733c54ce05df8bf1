#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

class Button;
class Camera;
class Canvas;
class RectTransform;
class SceneObject;
class Transform;

// Anchoring of interface elements, and their places on the screen and in the world.
namespace RectTransformExtensions {

// The outermost canvas on or above it, if any.
Ref<Canvas> RootCanvas(const Transform& transform);
Vector2 InScreenSpacePosition(const RectTransform& element);
// The point of the camera's world that shows where the element does.
Vector3 InWorldSpacePosition(const RectTransform& element, const Camera& camera);

// Anchors it at its parent's centre and puts it there.
void Reset(RectTransform& element);
// The same for an element just made under its parent, at a scale of one, as the rows of a list are placed.
void PlaceMade(SceneObject& made);
void StretchAllAnchors(RectTransform& element);

} // namespace RectTransformExtensions

namespace RectTransformUtils {

Vector2 CanvasSpaceToScreenSpace(const Canvas& canvas, Vector3 worldPosition);
// From the canvas's lower left corner.
Vector2 ScreenSpaceToCanvasSpace(const Camera& camera, const Canvas& canvas, Vector2 screenPosition);

} // namespace RectTransformUtils

namespace SceneObjectExtensions {

// The button reacts as if the pointer came over it and pressed it. Nothing for a missing button.
void SimulateClick(const Ref<Button>& button);

} // namespace SceneObjectExtensions
