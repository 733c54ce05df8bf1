#pragma once

#include "engine/ui/Widget.h"

// Fades, tints or switches off everything on and beneath its object. Groups multiply.
class CanvasGroup : public Widget {
    DESCRIBED(CanvasGroup, Widget)

public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    Color Tint() const { return m_tint; }
    void SetTint(Color tint);

    // Off, the controls beneath it are disabled, but still catch the pointer.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Off, the pointer goes through to whatever lies behind.
    bool TakesHits() const { return m_hit; }
    void SetTakesHits(bool takesHits) { m_hit = takesHits; }

    // What all the groups on and above the object come to.
    static bool AllowsInteraction(const Transform& transform);
    static bool DimsControls(const Transform& transform);
    static float AlphaAt(const Transform& transform);

protected:
    void OnEnable() override { RefreshControls(); }
    void OnDisable() override { RefreshControls(); }
    void Influence(PaintState& state) const override;
    bool AdmitsHit(Vector2) const override { return m_hit; }

private:
    void RefreshControls();

    float m_alpha = 1;
    bool m_interactable = true;
    // Whether the controls that it switches off also look disabled.
    bool m_dims = true;
    bool m_hit = true;
    Color m_tint;
};
