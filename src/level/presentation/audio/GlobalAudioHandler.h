#pragma once

#include <string>

#include "engine/base/Lifetime.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class IUserPrefs;
class ITeamVsTeamEventManager;
enum class GlobalState;
struct Event_OnBiomeLoaded;
struct Event_OnGlobalStateChanged;
struct Event_PlayStinger;
struct Event_PlayStoryTransition;

// Decides the music and the ambience, from the scene, the chapter, the clouds between scenes and the stingers that
// features ask for. One for the whole run.
class GlobalAudioHandler : public Object, public IStartable, public IDisposable {
    DESCRIBED(GlobalAudioHandler, Object)
public:
    static constexpr const char* CurrentChapter = "AudioChapter";

    static std::string GetSoundbankPrefixName(GlobalState state);

    void OnContextStart() override;
    void Dispose() override { m_disposables.Reset(); }

    void PlayStinger(const Event_PlayStinger& stinger) const;
    void PlayStoryTransition(const Event_PlayStoryTransition& transition);
    void PlaySceneMusicAndAmbience(bool onChapterTransition = false);
    void StopMusicAndAmbience() const;
    const std::string& SetActiveTheme();
    // The chapter whose music plays, such as "ruins".
    const std::string& GetCurrentChapter() const { return m_currentChapter; }

private:
    template <class Event, class Handler>
    void On(Handler handler);
    void OnGlobalStateChanged(const Event_OnGlobalStateChanged& change);
    void OnLoadingTransition(bool isCovering);
    void OnBiomeLoaded(const Event_OnBiomeLoaded& biome);
    void PrepareSceneTransition();
    void ReplayMusic() const;

    std::string m_currentScene = "meta";
    std::string m_nextScene = "meta";
    std::string m_previousChapter;
    std::string m_currentChapter = "ruins";
    std::string m_activeTheme;
    bool m_initRunDone = false;
    Lifetime m_disposables;

    Inject<IUserPrefs> m_userPrefs;
    Inject<ITeamVsTeamEventManager> m_teamVsTeamEventManager;
};
