#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"

class Image;
class LocalizedRichText;
class Transform;

// A stage of a single-player event's screen, locked until the player gets that far. Its unlock swells its label away
// and then lifts the lock and its shade.
class SinglePlayerEventStage : public SceneBehaviour {
    DESCRIBED(SinglePlayerEventStage, SceneBehaviour)

public:
    void SetLockedState(bool locked);
    // Where what the stage hands out sets off from.
    Ref<Transform> GetStartingPosition() const { return m_startingPosition; }
    // Plays the move from locked to unlocked, over `duration` seconds.
    void Unlock(float duration);

private:
    Routine FadeLabel(float seconds);
    Routine FadeImage(Ref<Image> image, float seconds);

    Ref<SceneObject> m_unlockedContainer;
    Ref<SceneObject> m_lockedContainer;
    Ref<Transform> m_startingPosition;
    Ref<Image> m_lockedOverlay;
    Ref<Image> m_lockImage;
    Ref<LocalizedRichText> m_stageLabel;
};
