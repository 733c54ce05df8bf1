/*
 * Limits what children draw, by a mask made from the graphic's geometry or by a rectangular clip.
 * BeforeChildren opens one of the two and AfterChildren must close the same one.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

DESCRIBE(Mask) {
    FIELDS(m_showGraphic);
}

void Mask::SetShowsGraphic(bool shows) {
    m_showGraphic = shows;
    Canvas::Repaint();
}

void Mask::BeforeChildren(DrawList& list) {
    const Ref<Graphic> shape = GetComponent<Graphic>();
    // Remembered so that the closing call matches even if the graphic changes in between. A hit
    // area adds no geometry, so it cannot serve as a shape.
    m_isShaped = shape && shape->IsEnabled() && !shape.As<HitArea>();
    if (!m_isShaped) {
        list.PushClip(GetRect()->LocalRect());
        return;
    }

    // The shape must hold while the group around it fades.
    const Color tint = list.Tint();
    list.SetTint(Color::White);
    list.SetMaterial(nullptr);
    list.BeginMask();
    shape->AddGeometry(list, Color::White);
    list.EndMask();
    list.SetTint(tint);
}

void Mask::AfterChildren(DrawList& list) {
    if (m_isShaped) {
        list.PopMask();
    } else {
        list.PopClip();
    }
}

bool Mask::AdmitsHit(Vector2 point) const {
    return GetRect()->LocalRect().Contains(point);
}
