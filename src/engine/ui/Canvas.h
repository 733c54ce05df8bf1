#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Renderer.h"

class Camera;
class RectTransform;

// The top of an interface: it paints everything beneath it in the order of the tree, and the pointer hits in the
// reverse order. A root canvas covers the screen, scaled so that its units are the pixels of the reference screen.
// Without a camera it is painted over all cameras, in a world whose units are screen pixels; with one, it fills that
// camera's view. A canvas inside another switches its part of the tree on and off, or paints it elsewhere in the order.
class Canvas : public Renderer {
    DESCRIBED(Canvas, Renderer)

public:
    static constexpr Vector2 ReferenceSize{1920, 1080};

    Canvas();
    ~Canvas() override;

    // Higher is painted later: overlay or not, camera depth, sorting layer, order, nearness, age.
    using Rank = std::tuple<bool, float, int, int, float, int>;

    static std::vector<Ref<Canvas>> AllActive();
    // The nearest one on or above the component's object.
    static Ref<Canvas> Above(const Component* component);

    Canvas* Root() const;
    bool IsRoot() const { return Root() == this; }
    RectTransform* GetRect() const;

    // The root's; empty for an overlay.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);

    // At 0 it is as wide as the reference screen and at 1 as high. Unset, it is the smallest that holds all of it.
    std::optional<float> Match() const { return m_match; }
    void SetMatch(std::optional<float> match);
    // Screen pixels to a unit.
    float ScaleFactor() const;

    // Whether it takes its place by its own sorting layer and order, as a root does.
    bool OverridesSorting() const { return m_overrideSorting || IsRoot(); }
    void SetOverridesSorting(bool overrides);
    Rank GetRank() const;

    bool TakesHits() const { return m_hit; }
    void SetTakesHits(bool takesHits) { m_hit = takesHits; }

    Vector2 ScreenToWorld(Vector2 screenPoint) const;
    Vector2 WorldToScreen(Vector3 worldPoint) const;

    // Fits a root canvas to the screen now. It happens by itself before each frame's layout.
    void FitToScreen();

    // A canvas shows what it painted last until something that it paints changes, which must call this: a widget's
    // look, place, order or presence. Then every canvas paints its tree again when it is next drawn.
    static void Repaint();
    // How many times a canvas has painted its tree in this run.
    static int Paintings();

    Rect Bounds() const override;
    bool IsDrawnBy(const Camera& camera) const override;
    const std::string* CameraLayer() const override { return nullptr; }
    bool IsOverlay() const override;
    bool PaintsDescendants() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

private:
    struct Picture;

    Vector2 PixelSize() const;

    Ref<Camera> m_camera;
    // Finds the camera in any scene, when it is not in the same file.
    std::string m_cameraTag;
    std::optional<float> m_match;
    // Stays where its transform puts it, among the things of the world.
    bool m_inWorld = false;
    bool m_overrideSorting = false;
    bool m_hit = true;
    std::unique_ptr<Picture> m_picture;
};
