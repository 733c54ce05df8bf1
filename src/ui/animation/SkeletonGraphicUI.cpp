/*
 * Pins interface elements to rig bones by copying each bone's placement onto its element in every
 * late update. Adding an overlay registers for that update, and removing the last one unregisters.
 */
#include "ui/animation/SkeletonGraphicUI.h"

#include "core/util/scene/TransformExtensions.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(SkeletonGraphicUI) {}

Ref<RigRenderer> SkeletonGraphicUI::Animator() const {
    return GetComponent<RigRenderer>();
}

void SkeletonGraphicUI::AddOverlay(Ref<RectTransform> rect, const std::string& boneName) {
    m_overlays.push_back({std::move(rect), Animator()->Player().FindBone(boneName)});
    Animator()->Player().Update(0);
    RegisterLateUpdate();
}

void SkeletonGraphicUI::RemoveOverlay(const Ref<RectTransform>& rect) {
    if (const auto overlay = std::ranges::find(m_overlays, rect, &Overlay::transform); overlay != m_overlays.end()) {
        m_overlays.erase(overlay);
    }
    if (m_overlays.empty()) {
        UnregisterLateUpdate();
    }
}

void SkeletonGraphicUI::OnLateUpdate() {
    for (const auto& [rect, bone] : m_overlays) {
        if (rect && bone) {
            // This leaves the bone's place as a local position, which the next line reads in this
            // object's space and turns into a world position.
            TransformExtensions::SetLocalSkeletonBoneTransformUI(rect, bone);
            rect->SetPosition(GetTransform()->TransformPoint(rect->LocalPosition()));
        }
    }
}
