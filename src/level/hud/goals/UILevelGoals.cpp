/*
 * Builds one widget for each goal type when a checkpoint starts, and keeps a tally of collected
 * items that are still flying to those widgets. A flight is announced by StartAnimateUILevelGoal
 * and settled by EndAnimateUILevelGoal, which lowers the tally and then tells the widget of that
 * type through m_landings. A rebuild throws away both widgets and tally, so neither carries over
 * between checkpoints.
 */
#include "level/hud/goals/UILevelGoals.h"

#include "config/cheats/ICheatManager.h"
#include "core/util/rules/CoreEnums.h"
#include "core/util/scene/LevelFactories.h"
#include "level/flow/goals/LevelGoalManager.h"
#include "level/hud/goals/UILevelGoal.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Camera.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <utility>

DESCRIBE(UILevelGoals) {
    FIELDS(m_contentParent, goalTemplate, m_cachedCanvas, m_particleRoot);
    STATE(m_activeVisualizations);
    INJECTS(m_sceneObjectFactory, m_cheatManager, m_levelGoalManager);
}

void UILevelGoals::OnAwake() {
    goalTemplate->GetSceneObject()->SetActive(false);
    m_contentParent->GetSceneObject()->SetActive(false);
    // Only the start of a checkpoint triggers a rebuild here, paired with the latest goal counts.
    // Later changes in the counts reach the existing widgets through the streams made in
    // SpawnWidget.
    EventManager::AsObservable<Event_OnCheckpointStarted>()
        .WithLatestFrom(m_levelGoalManager->GoalCountsObservable())
        .Subscribe(this, [this](const Event_OnCheckpointStarted&, const GoalCounts& goals) { RebuildGoals(goals); });
}

void UILevelGoals::RebuildGoals(const GoalCounts& goals) {
    for (const Ref<UILevelGoal>& widget : std::exchange(m_spawnedGoals, {})) {
        DestroyNow(widget->GetSceneObject());
    }
    // Emptied so that flights begun before the rebuild do not keep IsAnimationInProgress true.
    m_activeVisualizations.clear();

    std::vector<GoalType> types = goals.Keys();
    // Sorted by enum value, so the order of the widgets does not depend on the order of the keys.
    std::ranges::sort(types, {}, [](GoalType type) { return static_cast<unsigned>(type); });
    for (const GoalType type : types) {
        SpawnWidget(type);
    }
    m_contentParent->GetSceneObject()->SetActive(!types.empty());
    Layout::Flush();
    if (m_cheatManager->HideUI()) GetSceneObject()->SetActive(false);
}

void UILevelGoals::SpawnWidget(GoalType type) {
    const Ref<SceneObject> object =
        m_sceneObjectFactory->Create(goalTemplate->GetSceneObject(), Vector3(0), 0, m_contentParent);
    const Ref<UILevelGoal> widget = object->GetComponent<UILevelGoal>();
    object->SetName(EnumName(type));
    // Asked before the push, so the first widget gets no divider.
    widget->ShowDivider(!m_spawnedGoals.empty());
    m_spawnedGoals.push_back(widget);

    const auto counts =
        m_levelGoalManager->GoalCountsObservable().Map([type](const GoalCounts& goals) { return goals.GetOr(type); });
    const auto landings = m_landings.Filter([type](GoalType landed) { return landed == type; }).AsUnit();
    widget->Setup(type, this, counts, landings, m_particleRoot);
    // Activated only after Setup has handed over the type and the streams.
    object->SetActive(true);
}

bool UILevelGoals::IsAnimationInProgress() const {
    // Settled types stay in the tally at 0, so the values are tested rather than whether the tally
    // is empty.
    return std::ranges::any_of(m_activeVisualizations, [](const auto& inFlight) { return inFlight.second > 0; });
}

void UILevelGoals::EndAnimateUILevelGoal(GoalType type, int goalValue) {
    int* inFlight = m_activeVisualizations.Find(type);
    // A type with no entry, or a value below 1, changes nothing and tells no widget.
    if (!inFlight || goalValue < 1) return;
    *inFlight -= goalValue;
    // Emitted after the subtraction, so a listener that asks for the count sees the new one: with
    // 3 in flight and 1 landed, it reads 2.
    m_landings.Emit(type);
}

std::optional<Vector2> UILevelGoals::GetGoalWorldPos(GoalType type) const {
    const Ref<UILevelGoal> widget = GetUILevelGoalInstance(type);
    if (!widget) {
        Debug::LogError(Format("No goal of type '{0}' exists in this checkpoint", EnumName(type)));
        return std::nullopt;
    }
    const Vector2 position = widget->Icon()->GetTransform()->Position2D();
    // Without a canvas or its camera there is nothing to convert through, so the icon's position
    // is returned as it is.
    if (!m_cachedCanvas || !m_cachedCanvas->GetCamera()) return position;
    const Ref<Camera> view = m_cachedCanvas->GetCamera();
    return view->ScreenToWorld(view->WorldToScreen(position));
}

Ref<UILevelGoal> UILevelGoals::GetUILevelGoalInstance(GoalType type) const {
    const auto found = std::ranges::find(m_spawnedGoals, type, [](const auto& widget) { return widget->GoalType(); });
    return found == m_spawnedGoals.end() ? nullptr : *found;
}

bool UILevelGoals::TryGetUILevelGoal(GoalType type, Ref<UILevelGoal>& widget) const {
    widget = GetUILevelGoalInstance(type);
    return widget.IsAlive();
}
