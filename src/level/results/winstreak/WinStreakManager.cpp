/*
 * Keeps a win streak between 0 and the number of configured levels, and answers what reward it is
 * worth. The start of a level stores Playing; its win or failure changes the streak and stores
 * None. If Playing is found when the app starts, the level had no end and the streak drops to 0.
 * The streak itself lives in UserData, while the play state, the previous streak and the shown
 * streak live in IUserPrefs.
 */
#include "level/results/winstreak/WinStreakManager.h"

#include "backend/profile/CoreProgressBase.h"
#include "backend/profile/UserData.h"
#include "config/cheats/ICheatManager.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/MapEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/rules/LevelDifficulty.h"
#include "engine/reflect/Describe.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/results/winstreak/WinStreakInfoPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(WinStreakManager) {
    INJECTS(m_userData, m_userPrefs, m_progress, m_cheatManager, m_metaGameParameters, m_levelContentManager);
}

void WinStreakManager::OnContextStart() {
    SettleUnfinishedLevel().Start(this);

    // The tutorial check reads the type of the screen, whereas counting a result reads the type of
    // the loaded level, so the two are tracked apart.
    const auto followScreen = [this](const auto& screen) { m_currentLevelType = screen.LevelType; };
    EventManager::Connect<Event_LevelTypeUpdated>(this, followScreen);
    EventManager::Connect<Event_UpdateMetaScreen>(this, followScreen);
    EventManager::Connect<Event_OnLevelLoaded>(
        this, [this](const Event_OnLevelLoaded& loaded) { m_loadedLevelType = loaded.levelType; });
    EventManager::Connect(SimpleEvent::LevelStarted, this, &WinStreakManager::OnLevelStarted);
    EventManager::Connect(SimpleEvent::LevelCompleted, this, &WinStreakManager::OnLevelCompleted);
    EventManager::Connect(SimpleEvent::LevelFailed, this, &WinStreakManager::OnLevelFailed);
}

Routine WinStreakManager::SettleUnfinishedLevel() {
    co_await Until([this] {
        return m_userPrefs->IsInit() && m_userData->IsInit() && m_metaGameParameters->AppConfigLoaded().Value();
    });
    // Without a config the stored Playing is left alone, so a later start that has one can still
    // settle it.
    if (!m_metaGameParameters->Data().WinStreakConfig) {
        co_return;
    }
    if (static_cast<PlayState>(m_userPrefs->GetInt(STATE_KEY)) == PlayState::Playing) {
        SetLevel(0);
        SetState(PlayState::None);
    }
    SetLastShownLevel(Level());
}

bool WinStreakManager::CountsNow() const {
    return m_loadedLevelType && CountsIn(*m_loadedLevelType) && Unlocked(false);
}

void WinStreakManager::OnLevelStarted() {
    if (CountsNow()) {
        SetState(PlayState::Playing);
    }
}

void WinStreakManager::OnLevelCompleted() {
    if (CountsNow()) {
        // A win at 2 stores 2 as previous and 3 as current. At the top level SetLevel() clamps, so
        // both end up equal.
        SetLevel(Level() + 1);
        SetState(PlayState::None);
    }
}

void WinStreakManager::OnLevelFailed() {
    if (CountsNow()) {
        SetLevel(0);
        SetLastShownLevel(0);
        SetState(PlayState::None);
    }
}

WinStreakConfig WinStreakManager::Config() const {
    return m_metaGameParameters->Data().WinStreakConfig.value_or(WinStreakConfig());
}

bool WinStreakManager::Enabled() const {
    return Config().WinStreakEnabled && !m_cheatManager->DisableWinStreak();
}

bool WinStreakManager::Visible() const {
    return Enabled() && m_progress->CurrentSagaLevel() >= Config().WinStreakUnlockLevel;
}

bool WinStreakManager::Unlocked(bool previousLevel) const {
    // `previousLevel` asks about the saga level before the current one: with unlock level 10 and
    // saga level 10, false tests 10 and true tests 9, which fails.
    const int sagaLevel = m_progress->CurrentSagaLevel() - (previousLevel ? 1 : 0);
    return Enabled() && sagaLevel >= Config().WinStreakUnlockLevel && !IsTutorialLevel(sagaLevel);
}

bool WinStreakManager::IsTutorialLevel(int sagaLevel) const {
    return m_currentLevelType != LevelType::EndGameEvent &&
           m_levelContentManager->GetLevelDifficulty(sagaLevel) == LevelDifficulty::VeryEasy;
}

bool WinStreakManager::CountsIn(LevelType levelType) const {
    const std::optional<SLTEventConfig>& slt = m_metaGameParameters->SltConfig();
    return levelType != LevelType::SLT || (slt && slt->winstreakEnabledInSLT);
}

int WinStreakManager::Level() const {
    // This getter writes: an empty entry is filled with 1 at the first read. While the feature is
    // disabled MaxLevel() is 0, so 0 comes back though the stored streak stays as it is.
    if (m_userData->GetString(CURRENT_PROGRESS_KEY).value_or("").empty()) {
        m_userData->Set(CURRENT_PROGRESS_KEY, 1);
    }
    return std::clamp(m_userData->GetInt(CURRENT_PROGRESS_KEY), 0, MaxLevel());
}

void WinStreakManager::SetLevel(int level) {
    // Has to come first, since Level() reads the value that the next line replaces. The clamp
    // there uses LevelCount(), which unlike MaxLevel() doesn't fall to 0 when the feature is
    // disabled.
    m_userPrefs->SetInt(PREV_PROGRESS_KEY, Level());
    m_userData->Set(CURRENT_PROGRESS_KEY, std::clamp(level, 0, LevelCount()));
}

int WinStreakManager::PreviousLevel() const {
    return m_userPrefs->GetInt(PREV_PROGRESS_KEY);
}

WinStreakLevel WinStreakManager::GetRewardsForLevel(int level, bool previousLevel) const {
    return Unlocked(previousLevel) ? GetConfigRewardsForLevel(level) : m_emptyRewards;
}

WinStreakLevel WinStreakManager::GetConfigRewardsForLevel(int level) const {
    // Levels count from 1 and the list from 0: with 5 entries, level 7 gives entry 4. Level 0 or
    // an empty list gives the empty rewards.
    const int reached = std::min(level, LevelCount());
    return reached < 1 ? m_emptyRewards : Config().Levels[reached - 1];
}

int WinStreakManager::LastShownLevel() const {
    return m_userPrefs->GetInt(LAST_SHOWN_LEVEL_KEY);
}

void WinStreakManager::SetLastShownLevel(int level) {
    m_userPrefs->SetInt(LAST_SHOWN_LEVEL_KEY, level);
}

void WinStreakManager::SetState(PlayState state) {
    m_userPrefs->SetInt(STATE_KEY, static_cast<int>(state));
}

bool WinStreakManager::UnlockPopupShown() const {
    return m_userPrefs->GetBool(UNLOCK_POPUP_SHOWN);
}

Observable<> WinStreakManager::ShowUnlockPopup() {
    const Ref<WinStreakInfoPopup> popup = PopupHost::Show<WinStreakInfoPopup>();
    popup->InitFTUE();
    const Observable<> closed = popup->OnCloseAsObservable().First();
    // Set on closing, not on showing: if the app ends with the popup open, it still counts as not
    // shown.
    closed.Subscribe(this, [this] { m_userPrefs->SetBool(UNLOCK_POPUP_SHOWN, true); });
    return closed;
}
