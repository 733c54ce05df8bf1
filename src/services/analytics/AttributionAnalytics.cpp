/*
 * Counts play time, sessions and levels in a history kept as JSON in the user preferences, and
 * logs an event when its value rises above its threshold. The handlers load the history, pass it
 * by reference through IncreaseTrackedEvent and SetTrackedEvent, and save it at the end. Once the
 * window since the first start has passed, values are neither changed nor saved. OnContextStart
 * must run before the other handlers, because an event without a name in the dictionary is marked
 * as sent without being logged.
 */
#include "services/analytics/AttributionAnalytics.h"

#include "backend/kit/Analytics.h"
#include "backend/session/SkerryServices.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/Time.h"
#include "services/analytics/TimeAnalytics.h"

namespace {

using Event = AttributionAnalytics::AttributionEvents;

constexpr const char* HistoryKey = "Key";
constexpr TimeSpan TrackingWindow = TimeSpan::FromHours(24);
// Play time is counted in lots of this many seconds.
constexpr double TimeLot = 30;

// In the order of AttributionEvents. The attempts only serve as a divisor, and never reach their threshold.
constexpr float Thresholds[] = {1940, 3, 23, 8.2f, 0.625f, 2147483648.0f, 2040, 29, 2343, 24, 23, 7.45f, 0.307f};

// The first start is compared across launches, so this has to be calendar time and not time since
// the game started.
DateTime Now() {
    return DateTime::FromUnixMilliseconds(Time::UtcMilliseconds());
}

} // namespace

struct AttributionAnalytics::AttributionUserHistory {
    DESCRIBED(AttributionUserHistory)

    struct TrackedEvent {
        DESCRIBED(TrackedEvent)

        int attributionEventIndex = 0;
        // Saved with the value, so that a later launch doesn't send the event again.
        bool isSent = false;
        // A float, because it holds quotients as well as counts.
        float currentValue = 0;
    };

    // Adds one if there is none.
    TrackedEvent& GetTrackedEventIndex(Event event) {
        const auto record =
            std::ranges::find(trackedEvents, static_cast<int>(event), &TrackedEvent::attributionEventIndex);
        // The reference points into the vector, and adding another event may move the records. Use
        // it at once or copy the value out, as OnLevelCompleted does with the count.
        return record != trackedEvents.end() ? *record
                                             : trackedEvents.emplace_back(TrackedEvent{static_cast<int>(event)});
    }

    // The date is saved with slashes and parsed with dashes. Empty if the text holds no date that
    // can be parsed.
    std::optional<DateTime> FirstStart() const {
        return DateTime::Parse(Strings::Replace(firstInitializeDate, "/", "-"));
    }
    // Without a first start the span is about zero, so such a history counts as within the window
    // and can be saved. A clock set back gives a negative span, which is within it too.
    TimeSpan GetTimeSpanSinceInitialization() const { return Now() - FirstStart().value_or(Now()); }
    bool IsWithinWindow() const { return GetTimeSpanSinceInitialization() < TrackingWindow; }

    std::vector<TrackedEvent> trackedEvents;
    std::string firstInitializeDate;
    // Not saved: there are changes to save.
    bool IsTrackedEventsDirty = false;
};

DESCRIBE(AttributionAnalytics::AttributionUserHistory::TrackedEvent) {
    FIELDS(attributionEventIndex, isSent, currentValue);
}

DESCRIBE(AttributionAnalytics::AttributionUserHistory) {
    FIELDS(trackedEvents, firstInitializeDate);
}

DESCRIBE(AttributionAnalytics) {
    INJECTS(m_skerryServices, m_userPrefs, m_timeAnalytics);
}

float AttributionAnalytics::GetTriggerThresholdFor(Event event) {
    // None is -1 and turns into a huge unsigned index, so the one range check below catches it as
    // well. The -1 returned then tells IncreaseTrackedEvent to leave the event alone.
    const auto index = static_cast<std::size_t>(event);
    return index < std::size(Thresholds) ? Thresholds[index] : -1;
}

void AttributionAnalytics::InitDictionary() {
    using enum AttributionEvents;
    m_dictionary = {
        {SKA_TimeSpent, "time_spent_in_seconds"},
        {SKA_SessionCount, "session_count"},
        {SKA_MaxSagaLevel, "max_level"},
        {SKA_MeanMovesUsed, "mean_moves_used"},
        {SKA_MeanSuperChargesUsed, "mean_super_charges_used"},
        {AEO_TimeSpent, "aeo_time_spent"},
        {AEO_MaxLevel, "aeo_max_level"},
        {SKA_TimeSpent_Android, "time_spent_android"},
        {SKA_MaxSagaLevel_Android, "max_level_android"},
        {SKA_LevelAttempts_Android, "attempts_android"},
        {SKA_MeanMovesUsed_Android, "mean_moves_used_android"},
        {SKA_MeanSuperChargesUsed_Android, "mean_super_charges_used_android"},
    };
}

void AttributionAnalytics::OnContextStart() {
    InitDictionary();
    // Called for its side effect of storing the date of the first start, if the save is ready; the
    // result isn't needed.
    LoadHistory();
    m_timeAnalytics->OneSecondTick.Add(this, &AttributionAnalytics::OnTrackTimeSpent);
}

void AttributionAnalytics::OnSessionStarted() {
    AttributionUserHistory history = LoadHistory();
    IncreaseTrackedEvent(Event::SKA_SessionCount, history, 1);
    SaveHistory(history);
}

void AttributionAnalytics::OnLevelCompleted(int movesUsed, int superChargeCount) {
    using enum AttributionEvents;
    AttributionUserHistory history = LoadHistory();
    const auto countAttempt = [&](Event attempts, Event meanMoves, Event meanSuperCharges) {
        // The attempt is counted before the count is read, so within the window the divisor is at
        // least 1. After the window it may be 0, but SetTrackedEvent then drops the quotients.
        IncreaseTrackedEvent(attempts, history, 1);
        const float count = history.GetTrackedEventIndex(attempts).currentValue;
        SetTrackedEvent(meanMoves, history, static_cast<float>(movesUsed) / count);
        SetTrackedEvent(meanSuperCharges, history, static_cast<float>(superChargeCount) / count);
    };
    IncreaseTrackedEvent(SKA_MaxSagaLevel, history, 1);
    IncreaseTrackedEvent(AEO_MaxLevel, history, 1);
    countAttempt(SKA_LevelAttempts, SKA_MeanMovesUsed, SKA_MeanSuperChargesUsed);
    IncreaseTrackedEvent(SKA_MaxSagaLevel_Android, history, 1);
    countAttempt(SKA_LevelAttempts_Android, SKA_MeanMovesUsed_Android, SKA_MeanSuperChargesUsed_Android);
    SaveHistory(history);
}

// A first launch may start before its save has a player, which drops the date of the first start; so the first look
// at the history once there is one keeps it.
auto AttributionAnalytics::LoadHistory() -> AttributionUserHistory {
    // Text that can't be read as a history gives an empty one, which gets a new first start below
    // and so a new window.
    AttributionUserHistory history =
        TryFromJsonText<AttributionUserHistory>(m_userPrefs->GetString(HistoryKey)).value_or(AttributionUserHistory());
    if (!history.FirstStart() && m_userPrefs->IsInit()) {
        history.firstInitializeDate = Now().ToString("yyyy/MM/dd HH:mm:ss");
        SaveHistory(history);
    }
    return history;
}

void AttributionAnalytics::SaveHistory(AttributionUserHistory& history) {
    // After the window the stored text stays as it was last written, though the flag is cleared
    // all the same.
    if (history.IsWithinWindow()) m_userPrefs->SetString(HistoryKey, ToJsonText(history));
    history.IsTrackedEventsDirty = false;
}

void AttributionAnalytics::OnTrackTimeSpent(double seconds) {
    m_timeTracked += seconds;
    // Ticks that don't yet make up more than a lot end here, which spares reading and rewriting
    // the saved JSON for them.
    if (m_timeTracked <= TimeLot || !m_userPrefs->IsInit()) return;

    AttributionUserHistory history = LoadHistory();
    for (const Event event : {Event::SKA_TimeSpent, Event::AEO_TimeSpent, Event::SKA_TimeSpent_Android}) {
        IncreaseTrackedEvent(event, history, Math::RoundToInt(static_cast<float>(m_timeTracked)));
    }
    SaveHistory(history);
    m_timeTracked -= TimeLot;
}

void AttributionAnalytics::IncreaseTrackedEvent(Event event, AttributionUserHistory& history, int amount) {
    if (GetTriggerThresholdFor(event) < 0) return;
    SetTrackedEvent(event, history, history.GetTrackedEventIndex(event).currentValue + static_cast<float>(amount));
    // Saving here stores a new isSent mark at once. Values set directly through SetTrackedEvent
    // wait for the next save, at the latest the one that ends the handler.
    if (history.IsTrackedEventsDirty) SaveHistory(history);
}

void AttributionAnalytics::SetTrackedEvent(Event event, AttributionUserHistory& history, float value) {
    if (!history.IsWithinWindow()) return;

    auto& record = history.GetTrackedEventIndex(event);
    record.currentValue = value;
    history.IsTrackedEventsDirty = true;
    // The value must exceed the threshold: with 3 for SKA_SessionCount, the third session sends
    // nothing and the fourth does.
    if (value > GetTriggerThresholdFor(event) && !record.isSent) record.isSent = SendAnalytics(event);
}

// False while there is no session to send it with, so that the next change tries again.
bool AttributionAnalytics::SendAnalytics(Event event) {
    const auto name = m_dictionary.find(event);
    if (name == m_dictionary.end()) {
        Debug::LogErrorFormat(
            "[AttributionAnalytics] Event type -{0}- is not registered in the dictionary of event for Attribution",
            EnumName(event));
        // Counts as sent, so the error is logged once for the event and not at every further
        // change.
        return true;
    }
    const Ref<Skerry::Analytics> analytics = m_skerryServices->Analytics();
    if (analytics) analytics->LogPostInstallEvent(name->second);
    // True means that there was an object to log with, not that the event has arrived.
    return analytics.IsAlive();
}
