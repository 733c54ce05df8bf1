#pragma once

#include "config/parameters/VideoAdChestConfig.h"
#include "engine/async/Observable.h"
#include "engine/base/DateTime.h"
#include "engine/inject/Inject.h"

class ClientOperationManager;
class IUserPrefs;
class LifeManager;

// Decides whether the end of a level brings a video-ad chest. Wins and losses each have a saved streak of level ends
// without an offer, a cooldown on the server's clock, and a random sequence that a restart does not roll again.
class VideoAdChestManagerBase : public Object {
    DESCRIBED(VideoAdChestManagerBase, Object)

public:
    bool InCooldown() const { return CooldownEnd() > Now(); }
    DateTime CooldownEnd() const;
    void SetCooldown(int minutes);
    bool GetRandomBool(float probability);
    // The saved state of the random sequence; empty before the first draw.
    std::string RandomState() const;

protected:
    VideoAdChestManagerBase(const std::string& prefix, const char* streakKey);

    int Streak() const;
    // An offer ends the streak and starts a cooldown of at least the minimum and less than the limit. Gives `offered`.
    bool Conclude(bool offered, int minMinutes, int minutesLimit);

private:
    DateTime Now() const;

    const std::string m_randomSeedKey;
    const std::string m_cooldownStartKey;
    const std::string m_cooldownDurationKey;
    const char* m_streakKey;
    Inject<IUserPrefs> m_userPrefs;
    Inject<ClientOperationManager> m_clientOperations;
};

class WinVideoAdChestManager : public VideoAdChestManagerBase {
    DESCRIBED(WinVideoAdChestManager, VideoAdChestManagerBase)

public:
    static constexpr const char* PREFIX = "win_video_ad";
    static constexpr const char* WIN_COUNT_KEY = "win_video_ad_win_streak";

    WinVideoAdChestManager() : VideoAdChestManagerBase(PREFIX, WIN_COUNT_KEY) {}

    // Ticks for each win that earns an offer.
    Observable<> Start(const std::optional<WinVideoAdChestParameters>& parameters);
    bool CheckForVideoAdChest(const WinVideoAdChestParameters& parameters);
    int CurrentWins() const { return Streak(); }
};

class LoseVideoAdChestManager : public VideoAdChestManagerBase {
    DESCRIBED(LoseVideoAdChestManager, VideoAdChestManagerBase)

public:
    static constexpr const char* PREFIX = "lose_video_ad";
    static constexpr const char* LOSE_COUNT_KEY = "lose_video_ad_lose_streak";

    LoseVideoAdChestManager() : VideoAdChestManagerBase(PREFIX, LOSE_COUNT_KEY) {}

    // Ticks for each loss that earns an offer.
    Observable<> Start(const std::optional<LoseVideoAdChestParameters>& parameters);
    bool CheckForVideoAdChest(const LoseVideoAdChestParameters& parameters);
    int CurrentLoses() const { return Streak(); }

private:
    Inject<LifeManager> m_lifeManager;
};
