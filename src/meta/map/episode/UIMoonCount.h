#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Label;
class UIEpisodeSceneHandler;

// Under the chapter's name: how many of the page's moons have brought their piece to life, of how many it holds. It
// waits for the page to be built, and counts again each time a reveal gives the map back.
class UIMoonCount : public Behaviour {
    DESCRIBED(UIMoonCount, Behaviour)

    void OnStart() override;
    void OnFrame() override;
    // False while there is no page to count.
    bool Show();

    Ref<SceneObject> m_plate;
    Ref<Label> m_count;
    Inject<UIEpisodeSceneHandler> m_episodeSceneHandler;
};
