/*
 * Both Setup overloads pass the widget itself to a short-lived GoalIconLogic, which works on it
 * through IGoalIcon.
 */
#include "level/results/UIGoalIcon.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "level/model/LevelGoalsIconConfig.h"

DESCRIBE(UIGoalIcon) {
    FIELDS(m_icon, m_label);
    INJECTS(m_goalIconsConfig);
    OPTIONAL_FIELDS(m_tick, m_cross, m_birds);
}

void UIGoalIcon::Setup(GoalType goal, int count, bool showMark, bool hatchlingsAlone) {
    GoalIconLogic(*this).Setup(goal, count, showMark, hatchlingsAlone);
}

void UIGoalIcon::Setup(const Ref<Sprite>& sprite, int count, bool isWinStreakBird) {
    GoalIconLogic(*this).Setup(sprite, count, false, isWinStreakBird);
}

// The text is set even while the label is being hidden, so a call without text still replaces the
// old one.
void UIGoalIcon::SetLabel(bool show, const std::string& text) {
    m_label->GetSceneObject()->SetActive(show);
    m_label->SetText(text);
}
