#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class ClipPlayer;
class Image;
class IUserPrefs;
class Label;

// One stop of the set's map: the level's number, and whether it is done, next, or still to come.
class SLTMapProgressUIItem : public Behaviour {
    DESCRIBED(SLTMapProgressUIItem, Behaviour)

public:
    // `level` counts from 1.
    void Init(int level, bool isCurrentLevel, bool isCompleted);
    void SetCompletedState(bool isCompleted);
    void SetCurrentState();
    void SetCompleted(int level);
    // Marks it done, and ends once the mark has landed.
    Routine AnimateCompleted();

    std::string AnimCompleted = "MapProgressCompleted";

private:
    void SetNumber(int level);
    void LayOutRoad();

    Ref<SceneObject> m_currentIcon;
    Ref<SceneObject> m_notCompletedIcon;
    Ref<SceneObject> m_completedIcon;
    Ref<Image> m_mapPieceImage;
    // Of a stop still to come; those done and the next are drawn in their own colours.
    Color m_tintColor = Color(0.75F, 0.7F, 0.62F, 1);
    Ref<SceneObject> m_notCompletedDots;
    Ref<SceneObject> m_completedDots;
    std::vector<Ref<Label>> m_numberTexts;
    Ref<ClipPlayer> m_animator;
};

// The map of the current set. Each level done since the map was last shown is marked in turn, and the save file
// remembers how far it got, so that a map closed half-way goes on from there.
class SLTMapProgressView : public Behaviour {
    DESCRIBED(SLTMapProgressView, Behaviour)

public:
    // `level`: the levels done in the set. All are shown done, with nothing to animate, while the set's chest waits.
    void Init(int level, bool shouldShowAllCompleted);
    void Hide();
    Routine UpdateMapProgress(int level);

private:
    std::vector<Ref<SLTMapProgressUIItem>> m_progressItems;
    Ref<SceneObject> m_dotContainer;
    Inject<IUserPrefs> m_userPrefs;
};
