/*
 * Turns events from the bus into states and posted events on the audio wrapper. Scene changes set
 * m_currentScene and m_nextScene; the loading clouds then choose the theme and either prepare the
 * transition or start the music of the current scene. The chapter comes from the user's
 * preferences or from a loaded biome and names the music, the ambience and the bank. Stingers and
 * story transitions work on top of this state, and ReplayMusic leads back from a stinger to the
 * theme.
 */
#include "level/presentation/audio/GlobalAudioHandler.h"

#include "backend/operations/ITeamVsTeamEventManager.h"
#include "backend/responses/TeamVsTeamEventResponse.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/SceneEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "ui/audio/AudioWrapper.h"

namespace {

constexpr const char* LevelScene = "game";
constexpr const char* MapScene = "meta";
constexpr int KeyFlightFadeMilliseconds = 100;

IAudioWrapper& Audio() {
    return AudioWrapper::Instance();
}

} // namespace

DESCRIBE(GlobalAudioHandler) {
    STATE(m_currentScene, m_currentChapter, m_activeTheme);
    INJECTS(m_userPrefs, m_teamVsTeamEventManager);
}

std::string GlobalAudioHandler::GetSoundbankPrefixName(GlobalState state) {
    switch (state) {
        case GlobalState::None: return "none";
        case GlobalState::Meta: return MapScene;
        case GlobalState::Core: return LevelScene;
    }
    // Reached only by a value outside the enum.
    throw std::out_of_range("state");
}

template <class Event, class Handler>
void GlobalAudioHandler::On(Handler handler) {
    // The subscription belongs to m_disposables, so Dispose ends it before the captured `this` can
    // go stale.
    EventManager::AsObservable<Event>().Subscribe(m_disposables, std::move(handler));
}

void GlobalAudioHandler::OnContextStart() {
    On<Event_OnGlobalStateChanged>([this](const Event_OnGlobalStateChanged& change) { OnGlobalStateChanged(change); });
    // A true Open flag arrives as isCovering and leads to the preparing branch, a false one to the
    // music.
    On<Event_LoadingTransition>([this](const Event_LoadingTransition& clouds) { OnLoadingTransition(clouds.Open); });
    On<Event_OnTransitionStarted>([this](const Event_OnTransitionStarted& transition) {
        m_currentScene = GetSoundbankPrefixName(transition.fromState);
        m_nextScene = GetSoundbankPrefixName(transition.toState);
    });
    On<Event_PlayStinger>([this](const Event_PlayStinger& stinger) { PlayStinger(stinger); });
    On<Event_ReplayMusic>([this] { ReplayMusic(); });
    On<Event_PlayStoryTransition>([this](const Event_PlayStoryTransition& story) { PlayStoryTransition(story); });
    On<Event_StopMusicAndAmbience>([this] { StopMusicAndAmbience(); });
    On<Event_OnBiomeLoaded>([this](const Event_OnBiomeLoaded& biome) { OnBiomeLoaded(biome); });
    On<Event_SeasonalEventComplete>([this] { PlayStinger({"", "meta_reward_celebration", true, true, 0}); });
    // The field's initial "ruins" serves as the default when no chapter has been saved.
    m_currentChapter = m_userPrefs->GetString(CurrentChapter, m_currentChapter);
}

void GlobalAudioHandler::OnGlobalStateChanged(const Event_OnGlobalStateChanged& change) {
    // None is no scene to play for, so the names of the last real one stay.
    if (change.newState == GlobalState::None) return;
    const bool isInLevel = change.newState == GlobalState::Core;
    m_currentScene = isInLevel ? LevelScene : MapScene;
    // Assumes that the next move leads to the other scene. A transition event overrides this, for
    // instance when one level follows another and both names are "game".
    m_nextScene = isInLevel ? MapScene : LevelScene;
}

const std::string& GlobalAudioHandler::SetActiveTheme() {
    m_activeTheme = m_currentChapter;
    const auto event = m_teamVsTeamEventManager->GetCurrentEvent();
    // The event's skin replaces the chapter only if the event is current, unlocked and has a skin.
    // A skin "frost" gives the theme "event_frost", which is later posted as "mus_event_frost".
    if (event && m_teamVsTeamEventManager->IsEventUnlocked(event) && event->EventSkinConfiguration) {
        m_activeTheme = "event_" + event->EventSkinConfiguration->skin;
        Audio().LoadBank(m_activeTheme);
    }
    return m_activeTheme;
}

void GlobalAudioHandler::OnLoadingTransition(bool isCovering) {
    // Comes first because both branches build event names from the theme.
    SetActiveTheme();
    if (isCovering) return PrepareSceneTransition();
    Audio().PostEvent("ui_gen_transition_level_out");
    PlaySceneMusicAndAmbience();
}

void GlobalAudioHandler::PrepareSceneTransition() {
    Audio().SetState("GameState", "transition");
    // The exchange returns the old flag, so the first covering of a run posts no transition music
    // and the later ones do.
    if (std::exchange(m_initRunDone, true)) Audio().PostEvent("mus_transition_" + m_activeTheme);
    if (KeyValueStore::GetInt(AudioWrapper::MUTE_SFX_KEY) == 0) Audio().PostEvent("ui_gen_transition_level_in");
    // Moving between two scenes of the same name lets their sounds run on.
    if (m_currentScene != m_nextScene) Audio().PostEvent("util_stop_allSceneSounds");
}

void GlobalAudioHandler::PlaySceneMusicAndAmbience(bool onChapterTransition) {
    // A chapter transition happens within a running scene, so the game and level states keep their
    // values.
    if (!onChapterTransition) {
        Audio().SetState("GameState", "None");
        Audio().SetState("LevelState", m_currentScene == LevelScene ? "level_start" : "None");
    }
    // Compares with the chapter of the previous call and remembers the new one in the same step,
    // so the state is set and the preference written only on a change.
    if (std::exchange(m_previousChapter, m_currentChapter) != m_currentChapter) {
        Audio().SetState("Chapter", m_currentChapter);
        m_userPrefs->SetString(CurrentChapter, m_currentChapter);
    }
    Audio().SetState("Scene", m_currentScene);
    // Also undoes the "stinger" track that PlayStinger may have left.
    Audio().SetState("Track", "theme");
    // There is no theme before the first clouds.
    Audio().PostEvent("mus_" + (m_activeTheme.empty() ? m_currentChapter : m_activeTheme));
    Audio().PostEvent("amb_" + m_currentChapter);
}

void GlobalAudioHandler::OnBiomeLoaded(const Event_OnBiomeLoaded& biome) {
    if (biome.BiomeID.empty()) return Debug::LogError("Biome is missing music string");
    // With nothing saved, the first biome to load becomes the chapter, but this alone starts no
    // music.
    if (!m_userPrefs->HasString(CurrentChapter)) {
        m_currentChapter = biome.BiomeID;
        m_userPrefs->SetString(CurrentChapter, m_currentChapter);
    }
    // Otherwise a loaded biome leaves a saved chapter as it is, so the bank below follows
    // m_currentChapter and not always the biome.
    if (biome.OnChapterTransition) {
        m_currentChapter = biome.BiomeID;
        PlaySceneMusicAndAmbience(true);
    }
    const std::string bank = "chapter_" + m_currentChapter;
    if (!Audio().IsBankLoaded(bank)) Audio().LoadBank(bank);
}

void GlobalAudioHandler::PlayStinger(const Event_PlayStinger& stinger) const {
    // A trigger type replaces the level state in the names and leaves the mixer states alone:
    // "chest" posts "trigger_chest" and "ui_chest".
    if (stinger.TriggerType) {
        if (stinger.PlayMusic) Audio().PostEvent("trigger_" + *stinger.TriggerType);
        if (stinger.PlaySound) Audio().PostEvent("ui_" + *stinger.TriggerType, {}, stinger.SoundDelay);
        return;
    }
    if (stinger.PlayMusic) {
        Audio().SetState("Track", "stinger");
        Audio().SetState("LevelState", stinger.LevelState);
    }
    // A level state "win" is posted as "ui_game_win" in a level and as "ui_win" elsewhere.
    const std::string prefix = m_currentScene == LevelScene ? "ui_game_" : "ui_";
    if (stinger.PlaySound) Audio().PostEvent(prefix + stinger.LevelState, {}, stinger.SoundDelay);
}

// Only sets states and posts no event, so music that has been stopped does not start again here.
void GlobalAudioHandler::ReplayMusic() const {
    Audio().SetState("Track", "theme");
    Audio().SetState("Scene", m_currentScene);
    Audio().SetState("LevelState", "None");
}

void GlobalAudioHandler::PlayStoryTransition(const Event_PlayStoryTransition& transition) {
    if (transition.SetState) Audio().SetState("Popup", "progression");
    // Takes the chapter and not the active theme, so an event's skin has no effect on this music.
    if (transition.PlayMusic) Audio().PostEvent("mus_transition_" + m_currentChapter);
    if (transition.PlaySound) Audio().PostEvent("ui_meta_progress_story_" + transition.TransitionType + "_transition");
    if (transition.StopEarlierSounds) {
        // Both parts of the key's flight are faded out over 100 milliseconds, since either may be
        // sounding.
        Audio().StopPlayingEvent("ui_meta_progress_moon_key_fly", {}, KeyFlightFadeMilliseconds);
        Audio().StopPlayingEvent("ui_meta_progress_moon_key_fly_end", {}, KeyFlightFadeMilliseconds);
    }
    if (transition.PlayMusicAndAmbience) PlaySceneMusicAndAmbience(true);
}

void GlobalAudioHandler::StopMusicAndAmbience() const {
    Audio().PostEvent("util_mus_stop_allThemesAndAmbience");
}
