/*
 * Paints a graphic in its own colour times a fade colour, then lets mesh effects on the same
 * object alter the new vertices. The fade is not stepped: it is worked out from the clock whenever
 * it is read, and Paint asks for further repaints until its time is over.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Mask.h"

namespace {

double Clock(bool unscaled) {
    return unscaled ? Time::UnscaledNow() : Time::Now();
}

} // namespace

DESCRIBE(Graphic) {
    FIELDS(m_color, m_hit);
    FIELD(m_material).Optional();
    METHODS(SetAlpha);
}

DESCRIBE(HitArea) {}

void Graphic::SetColor(Color color) {
    if (m_color != color) {
        m_color = color;
        Canvas::Repaint();
    }
}

void Graphic::SetMaterial(Ref<Material> material) {
    m_material = std::move(material);
    Canvas::Repaint();
}

Color Graphic::FadeColor() const {
    const auto elapsed = float(Clock(m_fade.unscaled) - m_fade.start);
    // A fade of zero seconds takes the first branch, so nothing is divided by zero.
    return elapsed >= m_fade.seconds ? m_fade.to : Color::Lerp(m_fade.from, m_fade.to, elapsed / m_fade.seconds);
}

void Graphic::CrossFadeColor(Color target, float seconds, bool unscaled) {
    // The present colour is read from the old fade before the new one replaces it, so an
    // interrupted fade goes on without a jump.
    m_fade = {FadeColor(), target, Clock(unscaled), seconds, unscaled};
    Canvas::Repaint();
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool unscaled) {
    CrossFadeColor(m_fade.to.WithAlpha(alpha), seconds, unscaled);
}

void Graphic::Paint(DrawList& list) {
    // This comes before the early return, or a fade that starts at zero alpha would stop after one
    // paint.
    if (Clock(m_fade.unscaled) - m_fade.start < m_fade.seconds) {
        Canvas::Repaint();
    }
    const Color color = GetColor() * FadeColor();
    const Ref<Mask> mask = GetComponent<Mask>();
    if (color.a <= 0 || (mask && mask->HidesGraphic())) {
        return;
    }

    // The list already holds other graphics' vertices, and effects may touch only those added from
    // here on.
    const size_t first = list.Vertices().size();
    list.SetMaterial(m_material);
    AddGeometry(list, color);
    for (Component* component : GetSceneObject()->Components()) {
        auto* effect = dynamic_cast<IMeshEffect*>(component);
        if (effect) {
            // Nothing tells the canvas when an effect would change the vertices otherwise.
            Canvas::Repaint();
        }
        if (effect && component->IsEnabled()) {
            effect->ModifyMesh(list.EditVertices().subspan(first));
        }
    }
}

bool Graphic::TakesHit(Vector2 point) const {
    return m_hit && GetRect()->LocalRect().Contains(point);
}
