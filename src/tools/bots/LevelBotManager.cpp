/*
 * Decides whether the bot plays, which level it loads and how fast it runs, mostly in answer to
 * scene loads. Initialize subscribes to scenes and configuration changes, and builds the level
 * list once both the configuration and the level content have loaded. Entering the map turns the
 * bot off, entering a level turns it on, and both set up the banner. Walking the list moves
 * m_listIndex through m_levelList, and the first and the next level alike are loaded through
 * LoadLevelAtIndex.
 */
#include "tools/bots/LevelBotManager.h"

#include "content/downloads/AssetDownloadCache.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/SceneEvents.h"
#include "core/services/CoreManagerBase.h"
#include "core/util/rules/LevelType.h"
#include "core/util/runtime/TimeManager.h"
#include "level/model/content/ILevelContentManager.h"
#include "tools/bots/LevelBotDataManager.h"
#include "tools/bots/LevelBotPopups.h"
#include "ui/popups/PopupHost.h"

#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cctype>
#include <utility>

DESCRIBE(DummyLevelBotManager) {}
DESCRIBE(LevelBotManager) {
    INJECTS(m_dataManager, m_assetDownloadCache, m_coreManager, m_levelContent);
    STATE(m_isActive, m_currentLevel, m_currentTimeScale, m_levelList, m_listIndex);
}

float DummyLevelBotManager::CurrentTimeScale() const {
    // With no bot there is no bot speed, so the engine's current scale is the answer.
    return Time::Scale();
}

Observable<> DummyLevelBotManager::ActiveStatusChanged() const {
    // A stream that neither emits nor completes lets callers subscribe without asking which
    // manager they have.
    return Streams::Never<Unit>();
}

namespace {

// Scene names are compared exactly; a scene with another name leaves the bot's state and banner as
// they are.
constexpr const char* MapScene = "PaddockMeta";
constexpr const char* LevelScene = "CoreLevelLoader";

// Lower case, without ".json", as a configured name may be written.
std::string Plain(std::string name) {
    // The search starts again after each erase, so "Pond.json.json" ends up as "pond". The 5 is
    // the length of ".json".
    for (std::size_t at = name.find(".json"); at != std::string::npos; at = name.find(".json"))
        name.erase(at, 5);
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

} // namespace

void LevelBotManager::Initialize() {
    // Leaving here means no subscriptions and an empty list, so switching the bot on later has no
    // effect until Initialize runs again.
    if (!m_dataManager->BotInUse()) return;
    m_currentTimeScale = m_dataManager->TimeScale();
    if (const Ref<LevelBotConfig> config = m_dataManager->SkerryConfig()) {
        // The waits are nested because CreateLevelList needs both sides: the configured names and
        // the content to look them up in. Without a configuration object the list stays empty.
        config->AppConfigLoaded()
            .WhereTrue()
            .Subscribe(this,
                       [this] {
                           m_levelContent->LevelsLoaded()
                               .WhereTrue()
                               .Subscribe(this,
                                          [this] {
                                              m_levelList = CreateLevelList();
                                              // The map may already be open when the list arrives,
                                              // so its setup runs again to show the right mode and
                                              // start the list.
                                              OnConfigChanged();
                                          })
                               .AddTo(m_disposables);
                       })
            .AddTo(m_disposables);
    }
    EventManager::AsObservable<Event_OnSceneLoaded>()
        .Subscribe(this, [this](const Event_OnSceneLoaded& loaded) { OnSceneLoaded(loaded.sceneName); })
        .AddTo(m_disposables);
    EventManager::AsObservable(SimpleEvent::LevelBotConfigChanged)
        .Subscribe(this, [this] { OnConfigChanged(); })
        .AddTo(m_disposables);
}

void LevelBotManager::Dispose() {
    m_disposables.Dispose();
    m_statusChanged.Complete();
}

int LevelBotManager::Moves() const {
    return m_dataManager->Moves();
}

bool LevelBotManager::BotInUse() const {
    return m_dataManager->BotInUse();
}

bool LevelBotManager::UseCustomMoveCount() const {
    return m_dataManager->UseCustomMoveCount();
}

bool LevelBotManager::UseLevelListToPlay() const {
    // An enabled but empty list counts as no list, and the bot then falls back to single-level
    // play.
    return m_dataManager->BotInUse() && m_dataManager->UseLevelListToPlay() && !m_levelList.empty();
}

// The first source that yields a level is the list: names, else numbers, else the range.
std::vector<int> LevelBotManager::CreateLevelList() {
    std::vector<int> levels;
    if (const auto names = m_dataManager->LevelNames(); names.Enabled) {
        const std::vector<std::string>& content = m_levelContent->Levels();
        for (const std::string& name : names.Levels) {
            // Both sides are compared in plain form, so "Pond_12.json" finds "pond_12". The first
            // match in the content wins, and the order and duplicates of the configured names are
            // kept.
            const auto found =
                std::ranges::find_if(content, [&](const std::string& level) { return Plain(level) == Plain(name); });
            if (found == content.end() || found->empty()) {
                m_namesNotFound.push_back(name);
                continue;
            }
            // A level that exists but has a number below 1 is left out without being listed among
            // the names not found.
            if (const int number = m_levelContent->GetLevelNumber(*found); number >= 1) levels.push_back(number);
        }
        if (!levels.empty()) return levels;
    }
    if (const auto numbers = m_dataManager->LevelNumbers(); numbers.Enabled) {
        // Numbers are taken as configured, duplicates included, with no check against the content:
        // 5, 5, 9 plays level 5 twice.
        levels.insert(levels.end(), numbers.Levels.begin(), numbers.Levels.end());
        if (!levels.empty()) return levels;
    }
    // Both ends belong to the range: 3 to 5 gives 3, 4, 5. A reversed range gives an empty list.
    if (const auto range = m_dataManager->LevelRange(); range.Enabled && range.First <= range.Last) {
        for (int level = range.First; level <= range.Last; ++level)
            levels.push_back(level);
    }
    return levels;
}

void LevelBotManager::OnConfigChanged() {
    OnSceneLoaded(Scenes::Active().Name());
}

void LevelBotManager::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == MapScene)
        SetupMeta();
    else if (sceneName == LevelScene)
        SetupIngame();
}

Ref<LevelBotPopup> LevelBotManager::ShowPopup() {
    // The result can be null, so callers test it before use; m_popup then becomes null too.
    m_popup = PopupHost::GetOpenedPopup<LevelBotPopup>(true);
    return m_popup;
}

void LevelBotManager::SetupMeta() {
    m_isActive = false;
    if (const Ref<LevelBotPopup> popup = ShowPopup()) {
        popup->Setup(m_dataManager->BotType());
        popup->SetupMeta(UseLevelListToPlay() ? BotPlayMode::LevelList : BotPlayMode::SingleLevel,
                         m_dataManager->BotType());
    }
    if (!m_namesNotFound.empty()) {
        if (const Ref<LevelListPopup> list = PopupHost::Show<LevelListPopup>())
            list->ShowOmittedLevels(m_namesNotFound);
        // Cleared so that the next visit to the map does not show the same names again.
        m_namesNotFound.clear();
    }
    // A bot that walks its list starts it by itself, once the map has settled.
    if (UseLevelListToPlay() && !std::exchange(m_listStarted, true))
        After(this, Seconds(3), [this] { LoadFirstLevelFromList(); });
}

void LevelBotManager::SetupIngame() {
    // Set before the banner is filled, because SetupIngame reads it to choose the play or pause
    // icon. SetupIngame also writes a playing or paused text, which the last call below replaces
    // with standby.
    m_isActive = true;
    if (const Ref<LevelBotPopup> popup = ShowPopup()) {
        popup->Setup(m_dataManager->BotType());
        popup->SetupIngame(m_dataManager->BotType());
        popup->SetStateText(BotState::Standby);
    }
}

void LevelBotManager::CycleTimeScale() {
    // From 1 the clicks give 2, 3, 4, 5 and then 1 again. A fractional speed keeps its fraction
    // until it would pass the maximum: 3.5, 4.5, then 1.
    float next = m_currentTimeScale + 1;
    if (next > MAX_TIMESCALE) next = 1;
    m_currentTimeScale = next;
    Lumo::TimeManager::SetTimeScale(Lumo::TimeManager::TimeScaleType::Gameplay, next);
    // Stored as well, because LoadLevelAtIndex reads the speed back from the data manager for the
    // next level.
    m_dataManager->SetTimeScale(next);
}

void LevelBotManager::SetStartStop() {
    // The flag flips before the event goes out, so that listeners asking IsActive get the new
    // state.
    m_isActive = !m_isActive;
    m_statusChanged.Emit();
}

bool LevelBotManager::AddExtraMoves(int& extraMoves) {
    // Filled in even when the answer is false, so the caller must go by the return value and not
    // by the number.
    extraMoves = m_dataManager->ExtraMoves();
    if (!m_dataManager->BotInUse() || !m_isActive || !m_dataManager->UseAutomaticExtraMoves()) return false;
    EventManager::Send(SimpleEvent::LevelBotExtraMovesAdded);
    return true;
}

void LevelBotManager::LoadFirstLevelFromList() {
    m_listIndex = 0;
    LoadLevelAtIndex();
}

bool LevelBotManager::LoadNextLevelFromList() {
    ++m_listIndex;
    // With three levels the index goes 0, 1, 2; the next call reaches 3, resets it to 0 and
    // returns false without loading anything.
    if (m_listIndex >= static_cast<int>(m_levelList.size())) {
        m_listIndex = 0;
        return false;
    }
    LoadLevelAtIndex();
    return true;
}

// Downloads of later chapters must not stop the bot for the player's consent.
void LevelBotManager::LoadLevelAtIndex() {
    // Also covers an empty list, where index 0 is already past the end.
    if (m_listIndex < 0 || m_listIndex >= static_cast<int>(m_levelList.size())) return;
    m_currentLevel = m_levelList[static_cast<std::size_t>(m_listIndex)];
    m_currentTimeScale = m_dataManager->TimeScale();
    m_assetDownloadCache->SetDownloadConsent(true);
    m_coreManager->LoadLevel(m_currentLevel, LevelType::Saga);
}
