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
    EventManager::AsObservable<Event_OnCheckpointStarted>().First().Subscribe(this, &UICheckpoints::RebuildGoals);
    EventManager::Connect<Event_OnCheckpointStarted>(this, [this] { UpdateCheckpoint(); });
    GetSceneObject()->SetActive(false);
}

int UICheckpoints::CheckpointCount() const {
    return static_cast<int>(m_coreLevel->CheckpointInstances().size());
}

void UICheckpoints::RebuildGoals() {
    constexpr float PointWidth = 40;
    const int count = CheckpointCount();
    const int shown = std::min<int>(count, std::ssize(m_emptyPoints));
    for (int point = 0; point < std::ssize(m_emptyPoints); ++point) {
        m_progressPoints[point]->GetComponent<UICheckpoint>()->Setup(point);
        for (const auto* look : {&m_emptyPoints, &m_filledPoints, &m_progressPoints}) {
            (*look)[point]->GetSceneObject()->SetActive(point < count);
        }
    }
    if (shown < 2) return;
    const float width = m_progressFillBar->GetRect()->Width();
    for (const Ref<RowLayout>& layout : m_layoutGroups) {
        layout->SetSpacing((width - PointWidth * static_cast<float>(shown)) / static_cast<float>(shown - 1));
    }
}

void UICheckpoints::UpdateCheckpoint() {
    const int current = m_gameManager->CurrentCheckpoint()->Index();
    m_progressFillBar->SetFillAmount(static_cast<float>(current) /
                                     static_cast<float>(std::max(CheckpointCount() - 1, 1)));
    for (int point = 0; point < std::ssize(m_emptyPoints); ++point) {
        m_filledPoints[point]->SetEnabled(point <= current);
        m_progressPoints[point]->SetEnabled(point == current);
    }
}
