/*
 * Draws the map of a set as a row of stops and marks newly finished levels one after another. Init
 * either shows every stop done or starts UpdateMapProgress, which first resets all the stops and
 * then walks them in order, waiting for each new mark. The saved progress tells which marks have
 * been played already, and moves on by one after each.
 */
#include "meta/events/slt/SLTMapProgressView.h"

#include <cmath>

#include "core/services/IUserPrefs.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/Label.h"
#include "meta/events/slt/SLTEventManager.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(SLTMapProgressUIItem) {
    FIELDS(AnimCompleted, m_currentIcon, m_notCompletedIcon, m_completedIcon, m_mapPieceImage, m_tintColor,
           m_notCompletedDots, m_completedDots, m_numberTexts, m_animator);
}

DESCRIBE(SLTMapProgressView) {
    FIELDS(m_progressItems, m_dotContainer);
    INJECTS(m_userPrefs);
}

namespace {

constexpr double MarkSeconds = 0.75;

} // namespace

void SLTMapProgressUIItem::SetNumber(int level) {
    for (const Ref<Label>& label : m_numberTexts) {
        label->SetText(std::to_string(level));
    }
}

// The road leads on to the next stop, which a row read from the right puts on the left.
void SLTMapProgressUIItem::LayOutRoad() {
    // The absolute value makes repeated calls harmless: an x of 40 becomes -40 in a row read from
    // the right, and stays -40 the next time.
    const float side = RowLayout::IsRightToLeft() ? -1.0f : 1.0f;
    for (const Ref<SceneObject>& dots : {m_notCompletedDots, m_completedDots}) {
        const Ref<RectTransform> rect = RectTransform::Of(dots.Get());
        const Vector2 at = rect->AnchoredPosition();
        rect->SetAnchoredPosition({side * std::abs(at.x), at.y});
    }
}

void SLTMapProgressUIItem::Init(int level, bool isCurrentLevel, bool isCompleted) {
    LayOutRoad();
    SetNumber(level);
    m_currentIcon->SetActive(false);
    // A done stop starts with neither icon, so that nothing contradicts the mark while it waits
    // for its turn.
    const bool showsNotDone = !isCompleted || isCurrentLevel;
    m_notCompletedIcon->SetActive(showsNotDone);
    m_notCompletedDots->SetActive(showsNotDone);
    SetCompletedState(false);
}

// Passing false does not bring back the icon of a stop not done; Init has to have set it before.
void SLTMapProgressUIItem::SetCompletedState(bool isCompleted) {
    m_completedIcon->SetActive(isCompleted);
    m_completedDots->SetActive(isCompleted);
    if (isCompleted) m_notCompletedIcon->SetActive(false);
    m_mapPieceImage->SetColor(isCompleted ? Color::White : m_tintColor);
}

void SLTMapProgressUIItem::SetCurrentState() {
    m_currentIcon->SetActive(true);
    m_notCompletedIcon->SetActive(false);
    m_mapPieceImage->SetColor(Color::White);
}

void SLTMapProgressUIItem::SetCompleted(int level) {
    LayOutRoad();
    SetNumber(level);
    SetCompletedState(true);
    m_mapPieceImage->SetColor(Color::White);
}

Routine SLTMapProgressUIItem::AnimateCompleted() {
    SetCompletedState(true);
    m_animator->Play(AnimCompleted);
    AudioWrapper::Instance().PostEvent("ui_meta_slt_stop_done", GetSceneObject());
    // A fixed time, not the end of the clip, sets the pace from one stop to the next.
    co_await Seconds(MarkSeconds);
}

void SLTMapProgressView::Init(int level, bool shouldShowAllCompleted) {
    GetSceneObject()->SetActive(true);
    m_dotContainer->SetActive(true);
    // With the chest waiting, the saved progress is neither read nor changed.
    if (!shouldShowAllCompleted) {
        UpdateMapProgress(level).Start(this);
        return;
    }
    for (std::size_t index = 0; index < m_progressItems.size(); ++index) {
        m_progressItems[index]->SetCompleted(static_cast<int>(index) + 1);
    }
}

void SLTMapProgressView::Hide() {
    GetSceneObject()->SetActive(false);
    m_dotContainer->SetActive(false);
}

Routine SLTMapProgressView::UpdateMapProgress(int level) {
    // All the stops are reset before the first wait; otherwise later ones would keep their old
    // look while earlier marks play.
    for (std::size_t index = 0; index < m_progressItems.size(); ++index) {
        const int i = static_cast<int>(index);
        m_progressItems[index]->Init(i + 1, i == level, i < level);
    }
    for (std::size_t index = 0; index < m_progressItems.size(); ++index) {
        const int i = static_cast<int>(index);
        // Read again for each stop, because the loop moves it on. With 3 levels done and 1 saved,
        // stop 0 is shown done at once, 1 and 2 are animated and save 2 and 3, stop 3 becomes the
        // current one, and the rest stay tinted.
        const int last = m_userPrefs->GetInt(SLTEventManager::LAST_MAP_PROGRESS_KEY);
        if (i < level && i >= last) {
            co_await m_progressItems[index]->AnimateCompleted();
            // Saved only after the mark has played, so a map closed during it plays that mark
            // again.
            m_userPrefs->SetInt(SLTEventManager::LAST_MAP_PROGRESS_KEY, last + 1);
        } else if (i == level) {
            m_progressItems[index]->SetCurrentState();
        } else {
            m_progressItems[index]->SetCompletedState(i < level);
        }
    }
}
