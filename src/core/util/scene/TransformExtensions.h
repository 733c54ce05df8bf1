#pragma once

#include "core/util/collections/Sequence.h"
#include "engine/base/Ref.h"

#include <string>

class RectTransform;
class RigBone;
class Transform;

namespace TransformExtensions {

// The parent itself, else a direct child or a path from it, else the same search under each child in turn.
Ref<Transform> FindChildRecursively(Transform* parent, std::string_view name);
// The names from just below the ancestor down to the child, joined by "/". None when it is not an ancestor.
std::optional<std::string> FindPathToChild(const Transform* ancestor, const Transform* child);

// Keeps the world position and resets scale and depth. fillAnchors makes it cover its anchors exactly, and fillParent
// also moves those to the parent's corners.
void SetUIParent(RectTransform* element, Transform* parent, bool fillParent = false, bool fillAnchors = false);
// They go at the end of the frame, and count as children until then.
void DestroyChildren(Transform* transform);

// Gives a child of a rig's object the pose of one of its bones: in world units, or in those of the interface.
void SetLocalSkeletonBoneTransform(Transform* transform, const RigBone& bone);
void SetLocalSkeletonBoneTransformUI(Transform* transform, const RigBone* bone);

} // namespace TransformExtensions

namespace EnumExt {

// The direct children; the count is read again at every step.
Sequence<Ref<Transform>> EnumerateChildren(Ref<Transform> transform);

} // namespace EnumExt
