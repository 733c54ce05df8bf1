/*
 * Darkens the screen around the tutorial's cut-outs and fades that dimming in and out. On waking,
 * the element hands the mask controller's mask to its image, which asks it for the cut-outs
 * whenever it builds its geometry. Both fades first end the one before through CancelFade, so one
 * tween handle and one fading-out flag describe the current state. A mask item scales itself up
 * and back on its own, apart from the fades.
 */
#include "tutorial/TutorialOverlayElement.h"

#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMaskController.h"
#include "ui/layout/ScreenFitting.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <set>

DESCRIBE(TutorialOverlayImage) {}
// The alpha member is not among the fields, since OnAwake takes it from the image.
DESCRIBE(TutorialOverlayElement) {
    FIELDS(imageOverlay);
    OPTIONAL_FIELDS(m_smoothFade);
    INJECTS(tutorialManager);
}
DESCRIBE(TutorialMaskItem) {
    OPTIONAL_FIELDS(m_tweenDuration, m_scale);
}

// The rectangle cut into a grid along the holes' edges; the cells that no hole covers are painted.
void TutorialOverlayImage::AddGeometry(DrawList& list, Color color) {
    const Rect whole = GetRect()->LocalRect();
    std::vector<Rect> holes;
    if (m_mask) {
        for (const Rect& screen : m_mask->CutoutScreenRects()) {
            // Converting to local space can swap the corners along an axis, so the smaller and
            // larger coordinates are sorted out again before the rectangle is made.
            const Vector2 min = GetRect()->ScreenToLocal(screen.Min());
            const Vector2 max = GetRect()->ScreenToLocal(screen.Max());
            holes.push_back(Rect::FromMinMax(glm::min(min, max), glm::max(min, max)));
        }
    }
    if (holes.empty()) {
        list.AddRect(nullptr, whole, {0, 0, 1, 1}, color);
        return;
    }
    // A set sorts the grid lines and drops duplicates, so no column or row has zero size. With a
    // width of 0 to 100 and a hole from 20 to 50, the columns run 0, 20, 50, 100.
    std::set<float> xs{whole.XMin(), whole.XMax()};
    std::set<float> ys{whole.YMin(), whole.YMax()};
    for (const Rect& hole : holes) {
        // Clamping keeps the cells inside the rectangle: a hole from -10 to 30 adds lines at 0 and
        // 30.
        xs.insert(std::clamp(hole.XMin(), whole.XMin(), whole.XMax()));
        xs.insert(std::clamp(hole.XMax(), whole.XMin(), whole.XMax()));
        ys.insert(std::clamp(hole.YMin(), whole.YMin(), whole.YMax()));
        ys.insert(std::clamp(hole.YMax(), whole.YMin(), whole.YMax()));
    }
    const std::vector<float> columns(xs.begin(), xs.end());
    const std::vector<float> rows(ys.begin(), ys.end());
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            const Rect cell = Rect::FromMinMax({columns[column], rows[row]}, {columns[column + 1], rows[row + 1]});
            // Testing the centre is enough, because the grid has lines along the holes' edges and
            // a cell thus lies wholly inside or wholly outside a hole. A cell is painted at most
            // once, so overlapping holes do no harm and the translucent colour never doubles up.
            const bool covered =
                std::ranges::any_of(holes, [&](const Rect& hole) { return hole.Contains(cell.Center()); });
            if (!covered) list.AddRect(nullptr, cell, {0, 0, 1, 1}, color);
        }
    }
}

void TutorialOverlayElement::OnAwake() {
    // The image's own opacity becomes the level FadeIn returns to, in place of the default 0.6.
    alpha = imageOverlay->Alpha();
    if (const Ref<TutorialMaskController> mask = tutorialManager->MaskController()) {
        mask->RegisterOverlayElement(this);
        imageOverlay->SetMask(mask);
    }
}

// Within a safe area the dimming still reaches the edges of the screen.
void TutorialOverlayElement::OnStart() {
    if (const Ref<SafeAreaAdjust> safeArea = GetComponentInParent<SafeAreaAdjust>()) {
        // Negating the insets undoes them: (0, 40) and (0, -60) become (0, -40) and (0, 60).
        RectTransform::Of(this)->SetOffsets(-safeArea->GetRect()->OffsetMin(), -safeArea->GetRect()->OffsetMax());
    }
}

void TutorialOverlayElement::CancelFade() {
    if (m_currentTweenId.IsRunning()) m_currentTweenId.Cancel(true);
    m_currentTweenId = {};
    m_fadingOut = false;
}

void TutorialOverlayElement::FadeIn() {
    CancelFade();
    // A finished fade-out leaves the image disabled, so it must be enabled before its alpha can be
    // seen to rise.
    imageOverlay->SetEnabled(true);
    if (!m_smoothFade) return;
    m_currentTweenId = Tween::Alpha(imageOverlay, alpha, 0.1f).Ease(Ease::Sinusoidal::InOut).RealTime();
}

void TutorialOverlayElement::FadeOut() {
    CancelFade();
    if (!m_smoothFade) {
        imageOverlay->SetEnabled(false);
        return;
    }
    m_fadingOut = true;
    m_currentTweenId = Tween::Alpha(imageOverlay, 0.f, 0.1f)
                           .Ease(Ease::Sinusoidal::InOut)
                           .RealTime()
                           .OnComplete([image = imageOverlay] {
                               if (image) image->SetEnabled(false);
                           });
}

bool TutorialOverlayElement::IsFaded() const {
    // The image stays enabled until a fade-out completes, so this and IsFadingOut can both be
    // true.
    return imageOverlay->IsEnabled();
}

void TutorialMaskItem::Animate() {
    // The handle is kept so that OnDestroy can cancel the tween, whose callback uses this item.
    m_tweenId = Tween::Scale(this, m_scale, m_tweenDuration).PingPong().OnComplete([this] { m_tweenId = {}; });
}
