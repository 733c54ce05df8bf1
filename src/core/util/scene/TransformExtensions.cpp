/*
 * Searches transform hierarchies by name, builds paths through them, and places or clears
 * children. The pose helpers write a rig bone's flat position, rotation and scale into a
 * transform's local values, and the interface form builds on the plain one.
 */
#include "core/util/scene/TransformExtensions.h"

#include "engine/animation/rig/Rig.h"
#include "engine/animation/rig/RigBone.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace TransformExtensions {

Ref<Transform> FindChildRecursively(Transform* parent, std::string_view name) {
    if (Ref(parent)->Name() == name) {
        return parent;
    }
    // The whole name is tried on this level before any child is entered, so a direct child wins
    // over a deeper one that an earlier sibling holds.
    Ref<Transform> found = parent->Find(name);
    for (int index = 0; !found && index < parent->ChildCount(); ++index) {
        found = FindChildRecursively(parent->Child(index), name);
    }
    return found;
}

std::optional<std::string> FindPathToChild(const Transform* ancestor, const Transform* child) {
    std::string path;
    for (const Transform* step = child; step; step = step->Parent()) {
        if (step == ancestor) {
            // When both are the same transform this is an empty path, which differs from no value.
            return path;
        }
        // The walk goes upwards, so each name is put in front: for A/B/C with A as the ancestor,
        // "C" and then "B/C". The ancestor's own name is left out.
        path = step == child ? step->Name() : step->Name() + "/" + path;
    }
    return std::nullopt;
}

void SetUIParent(RectTransform* element, Transform* parent, bool fillParent, bool fillAnchors) {
    Ref(element)->SetParent(parent, Keep::World);
    // Local values are relative to the parent, so these come after the change of parent.
    element->SetLocalScale(Vector3(1));
    element->SetLocalPosition({Vector2(element->LocalPosition()), 0});
    if (fillParent) {
        element->SetAnchorMin({0, 0});
        element->SetAnchorMax({1, 1});
        element->SetPivot({0.5f, 0.5f});
    }
    if (fillParent || fillAnchors) {
        // Offsets are distances from the anchors, so they are zeroed only once the anchors are
        // final.
        element->SetOffsetMin({0, 0});
        element->SetOffsetMax({0, 0});
    }
}

void DestroyChildren(Transform* transform) {
    if (!transform) {
        return;
    }
    for (const Transform* child : transform->ChildList()) {
        Destroy(child->GetSceneObject());
    }
}

void SetLocalSkeletonBoneTransform(Transform* transform, const RigBone& bone) {
    Ref(transform)->SetLocalPosition({bone.Position(), 0});
    transform->SetLocalEulerAngles({0, 0, bone.Rotation()});
    transform->SetLocalScale({bone.Scale(), 1});
}

void SetLocalSkeletonBoneTransformUI(Transform* transform, const RigBone* bone) {
    if (bone) {
        SetLocalSkeletonBoneTransform(transform, *bone);
        // Overwrites the position that the call above has just set; rotation and scale stay as
        // they are there. The division turns units into pixels.
        transform->SetLocalPosition({bone->Position() / Rig::UnitsPerPixel, 0});
    }
}

} // namespace TransformExtensions

Sequence<Ref<Transform>> EnumExt::EnumerateChildren(Ref<Transform> transform) {
    return Sequence<Ref<Transform>>([transform]() -> SequenceWalk<Ref<Transform>> {
        for (int index = 0; index < transform->ChildCount(); ++index) {
            co_yield transform->Child(index);
        }
    });
}
