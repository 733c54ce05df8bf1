/*
 * Paints a tree of widgets and renderers into a draw list and keeps the result as a picture, to be
 * shown again while nothing has changed. Draw asks the picture whether it is current, has it
 * painted again if not, and then shows it. One change count shared by the canvases outdates their
 * pictures: Repaint raises it, and a picture remembers the count that it was painted at. Steps
 * that must be fresh are listed while painting and run between the parts of the kept list. Root
 * canvases not placed in the world are fitted to their view in the layout phase.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Math.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/Font.h"

// A step that a picture paints afresh each time that it is shown, at a mark among the triangles that it keeps: one of
// a widget's, or a renderer on the canvas.
struct LiveStep {
    DrawList::Mark mark;
    DrawList::Settings settings;
    Ref<Widget> widget;
    void (Widget::*step)(DrawList&) = nullptr;
    Ref<Renderer> renderer;
    Matrix toWorld;
    PaintState state;
};

// Paints one canvas's part of the tree. With a list of live steps, it leaves those out and lists them.
class CanvasPainter {
public:
    CanvasPainter(const Canvas& canvas, DrawList& list, std::vector<LiveStep>* live = nullptr)
        : m_canvas(canvas), m_list(list), m_live(live) {}

    void Paint() {
        const Transform& top = *m_canvas.GetTransform();
        // Starts with the influence of what lies above the canvas, since a nested one that paints
        // itself is not reached through its parents.
        Visit(top, StateAt(top.Parent()));
    }

    static void PaintLive(const LiveStep& live, DrawList& list) {
        if (live.widget) {
            list.SetTransform(live.toWorld);
            list.SetTint(live.state.tint);
            ((*live.widget).*live.step)(list);
        } else if (live.renderer) {
            PaintRenderer(*live.renderer, live.state, list);
        }
    }

private:
    template <class Function>
    static void ForEachEnabled(const Transform& transform, Function function) {
        Widget::ForEachOn(transform, [&](Widget& widget) {
            if (widget.IsEnabled()) {
                function(widget);
            }
        });
    }

    static PaintState StateAt(const Transform* transform) {
        PaintState state;
        if (transform) {
            // Parents first, so influences apply from the top down, in the order in which Visit
            // would meet them.
            state = StateAt(transform->Parent());
            ForEachEnabled(*transform, [&](const Widget& widget) { widget.Influence(state); });
        }
        return state;
    }

    static void PaintRenderer(Renderer& renderer, const PaintState& state, DrawList& list) {
        // The renderer writes its own positions, so the distortion is applied afterwards, and only
        // to the vertices from here on.
        const size_t first = list.Vertices().size();
        list.SetTint(state.tint);
        renderer.DrawInto(list);
        for (Vertex& vertex : list.EditVertices().subspan(first)) {
            vertex.position = state.distortion.TransformPoint(vertex.position);
        }
    }

    bool IsMine(const Transform& transform) const {
        // A nested canvas that is enabled and has its own sorting paints itself, and a disabled
        // one hides its part; both end the walk here.
        const Ref<Canvas> nested = transform.GetComponent<Canvas>();
        return !nested || nested == &m_canvas || (nested->IsEnabled() && !nested->OverridesSorting());
    }

    // Whether the step is left for later.
    bool LeavesLive(const LiveStep& live) {
        if (!m_live) {
            return false;
        }
        m_live->push_back(live);
        // The mark is taken before anything more is painted, so the steps are listed in the order
        // of their marks, as Show needs.
        m_live->back().mark = m_list.MarkNow();
        m_live->back().settings = m_list.CurrentSettings();
        return true;
    }

    // The state is a copy, so a widget's influence reaches its object and what is below, not the
    // siblings.
    void Visit(const Transform& transform, PaintState state) {
        if (!transform.GetSceneObject()->IsActive() || !IsMine(transform)) {
            return;
        }
        // This object's widgets lie at the end of one list that the whole walk shares.
        const size_t firstWidget = m_widgets.size();
        ForEachEnabled(transform, [&](Widget& widget) {
            widget.Influence(state);
            m_widgets.push_back(&widget);
        });
        const Matrix toWorld = state.distortion * transform.LocalToWorld();
        if (state.tint.a > 0 && !Widget::Collapses(toWorld)) {
            const auto runStep = [&](void (Widget::*step)(DrawList&)) {
                for (size_t i = firstWidget; i < m_widgets.size(); ++i) {
                    Widget& widget = *m_widgets[i];
                    // Each of the three steps is left live separately, at its own mark, so the
                    // children still come between them.
                    if (widget.PaintsLive() &&
                        LeavesLive({.widget = &widget, .step = step, .toWorld = toWorld, .state = state})) {
                        continue;
                    }
                    m_list.SetTransform(toWorld);
                    m_list.SetTint(state.tint);
                    (widget.*step)(m_list);
                }
            };
            runStep(&Widget::Paint);
            PaintRenderers(transform, state);
            runStep(&Widget::BeforeChildren);
            for (const Transform* child : transform.ChildList()) {
                Visit(*child, state);
            }
            runStep(&Widget::AfterChildren);
        }
        // Gives the shared list back as it was. The parent's AfterChildren step relies on this, as
        // it runs to the end of the list.
        m_widgets.resize(firstWidget);
    }

    // Nothing tells the canvas when another kind of renderer would paint something else.
    void PaintRenderers(const Transform& transform, const PaintState& state) {
        for (const Ref<Renderer>& renderer : transform.GetComponents<Renderer>()) {
            // PaintsDescendants holds for a canvas, which would otherwise draw itself from within
            // its own painting.
            if (renderer->IsEnabled() && !renderer->PaintsDescendants() &&
                !LeavesLive({.renderer = renderer, .state = state})) {
                Canvas::Repaint();
                PaintRenderer(*renderer, state, m_list);
            }
        }
    }

    const Canvas& m_canvas;
    DrawList& m_list;
    std::vector<LiveStep>* m_live;
    std::vector<Widget*> m_widgets;
};

namespace {

// What a canvas paints may lie anywhere, so it is never culled as a whole.
constexpr float BoundlessSize = 1e9f;

PerRun<std::vector<Ref<Canvas>>> s_enabled;
// How many times something that a canvas paints has changed.
PerRun<uint64_t> s_changes;
PerRun<int> s_paintings;

void FitAllToScreen() {
    for (const Ref<Canvas>& canvas : Canvas::AllActive()) {
        if (canvas) {
            canvas->FitToScreen();
        }
    }
}

const FrameHook s_fit(FramePhase::Layout, FitAllToScreen, -10);

} // namespace

// What a canvas painted when it was last drawn, and what that depended on beyond its tree.
struct Canvas::Picture {
    DrawList list{Rect(), 1};
    // Those of the list that it was painted for; none before the first painting.
    std::optional<DrawList::Settings> start;
    uint64_t changes = 0;
    int fontGeneration = 0;
    // The textures and materials that its triangles are drawn with.
    std::vector<detail::LifeHandle> uses;
    std::vector<LiveStep> live;

    bool IsCurrentFor(const DrawList::Settings& settings) const {
        // Before the first painting the start is empty and equals no settings. A texture or
        // material that has gone outdates the picture, whose batches still refer to it.
        return start == settings && changes == *s_changes && fontGeneration == Font::Generation() &&
               std::ranges::all_of(uses, &detail::LifeHandle::IsAlive);
    }

    void Paint(const Canvas& canvas, const DrawList::Settings& settings) {
        // A change made while painting, as by something that moves in time, shows in the next frame.
        changes = *s_changes;
        fontGeneration = Font::Generation();
        start = settings;
        list.Restart(settings);
        ++*s_paintings;
        live.clear();
        CanvasPainter(canvas, list, &live).Paint();
        uses.clear();
        for (const DrawList::Batch& batch : list.Batches()) {
            if (batch.state.texture) {
                uses.push_back(batch.state.texture->LifeHandle());
            }
            uses.push_back(batch.state.material->LifeHandle());
        }
    }

    void Show(DrawList& target) const {
        if (live.empty()) {
            target.Append(list);
            return;
        }
        // With steps at marks a and b, this shows the start up to a, the first step, a to b, the
        // second step, and then b to the end, which keeps the order of the tree.
        DrawList::Mark from{0, 0, 0};
        for (const LiveStep& step : live) {
            target.AppendPart(list, from, step.mark, step.settings);
            CanvasPainter::PaintLive(step, target);
            from = step.mark;
        }
        target.AppendPart(list, from, list.MarkNow(), list.CurrentSettings());
    }
};

DESCRIBE(Canvas) {
    FIELDS(m_cameraTag, m_match, m_inWorld, m_overrideSorting, m_hit);
    FIELD(m_camera).Optional();
}

Canvas::Canvas() = default;

Canvas::~Canvas() = default;

void Canvas::Repaint() {
    ++*s_changes;
}

int Canvas::Paintings() {
    return *s_paintings;
}

std::vector<Ref<Canvas>> Canvas::AllActive() {
    std::vector<Ref<Canvas>> canvases;
    std::ranges::copy_if(*s_enabled, std::back_inserter(canvases),
                         [](const Ref<Canvas>& canvas) { return canvas && canvas->IsActiveAndEnabled(); });
    // The list is in the order of enabling, which can change; sorted by id, the result does not
    // depend on it.
    std::ranges::sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->InstanceId(); });
    return canvases;
}

void Canvas::OnEnable() {
    s_enabled->push_back(this);
    Repaint();
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(*s_enabled, this);
    Repaint();
}

Ref<Canvas> Canvas::Above(const Component* component) {
    // Inactive objects count, so a canvas is found while its tree is switched off.
    return component ? component->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
}

Canvas* Canvas::Root() const {
    // Starts at the parent, as Above would find this canvas itself and the recursion would not
    // end.
    const Ref<Canvas> outer = Above(GetTransform()->Parent());
    return outer ? outer->Root() : const_cast<Canvas*>(this);
}

RectTransform* Canvas::GetRect() const {
    return &*RectTransform::Of(this);
}

Ref<Camera> Canvas::GetCamera() const {
    const Canvas& root = *Root();
    // The root's own camera goes first, then its tag. With neither, a canvas in the world takes
    // the main camera, and another becomes an overlay.
    if (root.m_camera) {
        return root.m_camera;
    }
    if (!root.m_cameraTag.empty()) {
        return Camera::WithTag(root.m_cameraTag);
    }
    return root.m_inWorld ? Camera::Main() : nullptr;
}

void Canvas::SetCamera(Ref<Camera> camera) {
    m_camera = std::move(camera);
    Repaint();
    FitToScreen();
}

void Canvas::SetMatch(std::optional<float> match) {
    m_match = match;
    FitToScreen();
}

void Canvas::SetOverridesSorting(bool overrides) {
    m_overrideSorting = overrides;
    Repaint();
}

float Canvas::ScaleFactor() const {
    const Vector2 ratio = PixelSize() / ReferenceSize;
    const std::optional<float> match = Root()->m_match;
    // For 1920 by 2160 pixels the ratios are 1 and 2: unset gives 1, a match of 1 gives 2, and 0.5
    // gives about 1.41.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

Canvas::Rank Canvas::GetRank() const {
    const Ref<Camera> camera = GetCamera();
    const int layer = SortingLayerRank().value_or(0);
    // Compared from left to right. Overlays rank above canvases with a camera, a smaller z ranks
    // higher, hence the minus, and the id settles ties.
    return {!camera, camera ? camera->Depth() : 0, layer, SortingOrder(), -GetTransform()->Position().z, InstanceId()};
}

Vector2 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

Vector2 Canvas::WorldToScreen(Vector3 worldPoint) const {
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->WorldToScreen(Vector2(worldPoint)) : Vector2(worldPoint);
}

void Canvas::FitToScreen() {
    if (m_inWorld || !IsRoot()) {
        return;
    }
    const Ref<Camera> camera = GetCamera();
    const Rect view = camera ? camera->View() : Rect::FromMinMax(Vector2(0), PixelSize());
    // The size in canvas units: 3840 by 2160 pixels at a factor of 2 give 1920 by 1080.
    const Vector2 size = PixelSize() / ScaleFactor();

    RectTransform& rect = *GetRect();
    const float parentScale = rect.Parent() ? rect.Parent()->WorldScale().y : 1;
    // Height of the view over height in units: a camera view 10 high gives 10/1080. The parent's
    // scale is divided out because it multiplies the local one.
    const Vector3 scale(view.height / size.y / parentScale);
    if (rect.LocalScale() != scale) {
        rect.SetLocalScale(scale);
    }
    rect.SetPivot(Vector2(0.5f));
    rect.SetSize(size);
    rect.SetPosition2D(view.Center());
}

Rect Canvas::Bounds() const {
    return Rect::FromCenter(Vector2(0), Vector2(BoundlessSize));
}

bool Canvas::IsDrawnBy(const Camera& camera) const {
    return Root()->m_inWorld ? Super::IsDrawnBy(camera) : GetCamera() == &camera;
}

bool Canvas::IsOverlay() const {
    return !Root()->m_inWorld && !GetCamera();
}

void Canvas::Draw(DrawList& list) {
    const bool allEnabled = std::ranges::all_of(GetComponentsInParent<Canvas>(), &Canvas::IsEnabled);
    // A disabled canvas above switches this one off, and one without its own sorting is painted by
    // the outer canvas's walk.
    if (!allEnabled || !OverridesSorting()) {
        return;
    }
    // The picture fits one set of settings, so sharing it would have this view and the main one
    // outdate each other.
    if (list.IsInInset()) {
        // As a camera's view within an image, which shows the world's canvases only now and then.
        CanvasPainter(*this, list).Paint();
        return;
    }
    if (!m_picture) {
        m_picture = std::make_unique<Picture>();
    }
    const DrawList::Settings settings = list.CurrentSettings();
    if (!m_picture->IsCurrentFor(settings)) {
        m_picture->Paint(*this, settings);
    }
    m_picture->Show(list);
}

Vector2 Canvas::PixelSize() const {
    const Ref<Camera> camera = GetCamera();
    // At least one pixel each way, as ScaleFactor is used as a divisor and would be zero for an
    // empty screen.
    return glm::max(camera ? camera->PixelRect().Size() : Vector2(Screen::Size()), Vector2(1));
}
