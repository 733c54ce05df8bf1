/*
 * Shows and hides the parts of a goal icon according to a count and its flags. The first Setup
 * only looks up the goal's sprite and passes it to the second, which sets each part anew, so
 * nothing lingers from an earlier use.
 */
#include "level/results/GoalIconLogic.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "level/model/LevelGoalsIconConfig.h"

void GoalIconLogic::Setup(GoalType goal, int count, bool showMark, bool hatchlingsAlone) const {
    Setup(m_icon.GoalIconsConfig()->GetIcon(goal, hatchlingsAlone), count, showMark, false);
}

void GoalIconLogic::Setup(const Ref<Sprite>& sprite, int count, bool showMark, bool isWinStreakBird) const {
    const std::vector<Ref<SceneObject>>& birds = m_icon.AngeredBirds();
    // With three birds a count of 5 shows the third. At 0 no index matches, so all of them are
    // hidden.
    const int shownBirds = isWinStreakBird ? std::min<int>(count, std::ssize(birds)) : 0;
    for (int index = 0; index < std::ssize(birds); ++index) {
        birds[index]->SetActive(index + 1 == shownBirds);
    }

    m_icon.Icon()->GetSceneObject()->SetActive(!isWinStreakBird);
    m_icon.Icon()->SetSprite(sprite);
    m_icon.SetLabel(!showMark && !isWinStreakBird, ToText(count));
    // The tick and the cross may be null. Both are hidden when no mark is wanted.
    if (m_icon.Tick()) m_icon.Tick()->SetActive(showMark && count == 0);
    if (m_icon.Cross()) m_icon.Cross()->SetActive(showMark && count != 0);
}
