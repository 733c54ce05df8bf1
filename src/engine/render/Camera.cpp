#include "engine/render/Camera.h"

#include "engine/base/Math.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/internal/PaintOrder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace {

PerRun<std::vector<Ref<Camera>>> s_cameras;
// The memory of the last cameras' lists of candidates, for the next ones. One camera may paint within another's
// picture, which may find the shared candidates again, so each keeps copies.
PerRun<std::vector<std::vector<detail::PaintCandidate>>> s_spareRenderers;
// Whether the last camera draws each of the candidates' layers.
PerRun<std::vector<char>> s_spareLayerAnswers;

} // namespace

DESCRIBE(Camera) {
    FIELDS(m_size, m_depth, m_clear, m_background, m_viewport, m_layers, m_hiddenLayers);
}

std::vector<Ref<Camera>> Camera::AllActive() {
    std::erase(*s_cameras, nullptr);
    std::vector<Ref<Camera>> cameras = *s_cameras;
    // Pictures in textures are made before the screen shows them.
    const auto key = [](const Camera* camera) {
        return std::tuple(camera->DrawsOnScreen(), camera->m_depth, camera->InstanceId());
    };
    std::sort(cameras.begin(), cameras.end(), [&](const Camera* a, const Camera* b) { return key(a) < key(b); });
    return cameras;
}

Ref<Camera> Camera::WithTag(std::string_view tag) {
    for (const Ref<Camera>& camera : *s_cameras) {
        if (camera && camera->GetSceneObject()->Tag() == tag) return camera;
    }
    return nullptr;
}

bool Camera::DrawsOnScreen() const {
    return !m_target || m_imageFilter;
}

bool Camera::ClearsWholeScreen() const {
    const bool coversAll = m_viewport.x <= 0 && m_viewport.y <= 0 && m_viewport.x + m_viewport.width >= 1 &&
                           m_viewport.y + m_viewport.height >= 1;
    return !m_target && !m_imageFilter && m_clear == ClearMode::Color && m_size > 0 && coversAll;
}

bool Camera::DrawsLayer(std::string_view layer) const {
    const auto isIn = [&](const std::vector<std::string>& layers) {
        return std::find(layers.begin(), layers.end(), layer) != layers.end();
    };
    return (m_layers.empty() || isIn(m_layers)) && !isIn(m_hiddenLayers);
}

Rect Camera::PixelRect() const {
    const Vector2 whole(m_target ? m_target->Size() : Screen::Size());
    const Rect shown = m_viewport.Intersection({0, 0, 1, 1});
    return Rect::FromMinMax(shown.Min() * whole, shown.Max() * whole);
}

int Camera::PixelWidth() const {
    return Math::RoundToInt(PixelRect().width);
}

int Camera::PixelHeight() const {
    return Math::RoundToInt(PixelRect().height);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Rect Camera::View() const {
    return Rect::FromCenter(Vector2(GetTransform()->Position()), Vector2(Aspect(), 1) * (2 * m_size));
}

Vector2 Camera::WorldToViewport(Vector2 point) const {
    const Rect view = View();
    return (point - view.Min()) / view.Size();
}

Vector2 Camera::ViewportToWorld(Vector2 point) const {
    return View().PointAt(point);
}

Vector2 Camera::ScreenToViewport(Vector2 point) const {
    const Rect pixels = PixelRect();
    return (point - pixels.Min()) / pixels.Size();
}

Vector2 Camera::ViewportToScreen(Vector2 point) const {
    return PixelRect().PointAt(point);
}

void Camera::Render() {
    // What listens or filters may change what the next camera sees.
    if (!BeforeRender.IsEmpty()) detail::SharedCandidates::Forget();
    BeforeRender();
    if (const ImageFilter filter = m_imageFilter) {
        const auto temporary = m_target ? nullptr : RenderTarget::Temporary(Graphics::ScreenTarget().Size());
        RenderTarget& picture = m_target ? *m_target : *temporary;
        Graphics::Clear(&picture, Color::Clear);
        Paint(picture);
        filter(picture, nullptr);
    } else {
        Paint(m_target ? *m_target : Graphics::ScreenTarget());
    }
    AfterRender();
    if (m_imageFilter || !AfterRender.IsEmpty()) detail::SharedCandidates::Forget();
}

void Camera::OnEnable() {
    s_cameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*s_cameras, this);
}

float Camera::WorldZ() const {
    return GetTransform()->Position().z;
}

void Camera::PaintWithin(DrawList& list, const Rect& rect, const Rect& uv, Color tint) const {
    if (m_size <= 0 || rect.height <= 0 || m_isPainting || !list.Sees(rect)) return;
    const Rect whole =
        Rect::FromCenter(Vector2(GetTransform()->Position()), Vector2(rect.width / rect.height, 1) * (2 * m_size));
    const Rect view = Rect::FromMinMax(whole.PointAt(uv.Min()), whole.PointAt(uv.Max()));
    if (view.width <= 0 || view.height <= 0) return;
    list.BeginInset(view, rect, tint);
    AddPainted(view, list);
    list.EndInset();
}

void Camera::AddPainted(const Rect& view, DrawList& list) const {
    m_isPainting = true;
    std::vector<detail::PaintCandidate> renderers;
    if (!s_spareRenderers->empty()) {
        renderers = std::move(s_spareRenderers->back());
        s_spareRenderers->pop_back();
        renderers.clear();
    }
    std::vector<char> drawsLayer = std::exchange(*s_spareLayerAnswers, {});
    drawsLayer.clear();
    const std::vector<detail::PaintCandidate>& candidates = detail::SharedCandidates::Get();
    for (const std::string* layer : detail::SharedCandidates::Layers())
        drawsLayer.push_back(DrawsLayer(*layer));
    for (const detail::PaintCandidate& candidate : candidates) {
        if (!candidate.bounds.Overlaps(view)) continue;
        const bool isDrawn = candidate.layer == detail::PaintCandidate::ChoosesCameras
                                 ? candidate.renderer->IsDrawnBy(*this)
                                 : drawsLayer[size_t(candidate.layer)];
        if (isDrawn) renderers.push_back(candidate);
    }
    *s_spareLayerAnswers = std::move(drawsLayer);
    // They come in painting order.
    detail::PaintAsOrderedUncovered(renderers, view, list);
    s_spareRenderers->push_back(std::move(renderers));
    m_isPainting = false;
}

void Camera::Paint(RenderTarget& target) const {
    if (m_size <= 0 || PixelWidth() <= 0 || PixelHeight() <= 0 || m_isPainting) return;
    const Rect view = View();
    DrawList list(view, view.height / (target.Height() * m_viewport.height));
    AddPainted(view, list);
    if (Main() == this) DebugDraw::AddWorldShapes(list);

    if (m_clear == ClearMode::Color) Graphics::Clear(&target, m_background, m_viewport);
    Graphics::Draw(list, &target, m_viewport);
}
