/*
 * Turns an object and its direct children between the two reading directions. Apply changes the
 * stored places, fills, alignments and paddings themselves, and each of these changes undoes
 * itself when repeated. So m_mirrored must always tell which way they stand, and Apply acts only
 * when the direction asked for differs from it.
 */
#include "engine/ui/layout/RightToLeftMirror.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/Label.h"

namespace {

void TurnFill(Image& image) {
    // Fills in other directions are left alone.
    if (image.Fill() == ImageFill::Right) {
        image.SetFill(ImageFill::Left);
    } else if (image.Fill() == ImageFill::Left) {
        image.SetFill(ImageFill::Right);
    }
}

// A label that orders its own words from the right already aligns to the way that they read.
void TurnAlignment(Label& label) {
    const Align alignment = label.Alignment();
    if (label.IsRightToLeft() || alignment.x == Align::Center.x) return;
    label.SetAlignment({1 - alignment.x, alignment.y});
}

// Each part is toggled, so a second call on the same object in one pass would put it back. That is
// why Apply leaves out children that have a mirror of their own.
void TurnPaintOf(SceneObject& object) {
    if (const Ref<Image> image = object.GetComponent<Image>()) TurnFill(*image);
    if (const Ref<Label> label = object.GetComponent<Label>()) TurnAlignment(*label);
    if (const Ref<Slider> slider = object.GetComponent<Slider>()) slider->SetFillsFromRight(!slider->FillsFromRight());
}

} // namespace

DESCRIBE(RightToLeftMirror) {
    FIELDS(m_mirrored, m_ownPlace, m_turnsPicture, m_turnsLine);
}

void RightToLeftMirror::OnEnable() {
    Super::OnEnable();
    // An object that is enabled after the direction was set catches up here; one that already
    // stands right is not touched.
    Apply(RowLayout::IsRightToLeft());
}

void RightToLeftMirror::Apply(bool rightToLeft) {
    if (std::exchange(m_mirrored, rightToLeft) == rightToLeft) return;
    SceneObject& self = *GetSceneObject();
    TurnPaintOf(self);
    if (m_turnsPicture) {
        Vector3 scale = GetTransform()->LocalScale();
        // Flips the picture about its pivot, and the next change of direction flips it back.
        scale.x = -scale.x;
        GetTransform()->SetLocalScale(scale);
    }
    if (m_ownPlace) {
        if (const Ref<RectTransform> rect = RectTransform::Of(&self)) rect->MirrorAcrossParent();
        // Without m_turnsLine the mirror ends here, and the group's padding and alignment and the
        // children keep their settings.
        if (!m_turnsLine) {
            InvalidateLayout();
            return;
        }
    }
    if (const Ref<LayoutGroup> group = self.GetComponent<LayoutGroup>()) {
        const Insets padding = group->Padding();
        // Side paddings of 20 on the left and 5 on the right become 5 and 20; top and bottom stay.
        group->SetPadding({padding.right, padding.bottom, padding.left, padding.top});
        const Align alignment = group->Alignment();
        group->SetAlignment({1 - alignment.x, alignment.y});
    }
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        // A child with a mirror of its own turns its own paint, and one that turns its own place keeps it.
        const Ref<RightToLeftMirror> own = child->GetSceneObject()->GetComponent<RightToLeftMirror>();
        // Mirroring its place here too would cancel the turn that the child's own mirror makes.
        if (own && own->TurnsOwnPlace()) continue;
        if (const Ref<RectTransform> rect = RectTransform::Of(child->GetSceneObject())) rect->MirrorAcrossParent();
        if (!own) TurnPaintOf(*child->GetSceneObject());
    }
    InvalidateLayout();
}
