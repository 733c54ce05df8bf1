#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class ChapterManager;
class Label;
class UIEpisodeSceneHandler;

// Covers the star bar with the saga's tally once there is no chest left to fill, and the last one has been celebrated.
class SagaEndPlate : public Behaviour {
    DESCRIBED(SagaEndPlate, Behaviour)

    void OnStart() override;
    void Show();

    Ref<SceneObject> m_cover;
    Ref<Label> m_stars;
    Inject<ChapterManager> m_chapterManager;
    Inject<UIEpisodeSceneHandler> m_episodeSceneHandler;
};
