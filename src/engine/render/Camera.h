#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Signal.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

#include <string_view>
#include <vector>

class DrawList;
class RenderTarget;
class Renderer;

// Shows an upright rectangle of the world, centred on its object, whatever the depth of what lies in it.
// Viewport points run from 0 to 1 and screen points are pixels, both from the lower left. The z of either is the
// distance in front of the camera.
class Camera : public Behaviour {
    DESCRIBED(Camera, Behaviour)

public:
    enum class ClearMode { Color, Nothing };
    friend ENUM_NAMES(ClearMode, Color, Nothing)

        // Must fill `destination` (null is the screen) from the camera's picture.
        using ImageFilter = Delegate<void(RenderTarget& picture, RenderTarget* destination)>;

    static constexpr std::string_view MainTag = "MainCamera";

    // The active and enabled cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> AllActive();
    static Ref<Camera> WithTag(std::string_view tag);
    static Ref<Camera> Main() { return WithTag(MainTag); }

    // Half the height of the view, in world units.
    float Size() const { return m_size; }
    void SetSize(float size) { m_size = size; }
    // Lower ones draw first.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    ClearMode GetClearMode() const { return m_clear; }
    void SetClearMode(ClearMode mode) { m_clear = mode; }
    Color Background() const { return m_background; }
    void SetBackground(Color color) { m_background = color; }
    // Its part of the screen or target, in fractions.
    const Rect& Viewport() const { return m_viewport; }
    void SetViewport(const Rect& viewport) { m_viewport = viewport; }
    // It draws the objects on these layers, or on all when none is listed, except those on the hidden ones.
    const std::vector<std::string>& Layers() const { return m_layers; }
    void SetLayers(std::vector<std::string> layers) { m_layers = std::move(layers); }
    const std::vector<std::string>& HiddenLayers() const { return m_hiddenLayers; }
    void SetHiddenLayers(std::vector<std::string> layers) { m_hiddenLayers = std::move(layers); }
    // Directly, or through its image filter.
    bool DrawsOnScreen() const;
    // Whether its own clear covers all of the screen, so that nothing drawn before it can show.
    bool ClearsWholeScreen() const;
    bool DrawsLayer(std::string_view layer) const;
    // Null for the screen.
    const Ref<RenderTarget>& Target() const { return m_target; }
    void SetTarget(Ref<RenderTarget> target) { m_target = std::move(target); }

    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    // The part of the world that it shows.
    Rect View() const;

    Vector2 WorldToViewport(Vector2 point) const;
    Vector2 ViewportToWorld(Vector2 point) const;
    Vector2 ScreenToViewport(Vector2 point) const;
    Vector2 ViewportToScreen(Vector2 point) const;
    Vector2 WorldToScreen(Vector2 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vector2 ScreenToWorld(Vector2 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vector3 WorldToViewport(Vector3 point) const { return {WorldToViewport(Vector2(point)), point.z - WorldZ()}; }
    Vector3 ViewportToWorld(Vector3 point) const { return {ViewportToWorld(Vector2(point)), point.z + WorldZ()}; }
    Vector3 WorldToScreen(Vector3 point) const { return {WorldToScreen(Vector2(point)), point.z - WorldZ()}; }
    Vector3 ScreenToWorld(Vector3 point) const { return {ScreenToWorld(Vector2(point)), point.z + WorldZ()}; }

    // Draws now, even when it is disabled.
    void Render();
    // Paints what it sees, even when it is disabled, into a list that is being filled, as a picture of the rectangle's
    // shape would show it there: `uv` is the part of that picture. The background is not painted.
    void PaintWithin(DrawList& list, const Rect& rect, const Rect& uv, Color tint) const;
    // While one is set, the camera's picture reaches the screen only through it, by way of the target if there is one.
    void SetImageFilter(ImageFilter filter) { m_imageFilter = std::move(filter); }

    Signal<> BeforeRender;
    // A camera with a target and a listener here draws in every frame, also in those that are not drawn.
    Signal<> AfterRender;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float WorldZ() const;
    void Paint(RenderTarget& target) const;
    // Adds the renderers that it draws and that may show in the view.
    void AddPainted(const Rect& view, DrawList& list) const;

    float m_size = 5;
    float m_depth = 0;
    ClearMode m_clear = ClearMode::Color;
    Color m_background = Color::Black;
    Rect m_viewport{0, 0, 1, 1};
    std::vector<std::string> m_layers;
    std::vector<std::string> m_hiddenLayers;
    Ref<RenderTarget> m_target;
    ImageFilter m_imageFilter;
    // A picture that shows itself would never end.
    mutable bool m_isPainting = false;
};
