#pragma once

#include "engine/base/Matrix.h"
#include "engine/base/Rect.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Sortable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Camera;
class DrawList;
class Material;

// A component that paints. A subclass says where it paints and adds its triangles; finding, culling and sorting are
// done for it. Draw is only called in frames that are drawn, so it must change nothing that the game can see.
class Renderer : public Sortable {
    DESCRIBED(Renderer, Sortable)

public:
    static constexpr float EmbeddedScale = 80;

    Renderer();
    ~Renderer() override;

    // Those that are active and enabled, in no particular order.
    static const std::vector<Renderer*>& AllActive();
    // Gives them another order, for those who pass over them often. `order` must hold all of them, and is swapped in.
    static void ArrangeActive(std::vector<Renderer*>& order);

    // The upright rectangle in the world that holds all that it paints.
    virtual Rect Bounds() const = 0;
    // A quick test for having nothing to paint, which spares the culling and the sorting.
    virtual bool IsBlank() const { return false; }
    // An upright rectangle in the world that it paints opaque all over, which what lies behind it need not paint. It
    // may be cut to `view`, the part of the world that is being painted with pixels `pixelSize` high.
    virtual std::optional<Rect> OpaqueBand(const Rect& view, float pixelSize) const {
        (void)view, (void)pixelSize;
        return std::nullopt;
    }
    // An upright rectangle in the world, anywhere within what it paints, that it paints opaque all over, so that the
    // upright sprites painted before it may leave it out; filtering's blur at pixels `pixelSize` high is allowed for.
    virtual std::optional<Rect> OpaqueBox(float pixelSize) const {
        (void)pixelSize;
        return std::nullopt;
    }
    // Whether any camera has it in view, drawn or not.
    bool IsVisible() const;

    // By default a camera draws the renderers on the object layers that it lists.
    virtual bool IsDrawnBy(const Camera& camera) const;
    // The object layer by which cameras choose it, or null when it chooses them in its own way.
    virtual const std::string* CameraLayer() const;
    // An overlay is painted after all cameras, in a world whose units are the screen's pixels.
    virtual bool IsOverlay() const { return false; }
    // A canvas paints the other renderers on and below its object itself, among its images, with DrawInto.
    virtual bool PaintsDescendants() const { return false; }
    // Whether it lies under such a canvas. Cameras then leave it alone, and one of its units is `EmbeddedScale` of the
    // canvas's, so that art keeps its size in pixels.
    bool IsEmbedded() const;

    // Gives the list this renderer's transform and material, and draws.
    void DrawInto(DrawList& list);

    // Null for the default one.
    const Ref<Material>& SharedMaterial() const { return m_material; }
    void SetMaterial(Ref<Material> material) { m_material = std::move(material); }
    // Replaces a shared material by a copy that belongs to this renderer.
    Material& OwnMaterial();
    // Laid over the material's values for this renderer alone.
    MaterialProperties& Overrides() { return m_overrides; }
    const MaterialProperties& Overrides() const { return m_overrides; }

protected:
    virtual void Draw(DrawList& list) = 0;
    Matrix LocalToWorld() const;
    void OnCopiedFrom(const Object& original) override;
    void OnParentChanged() override;

private:
    void OnRunningChanged(bool runs) final;

    size_t m_indexAmongActive = 0;
    Ref<Material> m_material;
    mutable std::optional<bool> m_isEmbedded;
    std::unique_ptr<Material> m_ownMaterial;
    MaterialProperties m_overrides;
};
