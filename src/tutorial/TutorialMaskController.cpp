/*
 * Shows what a tutorial step points at by one of two means: a cut-out instantiated on the mask
 * canvas, or raising the thing's own renderer to a sorting layer for highlights. Public calls with
 * a definition or a group end in SetDataInternal and RemoveInternal, which keep one entry per
 * target name. An entry holds what is needed to undo it: the cut-out's id, or the layers and order
 * recorded before the lift. The cut-outs have a map of their own by id, and the canvas is on only
 * while that map has entries and nothing covers the tutorial. The overlay fades in with a
 * highlight and out when the last is removed with fading on.
 */
#include "tutorial/TutorialMaskController.h"

#include <algorithm>
#include <string_view>

#include "level/birds/Bird.h"
#include "level/hud/LevelUI.h"
#include "level/model/components/RendererComponent.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/joints/ConnectionPointController.h"
#include "tutorial/TutorialOverlayElement.h"

#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(TutorialMaskController) {
    FIELDS(maskElementTemplate, canvas, rootTransform);
    OPTIONAL_FIELDS(maskCamera);
    INJECTS(m_camera, m_ui);
    STATE(m_idCounter, m_covered);
}

namespace {

constexpr const char* LiftedSortingLayer = "Tutorial1";
constexpr const char* LiftedLayer = "UI";

} // namespace

// Only an overlay element registered before this runs is given the interface camera here. Without
// a LevelUI both canvases keep the cameras they have.
void TutorialMaskController::OnStart() {
    if (!m_ui) return;
    const Ref<Camera> camera = m_ui->UICam();
    if (canvas) canvas->SetCamera(camera);
    if (m_overlayElement) {
        if (const Ref<::Canvas> overlay = m_overlayElement->GetComponent<::Canvas>()) overlay->SetCamera(camera);
    }
}

void TutorialMaskController::SetData(ITutorialHighlightDefinition& definition) {
    SetDataInternal(definition.GetTargetElement(), definition.GetOffset(), definition.GetSize(),
                    definition.IsAnimating());
}

// Only the element's name and type count for the removal; offset and size are not read.
void TutorialMaskController::Remove(ITutorialHighlightDefinition& definition) {
    RemoveInternal(definition.GetTargetElement());
}

// The item's Target must be set before this call, because SetLifted finds the renderer through it.
// The old layers and order are recorded before anything is raised. Under a cover the record is
// still made but the lift waits for SetCovered(false).
void TutorialMaskController::Lift(HighlightedItem& item, Renderer& renderer, int raise) {
    item.PreviousSortingLayer = renderer.SortingLayerId();
    item.PreviousOrderInSortingLayer = renderer.SortingOrder();
    item.PreviousLayer = renderer.GetSceneObject()->Layer();
    item.Raise = raise;
    if (!m_covered) SetLifted(item, true);
}

namespace {

// Must agree with the switch in SetDataInternal: a kind listed as true there calls Lift and keeps
// a MaskItemId of -1, the others store a cut-out's id. A kind on the wrong side would have
// RemoveInternal look for cut-out -1, or restore layers that were never recorded.
bool IsLiftedKind(TutorialTargetElementType type) {
    switch (type) {
        case TutorialTargetElementType::Aimline:
        case TutorialTargetElementType::Block:
        case TutorialTargetElementType::CurrentBird:
        case TutorialTargetElementType::NextBird: return true;
        case TutorialTargetElementType::UIElement:
        case TutorialTargetElementType::TutorialReference: return false;
    }
    return false;
}

} // namespace

// What a lifted highlight raises: the aim line, the block's picture or the bird's.
Ref<Renderer> TutorialMaskController::LiftedRenderer(HighlightedItem& item) {
    // The renderer is looked up afresh at each call, not kept in the item, so a target that has
    // gone gives null and SetLifted leaves it alone.
    const Ref<SceneObject> object = item.Target.GetSceneObject();
    if (!object) return nullptr;
    switch (item.Target.Type) {
        case TutorialTargetElementType::Aimline: return object->GetComponent<LineRenderer>();
        case TutorialTargetElementType::Block: {
            const Ref<RendererComponent> view = object->GetComponent<RendererComponent>();
            return view ? Ref<Renderer>(view->SpriteRenderer()) : nullptr;
        }
        case TutorialTargetElementType::CurrentBird:
        case TutorialTargetElementType::NextBird: {
            const Ref<Bird> bird = object->GetComponent<Bird>();
            return bird ? bird->GetRenderer() : nullptr;
        }
        case TutorialTargetElementType::UIElement:
        case TutorialTargetElementType::TutorialReference: return nullptr;
    }
    return nullptr;
}

// Raises a lifted highlight above the dimming, or puts it back where it was drawn before.
void TutorialMaskController::SetLifted(HighlightedItem& item, bool lifted) {
    const Ref<Renderer> renderer = LiftedRenderer(item);
    if (!renderer) return;
    if (lifted) {
        renderer->SetSortingLayer(LiftedSortingLayer);
        // Counted from the recorded order, not the present one, so lifting twice does not add up:
        // a bird recorded at 5 with a raise of 10 is drawn at 15 each time, and goes back to 5.
        renderer->SetSortingOrder(item.PreviousOrderInSortingLayer + item.Raise);
        renderer->GetSceneObject()->SetLayer(LiftedLayer);
    } else {
        renderer->SetSortingLayerId(item.PreviousSortingLayer);
        renderer->SetSortingOrder(item.PreviousOrderInSortingLayer);
        renderer->GetSceneObject()->SetLayer(item.PreviousLayer);
    }
    // A block's connection points are drawn apart from its picture and have to move with it. Their
    // own sorting layer is not recorded: they go back to BlockForeground, and to the scene layer
    // recorded for the block.
    if (item.Target.Type != TutorialTargetElementType::Block) return;
    const Ref<BlockComponent> block = item.Target.GetSceneObject()->GetComponent<BlockComponent>();
    if (const Ref<ConnectionPointController> hinges = block ? block->ConnectionPointController() : nullptr) {
        hinges->SetSortingLayer(SortingLayers::IdOf(lifted ? LiftedSortingLayer : "BlockForeground"));
        hinges->SetSceneObjectLayer(lifted ? std::string(LiftedLayer) : item.PreviousLayer);
    }
}

// A popup over the tutorial covers all of it: the cut-outs close, so that the dimming is even beneath the popup, and
// what was lifted above the dimming goes back among the rest, until the popup has gone.
void TutorialMaskController::SetCovered(bool covered) {
    if (m_covered == covered) return;
    // Set before UpdateCanvas, which reads it. The cut-outs and entries themselves are kept, so
    // uncovering needs no new search for targets.
    m_covered = covered;
    for (auto& [name, item] : m_highlightElements) {
        if (IsLiftedKind(item.Target.Type)) SetLifted(item, !covered);
    }
    UpdateCanvas();
}

void TutorialMaskController::SetDataInternal(const TutorialTargetElement& element, Vector2 offset, Vector2 size,
                                             bool animate, bool) {
    // A name highlighted again lets go of what it held first, or its cut-out would stay for good and a lifted bird's
    // raised layers would become the ones to go back to.
    if (const auto stored = m_highlightElements.find(element.Name); stored != m_highlightElements.end())
        RemoveInternal(stored->second.Target, false);
    // HasTarget stays false on each path that breaks out early below, and that alone decides
    // whether the item is stored.
    HighlightedItem item;
    item.Offset = offset;
    item.Size = size;
    item.Animate = animate;
    TutorialTargetElement target = element;
    switch (target.Type) {
        case TutorialTargetElementType::UIElement: {
            const Ref<SceneObject> found = target.GetSceneObject();
            const Ref<RectTransform> rect = found ? RectTransform::Of(found.Get()) : nullptr;
            if (!rect) break;
            item.Target = target;
            item.HasTarget = true;
            item.TargetRectTransform = rect;
            item.MaskItemId = SetData(item).Id;
            break;
        }
        case TutorialTargetElementType::TutorialReference: {
            const Ref<SceneObject> found = target.GetSceneObject();
            if (!found) break;
            item.Target = target;
            item.HasTarget = true;
            // A reference may be an interface element or a thing in the world. With a
            // RectTransform its own screen rectangle is used; without one, its projected position
            // and the size from the definition.
            if (const Ref<RectTransform> rect = RectTransform::Of(found.Get())) {
                item.TargetRectTransform = rect;
                item.MaskItemId = SetData(item).Id;
            } else {
                item.Transform = found->GetTransform();
                item.MaskItemId = SetDataWorldSpace(item).Id;
            }
            break;
        }
        case TutorialTargetElementType::Aimline: {
            const Ref<SceneObject> found = target.GetSceneObject();
            const Ref<LineRenderer> line = found ? found->GetComponent<LineRenderer>() : nullptr;
            if (!line) break;
            item.Target = target;
            item.HasTarget = true;
            Lift(item, *line, 0);
            break;
        }
        case TutorialTargetElementType::Block: {
            const Ref<SceneObject> found = target.GetSceneObject();
            const Ref<RendererComponent> view = found ? found->GetComponent<RendererComponent>() : nullptr;
            const Ref<SpriteRenderer> sprite = view ? view->SpriteRenderer() : nullptr;
            if (!sprite) break;
            item.Target = target;
            item.HasTarget = true;
            Lift(item, *sprite, 0);
            break;
        }
        case TutorialTargetElementType::CurrentBird:
        case TutorialTargetElementType::NextBird: {
            const Ref<SceneObject> found = target.GetSceneObject();
            const Ref<Bird> bird = found ? found->GetComponent<Bird>() : nullptr;
            const Ref<Renderer> renderer = bird ? bird->GetRenderer() : nullptr;
            if (!renderer) {
                Log::Error("Could not find TutorialTargetElementType: " + target.Name);
                break;
            }
            item.Target = target;
            item.HasTarget = true;
            // The raise of 10 keeps the bird's own order as the base, where aim lines and blocks
            // are lifted with no raise.
            Lift(item, *renderer, 10);
            break;
        }
    }
    if (!item.HasTarget) {
        // An earlier highlight of this name was let go above without a fade. If it was the last
        // one and the target is not found now, the dimming would otherwise stay up with nothing
        // highlighted.
        if (m_highlightElements.empty() && m_overlayElement && m_overlayElement->IsFaded()) m_overlayElement->FadeOut();
        return;
    }
    m_highlightElements.insert_or_assign(target.Name, std::move(item));
    // A fade-in is started only when the overlay is not up or is on its way out, so adding a
    // second highlight does not start it again.
    if (m_overlayElement && (!m_overlayElement->IsFaded() || m_overlayElement->IsFadingOut()))
        m_overlayElement->FadeIn();
    // MakeCutout switches the canvas on even under a popup; this switches it off again if the
    // tutorial is covered.
    UpdateCanvas();
}

TutorialMaskController::MaskItem TutorialMaskController::MakeCutout(bool animate, Rect screenRect) {
    // A canvas that is off does not know where it is on the screen.
    if (canvas) canvas->SetEnabled(true);
    if (maskCamera) maskCamera->SetEnabled(true);
    const Ref<SceneObject> cutout = Instantiate(maskElementTemplate.Get(), rootTransform.Get());
    if (animate) {
        if (const Ref<TutorialMaskItem> pulse = cutout->GetComponent<TutorialMaskItem>()) pulse->Animate();
    }
    const Ref<RectTransform> root = rootTransform.As<RectTransform>();
    const Ref<RectTransform> rect = RectTransform::Of(cutout.Get());
    // In the mask canvas's units, from its lower left corner.
    const Vector2 min = root->ScreenToLocal(screenRect.Min());
    const Vector2 max = root->ScreenToLocal(screenRect.Max());
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(max - min);
    // The anchor is the root's lower left corner and the pivot the cut-out's centre, so the root's
    // minimum is taken off. With a root starting at (-960, -540) and corners at (-100, -50) and
    // (100, 50), the size is (200, 100) and the position (960, 540).
    rect->SetAnchoredPosition((min + max) * 0.5f - root->LocalRect().Min());
    // Ids only count up and are not used again after a removal, so an old id cannot hit a newer
    // cut-out.
    MaskItem item{m_idCounter++, cutout, rect};
    m_activeHighlightElements.emplace(item.Id, item);
    return item;
}

// Over an element of the interface, larger by the offset.
TutorialMaskController::MaskItem TutorialMaskController::SetData(HighlightedItem& item) {
    const Rect screen = item.TargetRectTransform->ScreenRect();
    // It grows about its centre: an element 100 by 50 pixels with an offset of (0.2, 0) gets a
    // cut-out of 120 by 50, ten pixels more on the left and on the right.
    return MakeCutout(item.Animate, Rect::FromCenter(screen.Center(), screen.Size() * (Vector2(1, 1) + item.Offset)));
}

// Over a thing of the world, of the size in screen pixels, larger by the offset.
TutorialMaskController::MaskItem TutorialMaskController::SetDataWorldSpace(HighlightedItem& item) {
    // The position is measured once, when the cut-out is made. Highlighting the same name again
    // measures it anew.
    const Vector2 centre = GetScreenPositionForWorldSpaceObject(*item.Transform);
    return MakeCutout(item.Animate, Rect::FromCenter(centre, item.Size * (Vector2(1, 1) + item.Offset)));
}

Vector2 TutorialMaskController::GetScreenPositionForWorldSpaceObject(const ::Transform& target) const {
    return m_camera->WorldToScreen(Vector2(target.Position()));
}

void TutorialMaskController::UpdateCanvas() {
    // Counts cut-outs, not highlights: while only birds, aim lines or blocks are lifted, the mask
    // canvas stays off.
    const bool any = !m_activeHighlightElements.empty() && !m_covered;
    if (canvas) canvas->SetEnabled(any);
    if (maskCamera) maskCamera->SetEnabled(any);
}

void TutorialMaskController::RemoveInternal(TutorialTargetElement element, bool fade) {
    const auto found = m_highlightElements.find(element.Name);
    // A name that is not highlighted is passed over, so removing twice does no harm and starts no
    // second fade.
    if (found == m_highlightElements.end()) return;
    HighlightedItem& item = found->second;
    if (IsLiftedKind(element.Type)) {
        SetLifted(item, false);
    } else {
        Remove(item.MaskItemId);
    }
    // Erased last, since item refers into this entry. The fade below then sees whether any
    // highlight is left.
    m_highlightElements.erase(found);
    if (fade && m_highlightElements.empty() && m_overlayElement) m_overlayElement->FadeOut();
}

void TutorialMaskController::Remove(int id) {
    const auto found = m_activeHighlightElements.find(id);
    if (found != m_activeHighlightElements.end()) {
        if (found->second.SceneObject) Destroy(found->second.SceneObject.Get());
        m_activeHighlightElements.erase(found);
    } else {
        Log::Error("Trying to remove highlight that does not exist");
    }
    UpdateCanvas();
}

namespace {

// The group's members as elements of their own, named after the group and their place in it.
std::vector<TutorialTargetElement> MemberElements(TutorialTargetGroup& group) {
    std::vector<TutorialTargetElement> elements;
    const auto& members = group.GetGroup();
    if (!members) return elements;
    for (std::size_t index = 0; index < members->size(); ++index) {
        TutorialTargetElement element;
        // A group "Wall" of three gives "Wall0", "Wall1" and "Wall2". RemoveGroup relies on this
        // form, so the two must change together.
        element.Name = group.Name + std::to_string(index);
        element.Type = group.Type;
        // An empty place still uses up its number, so the names of the members after it do not
        // shift.
        if (const Ref<SceneObject>& member = (*members)[index])
            element.SetTargetElementOverride(member->GetTransform());
        elements.push_back(std::move(element));
    }
    return elements;
}

} // namespace

void TutorialMaskController::SetGroupData(ITutorialHighlightGroupDefinition& definition) {
    for (const TutorialTargetElement& element : MemberElements(definition.GetTargetGroup()))
        SetDataInternal(element, definition.GetOffset(), definition.GetSize(), false);
}

// Takes away what the group showed, by the names it was shown under: blocks broken since then are no longer members,
// and looking the members up again would leave their highlights, and the dimming, on the screen for good.
void TutorialMaskController::RemoveGroup(ITutorialHighlightGroupDefinition& definition) {
    const TutorialTargetGroup& group = definition.GetTargetGroup();
    std::vector<TutorialTargetElement> shown;
    for (const auto& [name, item] : m_highlightElements) {
        // The length check matters because all_of is true for an empty range: without it, a single
        // highlight named just like the group would count as a member. For "Wall", "Wall12" passes
        // and "WallTop" does not.
        if (item.Target.Type != group.Type || name.size() <= group.Name.size() || !name.starts_with(group.Name))
            continue;
        const std::string_view place = std::string_view(name).substr(group.Name.size());
        if (std::ranges::all_of(place, [](char digit) { return digit >= '0' && digit <= '9'; }))
            shown.push_back(item.Target);
    }
    // The matches are gathered first, as RemoveInternal erases from the map that the loop above
    // walks through.
    for (const TutorialTargetElement& element : shown)
        RemoveInternal(element);
}

void TutorialMaskController::CheckHighlightsOnGameStateChange() {
    if (m_highlightElements.empty()) return;
    // SetDataInternal erases and inserts entries by name, so the loop works on copies and not on
    // the live map.
    std::vector<HighlightedItem> snapshot;
    for (const auto& [name, item] : m_highlightElements)
        snapshot.push_back(item);
    for (HighlightedItem& item : snapshot) {
        const TutorialTargetElementType type = item.Target.Type;
        if (type != TutorialTargetElementType::NextBird && type != TutorialTargetElementType::CurrentBird) continue;
        // Makes the copy look for its bird again. The old bird is put back through the entry still
        // in the map, before the new one is lifted.
        item.Target.ClearCache();
        SetDataInternal(item.Target, item.Offset, item.Size, false);
    }
}

std::vector<Rect> TutorialMaskController::CutoutScreenRects() const {
    std::vector<Rect> rects;
    // With the canvas off, as under a popup, no cut-out is to be seen and the list is empty.
    if (canvas && !canvas->IsEnabled()) return rects;
    for (const auto& [id, item] : m_activeHighlightElements) {
        if (item.RectTransform) rects.push_back(item.RectTransform->ScreenRect());
    }
    return rects;
}
