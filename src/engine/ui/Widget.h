#pragma once

#include "engine/base/Color.h"
#include "engine/base/Matrix.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

class DrawList;

// What an object hands down to everything that is painted on it and beneath it.
struct PaintState {
    Color tint;
    // Applied in world space after each object's own transform; it moves nothing but the picture.
    Matrix distortion;
};

// The base of the components that take part in an interface's layout, painting or hit test. A subclass that overrides
// OnEnable calls this one.
class Widget : public Behaviour {
    DESCRIBED(Widget, Behaviour)

public:
    // Throws when the object has a plain transform.
    RectTransform* GetRect() const;

    // Has UpdateLayout called before the next frame is drawn.
    void InvalidateLayout();

    // Whether a transform takes the whole plane to one point, as a parent that is scaled to nothing does, so that
    // nothing painted through it shows.
    static bool Collapses(const Matrix& toWorld);

    template <class Function>
    static void ForEachOn(const Transform& transform, Function function) {
        const SceneObject* object = transform.GetSceneObject();
        for (size_t i = 0; object && i < object->Components().size(); ++i) {
            if (object->ComponentTypes()[i]->IsA(TypeOf<Widget>())) {
                function(static_cast<Widget&>(*object->Components()[i]));
            }
        }
    }

protected:
    void OnEnable() override { InvalidateLayout(); }

    virtual void UpdateLayout() {}
    virtual void OnResized() {}
    // A direct child changed its size, or was shown or hidden.
    virtual void OnChildRectChanged() {}

    // Whether what it paints may change in any frame without a word to its canvas, as a camera's view does. Its canvas
    // then paints it afresh each time, between the triangles around it that it keeps.
    virtual bool PaintsLive() const { return false; }
    // Each of these runs for all of an object's enabled widgets before the next does.
    virtual void Influence(PaintState& /*state*/) const {}
    virtual void Paint(DrawList& /*list*/) {}
    virtual void BeforeChildren(DrawList& /*list*/) {}
    virtual void AfterChildren(DrawList& /*list*/) {}

    // Points are in the object's own space. A point that is not admitted hits nothing on or beneath the object.
    virtual bool AdmitsHit(Vector2 /*point*/) const { return true; }
    virtual bool TakesHit(Vector2 /*point*/) const { return false; }

private:
    friend class RectTransform;
    friend class CanvasPainter;
    friend class HitSearch;
    friend class Layout;

    // A widget that comes, goes or moves changes what its canvas shows.
    void OnRunningChanged(bool runs) override;
    void OnTransformChanged() override;

    bool m_awaitsLayout = false;
    bool m_watchesTransform = false;
    // Whether its transform collapsed, when it last moved.
    bool m_isCollapsed = false;
};
