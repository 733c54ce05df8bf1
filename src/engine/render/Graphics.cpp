#include "engine/render/Graphics.h"

#include "engine/base/Guarded.h"
#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/GlContext.h"
#include "engine/render/internal/GlDevice.h"
#include "engine/render/internal/GlProgram.h"
#include "engine/render/internal/PaintOrder.h"
#include "engine/render/internal/ScreenChanges.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace Graphics {
namespace {

using detail::GlContext;

constexpr Rect DeviceSpace{-1, -1, 2, 2};

// The pictures that a scene just loaded draws first show what it holds; the textures that none of them drew belong to
// scenes that are gone, or to what is yet to open, and are let go.
constexpr int PicturesToSettle = 2;
// What lingers over a new scene in its first moments, as the transition that brought it in and what the scene before
// left on show under it, is let go once the scene has stood this long, unless the second half of that time drew it;
// so are the temporary targets that the scenes before drew their effects in.
constexpr double SecondsToSettle = 3;
// The picture goes to the window once everything else in the frame is done.
constexpr int AfterAllElse = 1000;

// Since when the screen has stood, and its first picture in the second half of the time to settle.
struct Settling {
    std::optional<double> since;
    std::optional<int> halfSettledAt;

    void Begin() {
        since = Time::UnscaledNow();
        halfSettledAt.reset();
    }

    // Once the screen has settled, the first picture of which what was drawn is kept; once for each beginning.
    std::optional<int> Settled() {
        if (!since) return std::nullopt;
        const double settled = Time::UnscaledNow() - *since;
        if (!halfSettledAt) {
            if (settled >= SecondsToSettle / 2) halfSettledAt = Texture::PicturesBegun();
            return std::nullopt;
        }
        if (settled < SecondsToSettle) return std::nullopt;
        const int kept = *halfSettledAt;
        since.reset();
        halfSettledAt.reset();
        return kept;
    }
};

struct State {
    std::unique_ptr<RenderTarget> screen;
    Counts counts;
    int lastDrawnFrame = -1;
    bool isDrawing = false;
    // The picture after which a newly loaded scene has drawn.
    std::optional<int> sceneLoadedAt;
    // The scene that was loaded last, and what passed over it since, such as a popup that has closed.
    Settling scene;
    Settling passing;
    // A scene that is asked for brings textures of its own, which the one that it replaces has not drawn.
    bool isSceneAskedFor = false;
    // Drawn in this frame, for the window.
    bool isToPresent = false;
    // Once the picture has been painted, the device is to let go of what the textures let go of were drawn with.
    bool isPastWorkToLetGo = false;
    // The steps of the picture that the screen holds, and the version of the screen once they were painted, while it
    // holds nothing else; and those of the frame's picture, while they are gathered.
    detail::ScreenRecord shown;
    std::optional<uint64_t> shownAs;
    detail::ScreenRecord gathering;
    bool isGathering = false;
    // How much of the screen the last picture repainted, and whether it differs from the one before at all.
    double repaintedShare = 1;
    bool hasChanged = true;
    bool repaintsChangesOffScreen = false;
};

PerRun<State> s_state;

RenderTarget& OrScreen(RenderTarget* target) {
    return target ? *target : ScreenTarget();
}

DrawList ListAcross(RenderTarget* target) {
    return DrawList(DeviceSpace, DeviceSpace.height / OrScreen(target).Height());
}

void DrawOverlays() {
    const Rect screen = Rect::FromMinMax(Vector2(0), Screen::Size());
    DrawList list(screen, screen.height / ScreenTarget().Height());
    std::vector<Renderer*> renderers;
    std::ranges::copy_if(Renderer::AllActive(), std::back_inserter(renderers), &Renderer::IsOverlay);
    detail::PaintInOrder(renderers, list);
    DebugDraw::AddScreenShapes(list);
    Draw(list, nullptr);
}

void Render(const Ref<Camera>& camera) {
    if (camera) Guarded("a camera", [&] { camera->Render(); });
}

void ReleaseWhatTheSceneLeft() {
    const std::optional<int> loadedAt = s_state->sceneLoadedAt;
    if (!loadedAt || s_state->isSceneAskedFor || Texture::PicturesBegun() < *loadedAt + PicturesToSettle) return;
    Texture::ReleaseUndrawnSince(*loadedAt + 1);
    s_state->isPastWorkToLetGo = true;
    s_state->sceneLoadedAt.reset();
}

// A level's lists are many times the size of the map's, and what they were built and sent in kept that size.
void LetGoOfListRoom() {
    DrawList::LetGoOfSpareRoom();
    detail::GlDevice::LetGoOfBuffers();
}

void ReleaseWhatLingeredOverTheScene() {
    if (const std::optional<int> kept = s_state->scene.Settled()) {
        Texture::ReleaseUndrawnSince(*kept);
        detail::GlProgram::ReleaseUnusedSince(*kept);
        RenderTarget::ReleaseTemporaries();
        LetGoOfListRoom();
        s_state->isPastWorkToLetGo = true;
    }
}

// The programs stay: the scene's own are linked already, and what passed is likely to come again.
void ReleaseWhatPassedOverTheScene() {
    if (const std::optional<int> kept = s_state->passing.Settled()) {
        Texture::ReleaseUndrawnSince(*kept);
        RenderTarget::ReleaseTemporaries();
        LetGoOfListRoom();
        s_state->isPastWorkToLetGo = true;
    }
}

// In a window, once the picture is on show: before, each of the pieces would wait behind its painting.
void LetGoOfPastWork() {
    if (std::exchange(s_state->isPastWorkToLetGo, false)) detail::GlDevice::LetGoOfPastWork();
}

bool IsScreen(const RenderTarget* target) {
    return !target || target == s_state->screen.get();
}

// The screen keeps its picture from one frame to the next where it is a texture, or a window that keeps it.
bool MayRepaintOnlyChanges() {
    if (!GlContext::HasWindow()) return s_state->repaintsChangesOffScreen;
    return !ScreenTarget().IsWindow() || GlContext::WindowKeepsItsPicture();
}

// Within the boxes alone, or everywhere.
void Paint(const detail::ScreenRecord& record, const std::optional<std::vector<detail::PixelBox>>& within) {
    RenderTarget& screen = ScreenTarget();
    const std::span<const detail::PixelBox> boxes = within ? std::span(*within) : std::span<const detail::PixelBox>();
    for (const detail::ScreenRecord::Step& step : record.Steps()) {
        if (step.list) {
            s_state->counts.drawCalls += detail::GlDevice::Draw(*step.list, screen, step.viewport, boxes);
            s_state->counts.triangles += static_cast<int>(step.list->Indices().size() / 3);
            continue;
        }
        if (!within) detail::GlDevice::Clear(screen, step.viewport, step.color);
        for (const detail::PixelBox& box : boxes) {
            detail::GlDevice::KeepWithin(box);
            detail::GlDevice::Clear(screen, step.viewport, step.color);
        }
        detail::GlDevice::KeepWithin(std::nullopt);
    }
}

// Something other than the screen is drawn into after the screen's first steps, which may be drawn from it: the
// frame paints what it has gathered, and then the rest as it comes.
void PaintWhatWasGathered() {
    s_state->isGathering = false;
    s_state->shownAs.reset();
    Paint(s_state->gathering, std::nullopt);
    s_state->gathering.Clear();
}

bool Gathers(const RenderTarget* target) {
    if (!s_state->isGathering) return false;
    if (IsScreen(target)) return true;
    if (!s_state->gathering.IsEmpty()) PaintWhatWasGathered();
    return false;
}

void BeginGathering() {
    s_state->gathering.Clear();
    s_state->isGathering = MayRepaintOnlyChanges();
    s_state->hasChanged = true;
    s_state->repaintedShare = 1;
}

// Repaints the pixels where the frame's picture differs from the one that the screen holds. Where none do, the steps
// are still sent, to no pixel, so that their textures and programs count as drawn.
void EndGathering() {
    State& state = *s_state;
    if (!std::exchange(state.isGathering, false)) {
        state.shownAs.reset();
        return;
    }
    const Vector2Int size = ScreenTarget().Size();
    std::optional<std::vector<detail::PixelBox>> changed;
    if (state.shownAs == ScreenTarget().Version()) changed = state.gathering.ChangesSince(state.shown, size);
    state.hasChanged = !changed || !changed->empty();
    if (changed) {
        int64_t area = 0;
        for (const detail::PixelBox& box : *changed)
            area += box.Area();
        state.repaintedShare = static_cast<double>(area) / (static_cast<double>(size.x) * size.y);
    }
    Paint(state.gathering, state.hasChanged ? changed : std::vector<detail::PixelBox>{detail::PixelBox{}});
    state.shownAs = ScreenTarget().Version();
    std::swap(state.shown, state.gathering);
    state.gathering.Clear();
}

void DrawScreen() {
    // A picture drawn while the window opens waits for it, and is drawn there.
    GlContext::Require();
    // Follows the window's size, which it does not do while drawing.
    ScreenTarget();
    s_state->counts = {};
    s_state->lastDrawnFrame = Time::FrameCount();
    Texture::BeginPicture();
    s_state->isDrawing = true;
    BeginGathering();
    const detail::SharedCandidates shared;
    // The screen is not touched before the textures are done, because each change of target makes the driver flush.
    const std::vector<Ref<Camera>> cameras = Camera::AllActive();
    const auto firstOnScreen = std::ranges::find_if(cameras, &Camera::DrawsOnScreen);
    std::for_each(cameras.begin(), firstOnScreen, Render);
    // Clearing colour and stencil is a pass over every pixel for a software rasteriser, needless under a full clear.
    if (firstOnScreen == cameras.end() || !(*firstOnScreen)->ClearsWholeScreen()) Clear(nullptr, Color::Black);
    std::for_each(firstOnScreen, cameras.end(), Render);
    Guarded("the overlays", DrawOverlays);
    EndGathering();
    s_state->isDrawing = false;
    ReleaseWhatTheSceneLeft();
    ReleaseWhatLingeredOverTheScene();
    ReleaseWhatPassedOverTheScene();
    Texture::EndPicture();
    if (!GlContext::HasWindow()) LetGoOfPastWork();
}

// A software rasteriser's threads paint the picture while this one goes on with the frame, which may destroy a scene
// and load the next, or read the network's answers, and first sends the device pictures decoded ahead for what comes
// next; it waited for them before, and sent those where they were first drawn.
void DrawForTheWindow() {
    DrawScreen();
    if (!GlContext::HasWindow()) return;
    detail::GlDevice::FlushWhile(&Texture::SendDecodedBand);
    // A picture that has not changed is on show already.
    s_state->isToPresent = s_state->hasChanged;
}

void PresentToTheWindow() {
    if (!std::exchange(s_state->isToPresent, false) || !GlContext::HasWindow()) return;
    detail::GlDevice::Present(ScreenTarget(), Screen::FitInto(GlContext::DrawableSize()));
    LetGoOfPastWork();
}

// The game may be waiting for a camera to have drawn, so that must happen in frames without a picture as well.
void ServeWaitingCameras() {
    if (s_state->lastDrawnFrame == Time::FrameCount()) return;
    for (const Ref<Camera>& camera : Camera::AllActive()) {
        if (!camera || camera->AfterRender.IsEmpty()) continue;
        if (camera->Target()) {
            camera->Render();
        } else {
            camera->BeforeRender();
            camera->AfterRender();
        }
    }
}

const FrameHook s_draw(FramePhase::Draw, DrawForTheWindow);
const FrameHook s_present(FramePhase::Destruction, PresentToTheWindow, AfterAllElse);
const RunHook s_watchScenes(RunStage::Begin, [] {
    Scenes::Requested().Add(Owner::Run(), [](const std::string&) { s_state->isSceneAskedFor = true; });
    Scenes::Loaded().Add(Owner::Run(), [](Scene&) {
        s_state->sceneLoadedAt = Texture::PicturesBegun();
        s_state->isSceneAskedFor = false;
        s_state->scene.Begin();
        s_state->passing = {};
    });
});
const FrameHook s_serve(FramePhase::EndOfFrame, ServeWaitingCameras, -1);

} // namespace

Bitmap CaptureScreen() {
    // A capture from inside a camera's callback takes the picture so far.
    if (s_state->isGathering && !s_state->gathering.IsEmpty()) PaintWhatWasGathered();
    if (!s_state->isDrawing) {
        detail::RunFramePhase(FramePhase::Layout);
        DrawScreen();
    }
    RenderTarget picture(Screen::Size());
    Clear(&picture, Color::Black);
    DrawList list = ListAcross(&picture);
    list.AddRect(&ScreenTarget(), DeviceSpace, WholeTarget, Color::White);
    detail::GlDevice::Draw(list, picture, WholeTarget);
    return picture.ReadPixels();
}

RenderTarget& ScreenTarget() {
    const bool hasWindow = GlContext::HasWindow();
    const Rect area = hasWindow ? Screen::FitInto(GlContext::DrawableSize()) : Rect();
    const Vector2Int size = hasWindow ? Vector2Int(area.Size()) : Screen::Size();
    // A picture that fills the window is drawn into it, which spares copying every picture for the display: for a
    // software rasteriser, that is a pass over every pixel.
    const bool intoWindow =
        GlContext::WindowHasStencil() && Vector2Int(area.Min()) == Vector2Int(0) && size == GlContext::DrawableSize();
    std::unique_ptr<RenderTarget>& screen = s_state->screen;
    if (!screen || ((screen->Size() != size || screen->IsWindow() != intoWindow) && !s_state->isDrawing))
        screen = intoWindow ? RenderTarget::Window(size) : std::make_unique<RenderTarget>(size, "screen");
    return *screen;
}

RenderTarget& CurrentScreen() {
    if (s_state->lastDrawnFrame != Time::FrameCount()) DrawScreen();
    return ScreenTarget();
}

bool HasDrawn() {
    return s_state->lastDrawnFrame >= 0;
}

void Clear(RenderTarget* target, Color color, const Rect& viewport) {
    if (Gathers(target)) return s_state->gathering.AddClear(viewport, color);
    detail::GlDevice::Clear(OrScreen(target), viewport, color);
}

void Draw(const DrawList& list, RenderTarget* target, const Rect& viewport) {
    if (Gathers(target)) return s_state->gathering.AddDraw(list, viewport);
    s_state->counts.drawCalls += detail::GlDevice::Draw(list, OrScreen(target), viewport);
    s_state->counts.triangles += static_cast<int>(list.Indices().size() / 3);
}

void Copy(const Texture& source, RenderTarget* target, const Material* material) {
    if (material) Clear(target, Color::Clear);
    DrawList list = ListAcross(target);
    list.SetMaterial(material ? material : &Material::Default(BlendMode::Opaque));
    list.AddRect(&source, DeviceSpace, WholeTarget, Color::White);
    Draw(list, target);
}

void DrawMesh(const Mesh& mesh, RenderTarget* target, const Material* material, const MaterialProperties* overrides) {
    DrawList list = ListAcross(target);
    list.SetMaterial(material, overrides);
    list.AddMesh(mesh);
    Draw(list, target);
}

void RepaintWhole() {
    s_state->shownAs.reset();
}

void RepaintOnlyChangesOffScreen(bool only) {
    s_state->repaintsChangesOffScreen = only;
    s_state->shownAs.reset();
}

double RepaintedShare() {
    return s_state->repaintedShare;
}

void ReleaseWhenSettled() {
    s_state->passing.Begin();
}

Counts FrameCounts() {
    return s_state->counts;
}

} // namespace Graphics
