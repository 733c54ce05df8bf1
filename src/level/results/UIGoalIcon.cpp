#include "level/results/UIGoalIcon.h"

#include "engine/base/Format.h"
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

void UIGoalIcon::Setup(GoalType goal, int count, bool showMark) {
    Show(m_goalIconsConfig->GetIcon(goal), count, showMark);
}

void UIGoalIcon::Setup(const Ref<Sprite>& sprite, int count, bool isWinStreakBird) {
    Show(sprite, count, false);
    if (isWinStreakBird) {
        m_icon->GetSceneObject()->SetActive(false);
        SetLabel(false);
        ShowBird(std::min<int>(count, std::ssize(m_birds)) - 1);
    }
}

void UIGoalIcon::Show(const Ref<Sprite>& sprite, int count, bool showMark) {
    ShowBird(-1);
    m_icon->GetSceneObject()->SetActive(true);
    m_icon->SetSprite(sprite);
    SetLabel(!showMark, ToText(count));
    if (m_tick && m_cross) {
        m_tick->SetActive(showMark && count == 0);
        m_cross->SetActive(showMark && count != 0);
    }
}

void UIGoalIcon::ShowBird(int index) {
    for (int bird = 0; bird < std::ssize(m_birds); ++bird) {
        m_birds[bird]->SetActive(bird == index);
    }
}

void UIGoalIcon::SetLabel(bool show, const std::string& text) {
    m_label->GetSceneObject()->SetActive(show);
    m_label->SetText(text);
}
