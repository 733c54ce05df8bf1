/*
 * Spreads the points along the bar when the level starts, then moves the fill and the marker on as
 * the game state changes. RebuildGoals readies the points for the number of checkpoints and ends
 * in UpdateCheckpoint, which later state changes call directly. The three lists of looks share one
 * index, that of the checkpoint.
 */
#include "level/hud/progress/UICheckpoints.h"

#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/hud/progress/UICheckpoint.h"
#include "level/model/CoreLevel.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>

DESCRIBE(UICheckpoints) {
    FIELDS(m_progressFillBar, m_layoutGroups, m_emptyPoints, m_filledPoints, m_progressPoints);
    INJECTS(m_gameManager, m_coreLevel);
}

void UICheckpoints::OnAwake() {
    // The points are laid out once the level has begun: by then its checkpoints are all there.
    EventManager::AsObservable(SimpleEvent::LevelStarted).First().Subscribe(m_disposable, [this] { RebuildGoals(); });
    EventManager::Connect(this, &UICheckpoints::OnGameStateChanged);
    GetSceneObject()->SetActive(false);
}

void UICheckpoints::OnGameStateChanged(const Event_GameStateChanged& change) {
    using enum GameState;
    const GameState state = change.newState;
    // The old state is tested too, so the bar is refreshed on leaving the roll whatever state
    // follows.
    if (change.oldState == RollToNextCheckpoint || state == CheckpointStarted || state == PlayerTurn ||
        state == BirdAttack || state == RollToNextCheckpoint)
        UpdateCheckpoint();
}

int UICheckpoints::CheckpointCount() const {
    return static_cast<int>(m_coreLevel->CheckpointInstances().size());
}

void UICheckpoints::RebuildGoals() {
    constexpr float PointWidth = 40;
    if (!m_gameManager->ActiveLevelGoals() || !m_coreLevel) return;
    const int count = CheckpointCount();
    // Bounded by m_emptyPoints alone, so the other two lists must be at least as long.
    for (int point = 0; point < std::ssize(m_emptyPoints); ++point) {
        m_progressPoints[point]->GetComponent<UICheckpoint>()->Setup(point);
        for (const auto* look : {&m_emptyPoints, &m_filledPoints, &m_progressPoints}) {
            (*look)[point]->GetSceneObject()->SetActive(point < count);
        }
        m_filledPoints[point]->SetEnabled(false);
        m_progressPoints[point]->SetEnabled(false);
    }
    if (count > 1) {
        const float width = m_progressFillBar->GetRect()->Width();
        for (const Ref<RowLayout>& layout : m_layoutGroups) {
            // Shares out what the points leave free among the gaps: a bar of 500 with 5 points
            // gives (500 - 200) / 4 = 75. A single point has no gap, and the check above keeps it
            // from dividing by zero.
            layout->SetSpacing((width - PointWidth * static_cast<float>(count)) / static_cast<float>(count - 1));
        }
    }
    UpdateCheckpoint();
}

// A reached point stays filled; only the marker moves on.
void UICheckpoints::UpdateCheckpoint() {
    const int count = CheckpointCount();
    const Ref<Checkpoint> checkpoint = m_gameManager->CurrentCheckpoint();
    const int current = checkpoint ? checkpoint->Index() : 0;
    // Index 2 of 5 checkpoints fills 2 / 4 = 0.5, and the last one fills the whole bar.
    m_progressFillBar->SetFillAmount(count > 1 ? static_cast<float>(current) / static_cast<float>(count - 1) : 0);
    const auto shows = [this](int point) { return point >= 0 && point < std::ssize(m_emptyPoints); };
    if (current > 0 && shows(current - 1)) m_progressPoints[current - 1]->SetEnabled(false);
    // A level may have more checkpoints than there are points; beyond the last point only the fill
    // goes on.
    if (!shows(current)) return;
    m_filledPoints[current]->SetEnabled(true);
    m_progressPoints[current]->SetEnabled(true);
}
