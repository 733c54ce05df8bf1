#pragma once

#include "core/services/IUnlockableFeature.h"
#include "core/util/rules/LevelType.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "level/results/winstreak/IWinStreakManager.h"
#include "services/analytics/IWinStreakLevel.h"

class CoreProgressBase;
class ICheatManager;
class ILevelContentManager;
class IUserPrefs;
class MetaGameParameters;
class UserData;

// Raises the streak with each win and drops it with a failure, or when the app ended in the middle of a level. The
// streak follows the player's account; the rest is kept in the save file.
class WinStreakManager : public Object,
                         public IWinStreakManager,
                         public IWinStreakLevel,
                         public IUnlockableFeature,
                         public IStartable {
    DESCRIBED(WinStreakManager, Object)

public:
    enum class PlayState { None, Playing };

    static constexpr const char* CURRENT_PROGRESS_KEY = "win_streak_progress";
    static constexpr const char* PREV_PROGRESS_KEY = "prev_win_streak_progress";
    static constexpr const char* STATE_KEY = "win_streak_state";
    static constexpr const char* LAST_SHOWN_LEVEL_KEY = "last_shown_level";
    static constexpr const char* UNLOCK_POPUP_SHOWN = "win_streak_unlock_shown";

    void OnContextStart() override;

    bool Enabled() const;
    int MaxLevel() const override { return Enabled() ? LevelCount() : 0; }
    // A new player starts at 1.
    int Level() const override;
    int PreviousLevel() const override;
    bool Visible() const override;
    bool Unlocked(bool previousLevel) const override;
    bool ShowsStages() const override { return Config().WinStreakBrisa; }
    bool CountsIn(LevelType levelType) const override;

    WinStreakLevel CurrentLevelRewards() const override { return GetRewardsForLevel(Level(), false); }
    WinStreakLevel PreviousLevelRewards() const override { return GetRewardsForLevel(Level(), true); }
    WinStreakLevel GetRewardsForLevel(int level, bool previousLevel) const;
    // Unlocked or not.
    WinStreakLevel GetConfigRewardsForLevel(int level) const;

    bool Unlocked() const override { return Visible(); }
    bool UnlockPopupShown() const override;
    Observable<> ShowUnlockPopup() override;

    // On the map.
    int LastShownLevel() const;
    void SetLastShownLevel(int level);

private:
    Routine SettleUnfinishedLevel();
    void OnLevelStarted();
    void OnLevelCompleted();
    void OnLevelFailed();
    bool CountsNow() const;
    bool IsTutorialLevel(int sagaLevel) const;
    WinStreakConfig Config() const;
    int LevelCount() const { return static_cast<int>(Config().Levels.size()); }
    void SetLevel(int level);
    void SetState(PlayState state);

    Inject<UserData> m_userData;
    Inject<IUserPrefs> m_userPrefs;
    Inject<CoreProgressBase> m_progress;
    Inject<ICheatManager> m_cheatManager;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<ILevelContentManager> m_levelContentManager;
    // Of the map's screen, and of the level that was last loaded.
    // Wherever no rewards are meant.
    const WinStreakLevel m_emptyRewards{};
    LevelType m_currentLevelType = LevelType::Saga;
    std::optional<LevelType> m_loadedLevelType;
};
