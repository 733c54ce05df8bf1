#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "ui/popups/SceneInstaller.h"

class ChapterManager;
class TransitionEffects;
class UIEpisodeSceneHandler;

// The services of the test scene for an episode's reveal: the camera, the map's episode scene and its transitions.
class EpisodeRevealTestContextInstaller : public SceneInstaller {
    DESCRIBED(EpisodeRevealTestContextInstaller, SceneInstaller)

public:
    void InstallBindings(Container& container) override;

private:
    Ref<SceneObject> m_episodeSceneHandler;
    // A template, of which the scene gets a copy.
    Ref<TransitionEffects> m_transitionEffects;
};

// A test scene that reveals one episode of the map, as the map does when the player reaches it.
class EpisodeRevealTestScene : public Behaviour {
    DESCRIBED(EpisodeRevealTestScene, Behaviour)

public:
    bool RevealDone() const { return m_revealDone; }

private:
    void OnStart() override;
    Routine Reveal();

    // From 0.
    int m_chapterIndex = 0;
    int m_episodeIndex = 0;
    Ref<UIEpisodeSceneHandler> m_episodeSceneHandler;
    Inject<ChapterManager> m_chapterManager;
    bool m_revealDone = false;
};
