/*
 * Binds what the episode scene needs and then, at the start, has the map's own handler build one
 * episode. The chapter and episode indices become a snippet total, which is what CreateScene
 * takes. A flag tells when that has ended.
 */
#include "tools/scenes/EpisodeRevealTestScene.h"

#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "meta/map/chapters/ChapterManager.h"
#include "meta/map/episode/TransitionEffects.h"
#include "meta/map/episode/UIEpisodeSceneHandler.h"

DESCRIBE(EpisodeRevealTestContextInstaller) {
    FIELDS(m_episodeSceneHandler, m_transitionEffects);
}
DESCRIBE(EpisodeRevealTestScene) {
    FIELDS(m_episodeSceneHandler);
    OPTIONAL_FIELDS(m_chapterIndex, m_episodeIndex);
    INJECTS(m_chapterManager);
    STATE(m_revealDone);
}

void EpisodeRevealTestContextInstaller::InstallBindings(Container& container) {
    // The scene must hold an object named UICamera with a Camera on it, as the result of the
    // search is used directly.
    container.Bind<Camera>().SelfOnly().FromMethod(
        [](Container&) -> Object* { return Scenes::Find("UICamera")->GetComponent<Camera>(); });
    // The handler already stands in the scene, so it is queued for injection rather than created
    // by the container.
    container.QueueForInject(m_episodeSceneHandler.Get());
    container.Bind<UIEpisodeSceneHandler>().SelfOnly().FromHierarchy();
    container.Bind<TransitionEffects>().OnlyAs<ITransitionEffects>().FromTemplate(m_transitionEffects.Get());
}

// The scene's own episode is the one that the amount of snippets up to it leads to.
void EpisodeRevealTestScene::OnStart() {
    Reveal().Start(this);
}

// Stops with the scene.
Routine EpisodeRevealTestScene::Reveal() {
    const int snippets = m_chapterManager->GetTotalSnippetAmountUpToCurrent(m_chapterIndex, m_episodeIndex);
    co_await m_episodeSceneHandler->CreateScene(snippets);
    // Set only after CreateScene has been awaited, so RevealDone stays false while the episode is
    // still being built.
    m_revealDone = true;
}
