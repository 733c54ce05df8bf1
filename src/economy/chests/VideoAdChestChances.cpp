/*
 * Decides at the end of a level whether a video-ad chest is offered, and saves the streak, the
 * cooldown and the random state for the next decision. A level event passes through a filter that
 * looks at the cooldown first, then at the streak, and draws at random only if these leave the
 * matter open. Outside the cooldown, the answer goes through Conclude, which updates the streak
 * and may start a new cooldown.
 */
#include "economy/chests/VideoAdChestChances.h"

#include "backend/operations/ClientOperationManager.h"
#include "core/events/EventManager.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "economy/lives/LifeManager.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace {
constexpr std::int64_t MillisecondsPerMinute = 60'000;
}

DESCRIBE(VideoAdChestManagerBase) {
    INJECTS(m_userPrefs, m_clientOperations);
}

// The streak's key comes in whole and is kept as a bare pointer, so its text must outlive the
// manager, as the static constants do. The other keys are built from the prefix, such as
// win_video_ad_seed.
VideoAdChestManagerBase::VideoAdChestManagerBase(const std::string& prefix, const char* streakKey)
    : m_randomSeedKey(prefix + "_seed"),
      m_cooldownStartKey(prefix + "_cooldown_start"),
      m_cooldownDurationKey(prefix + "_cooldown_duration"),
      m_streakKey(streakKey) {}

DateTime VideoAdChestManagerBase::Now() const {
    return DateTime::FromUnixMilliseconds(m_clientOperations->ServerUTCTime());
}

DateTime VideoAdChestManagerBase::CooldownEnd() const {
    return DateTime::FromUnixMilliseconds(m_userPrefs->GetLong(m_cooldownStartKey) +
                                          m_userPrefs->GetLong(m_cooldownDurationKey));
}

void VideoAdChestManagerBase::SetCooldown(int minutes) {
    m_userPrefs->SetLong(m_cooldownStartKey, m_clientOperations->ServerUTCTime());
    // The constant has 64 bits, so the product does too: 30 minutes give 1,800,000.
    m_userPrefs->SetLong(m_cooldownDurationKey, minutes * MillisecondsPerMinute);
}

std::string VideoAdChestManagerBase::RandomState() const {
    return m_userPrefs->GetString(m_randomSeedKey);
}

bool VideoAdChestManagerBase::GetRandomBool(float probability) {
    const std::string saved = RandomState();
    const std::optional<std::int64_t> state = Strings::ParseInt64(saved);
    if (!state && !saved.empty()) Debug::LogException(std::invalid_argument(m_randomSeedKey + " is unreadable"));

    // Without a readable saved state, the clock seeds the sequence.
    RandomSource random(static_cast<std::uint64_t>(state.value_or(Time::UtcMilliseconds())));
    const float draw = random.Value();
    // Each draw replaces the saved state, so the next one moves on instead of repeating this
    // result.
    m_userPrefs->SetString(m_randomSeedKey, std::to_string(static_cast<std::int64_t>(random.NextBits())));
    return draw <= probability;
}

int VideoAdChestManagerBase::Streak() const {
    return m_userPrefs->GetInt(m_streakKey);
}

bool VideoAdChestManagerBase::Conclude(bool offered, int minMinutes, int minutesLimit) {
    m_userPrefs->SetInt(m_streakKey, offered ? 0 : Streak() + 1);
    if (offered) SetCooldown(Random::Range(minMinutes, std::max(minMinutes, minutesLimit)));
    return offered;
}

DESCRIBE(WinVideoAdChestManager) {}

Observable<> WinVideoAdChestManager::Start(const std::optional<WinVideoAdChestParameters>& parameters) {
    if (!parameters || !parameters->enabled) return Streams::Never();
    // The filter is no pure test: it changes the saved streak, so it should run once for each win.
    return EventManager::AsObservable(SimpleEvent::LevelCompleted).Filter([this, parameters] {
        return CheckForVideoAdChest(*parameters);
    });
}

bool WinVideoAdChestManager::CheckForVideoAdChest(const WinVideoAdChestParameters& parameters) {
    // Wins during the cooldown return before Conclude and so do not count towards the streak.
    if (InCooldown()) return false;
    // With guaranteedAfterWins at 3, three wins without an offer bring the streak to 3, and the
    // next win is certain, with no draw.
    const bool offered = CurrentWins() >= parameters.guaranteedAfterWins || GetRandomBool(parameters.probability);
    return Conclude(offered, parameters.minCooldown, parameters.maxCooldown + 1);
}

DESCRIBE(LoseVideoAdChestManager) {
    INJECTS(m_lifeManager);
}

Observable<> LoseVideoAdChestManager::Start(const std::optional<LoseVideoAdChestParameters>& parameters) {
    if (!parameters || !parameters->enabled) return Streams::Never();
    return EventManager::AsObservable(SimpleEvent::LevelFailed).Filter([this, parameters] {
        return CheckForVideoAdChest(*parameters);
    });
}

bool LoseVideoAdChestManager::CheckForVideoAdChest(const LoseVideoAdChestParameters& parameters) {
    if (InCooldown()) return false;
    // Enough losses or few enough lives only allow a draw. A loss that is not eligible still goes
    // through Conclude and lengthens the streak.
    const bool eligible =
        CurrentLoses() >= parameters.triggerAfterLosses || m_lifeManager->GetLives() <= parameters.triggerWhenLivesAt;
    const bool offered =
        CurrentLoses() >= parameters.guaranteedAfterLosses || (eligible && GetRandomBool(parameters.probability));
    return Conclude(offered, parameters.minCooldown, parameters.maxCooldown);
}
