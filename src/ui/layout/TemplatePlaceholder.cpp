/*
 * Swaps a placeholder for an instance of its template on waking. CopyPose is virtual so that the
 * interface variant can add its rectangle to the plain pose.
 */
#include "ui/layout/TemplatePlaceholder.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(TemplatePlaceholder) {
    FIELDS(m_template);
}

DESCRIBE(UITemplatePlaceholder) {}

void TemplatePlaceholder::OnAwake() {
    const Ref<SceneObject> instance = Instantiate(m_template.Get(), GetTransform()->Parent());
    instance->SetName(Name());
    CopyPose(*instance->GetTransform());
    // The placeholder is still among the siblings here, so its index can be read and given to the
    // instance before it is destroyed.
    instance->GetTransform()->SetSiblingIndex(GetTransform()->SiblingIndex());
    Destroy(GetSceneObject());
}

void TemplatePlaceholder::CopyPose(Transform& instance) const {
    instance.SetLocalPosition(GetTransform()->LocalPosition());
    instance.SetLocalEulerAngles(GetTransform()->LocalEulerAngles());
    instance.SetLocalScale(GetTransform()->LocalScale());
}

void UITemplatePlaceholder::CopyPose(Transform& instance) const {
    Super::CopyPose(instance);
    const Ref<RectTransform> own = RectTransform::Of(this);
    const Ref<RectTransform> rect = RectTransform::Of(&instance);
    // Anchors come before offsets, since offsets are measured from them.
    rect->SetAnchors(own->AnchorMin(), own->AnchorMax());
    rect->SetPivot(own->Pivot());
    rect->SetOffsets(own->OffsetMin(), own->OffsetMax());
}
