/*
 * Keeps a try count per level type in the user preferences, driven by level and checkpoint events.
 * A load raises the count and sets a stored flag saying that the attempt may still be taken back;
 * reaching checkpoint 1, completing or failing clears it. If the flag is still set at the next
 * start, SettleLastAttempt lowers the count again.
 */
#include "level/assists/SafetyNetTryCount.h"

#include "core/events/records/LevelEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/collections/SerializableDictionary.h"
#include "core/util/rules/LevelType.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "level/flow/checkpoints/Checkpoint.h"

namespace {

using TryCounts = SerializableDictionary<LevelType, int>;

// Text that cannot be parsed counts as no tries at all.
TryCounts ReadTryCounts(IUserPrefs& prefs) {
    return TryFromJsonText<TryCounts>(prefs.GetString(SafetyNetTryCount::TRY_COUNT_KEY, "{}")).value_or(TryCounts());
}

} // namespace

DESCRIBE(SafetyNetTryCount) {
    INJECTS(m_userPrefs);
}

void SafetyNetTryCount::OnContextStart() {
    SettleLastAttempt().Start(this);
    EventManager::Connect<Event_OnLevelLoaded>(
        this, [this](const Event_OnLevelLoaded& loaded) { OnLevelLoaded(loaded.levelType); });
    EventManager::Connect<Event_OnCheckpointStarted>(this, [this](const Event_OnCheckpointStarted& started) {
        if (const Ref<Checkpoint> checkpoint = started.Checkpoint()) OnCheckpointStarted(checkpoint->Index());
    });
    EventManager::Connect(SimpleEvent::LevelCompleted, this, &SafetyNetTryCount::OnLevelCompleted);
    EventManager::Connect(SimpleEvent::LevelFailed, this, &SafetyNetTryCount::OnLevelFailed);
}

Routine SafetyNetTryCount::SettleLastAttempt() {
    // The flag and the counts live in the preferences, so nothing can be settled before these are
    // ready.
    co_await Until([this] { return m_userPrefs->IsInit(); });
    if (SubtractAtInitialize()) {
        AddTryCount(LastLevelType(), -1);
        SetSubtractAtInitialize(false);
    }
}

void SafetyNetTryCount::OnLevelLoaded(LevelType levelType) {
    m_levelType = levelType;
    m_checkpointIndex = 0;
    SetSubtractAtInitialize(true);
    // Stored because m_levelType is lost when the app ends, and the next start must know which
    // count to lower.
    SetLastLevelType(levelType);
    AddTryCount(levelType, 1);
}

void SafetyNetTryCount::OnCheckpointStarted(int index) {
    m_checkpointIndex = index;
    // Indices start at 0, so 1 means that the first checkpoint is behind the player and the
    // attempt stands.
    if (index == 1) {
        SetSubtractAtInitialize(false);
    }
}

void SafetyNetTryCount::OnLevelCompleted() {
    if (m_levelType) {
        SetSubtractAtInitialize(false);
        // A win resets the count of this level type and leaves the others alone.
        SetTryCount(*m_levelType, 0);
    }
}

void SafetyNetTryCount::OnLevelFailed() {
    if (!m_levelType) {
        return;
    }
    // Cleared before the count is lowered, so that the same attempt is not taken back a second
    // time at the next start.
    SetSubtractAtInitialize(false);
    if (m_checkpointIndex < 1) {
        AddTryCount(*m_levelType, -1);
    }
}

int SafetyNetTryCount::GetTryCount(LevelType levelType) const {
    return ReadTryCounts(*m_userPrefs).GetOr(levelType);
}

void SafetyNetTryCount::SetTryCount(LevelType levelType, int count) {
    TryCounts counts = ReadTryCounts(*m_userPrefs);
    // The floor of 0 absorbs a subtraction that has nothing to take back, as on a first start,
    // when the flag reads true by default.
    counts.Set(levelType, std::max(count, 0));
    m_userPrefs->SetString(TRY_COUNT_KEY, ToJsonText(counts, JsonStyle::Plain()));
}

bool SafetyNetTryCount::SubtractAtInitialize() const {
    return m_userPrefs->GetBool(LAST_STATE_KEY, true);
}

void SafetyNetTryCount::SetSubtractAtInitialize(bool subtract) {
    m_userPrefs->SetBool(LAST_STATE_KEY, subtract);
}

LevelType SafetyNetTryCount::LastLevelType() const {
    return static_cast<LevelType>(m_userPrefs->GetInt(LAST_LEVEL_MODE_KEY));
}

void SafetyNetTryCount::SetLastLevelType(LevelType levelType) {
    m_userPrefs->SetInt(LAST_LEVEL_MODE_KEY, static_cast<int>(levelType));
}
