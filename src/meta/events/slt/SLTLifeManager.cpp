/*
 * Keeps the count of lives and the time of the next refill, both overwritten by each server answer
 * that carries SLT data. Between answers a tick every second adds a life once that time has
 * passed, tells the listeners and flushes to the server. ConsumeLife takes a life and starts the
 * clock if it stands still.
 */
#include "meta/events/slt/SLTLifeManager.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/responses/PlayerStateResponse.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/NotificationEvents.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"
#include "meta/events/slt/SLTEventManager.h"

DESCRIBE(SLTLifeManager) {
    STATE(m_lives, m_nextLifeRefillTime, m_isInit);
    INJECTS(m_metaGameParameters, m_clientOperationManager, m_sltManager);
}

void SLTLifeManager::Init(InitCallback onInitDone) {
    // Initialize reads the SLT config, so it waits for the load; the callback is copied because
    // that may come after Init has returned.
    m_metaGameParameters->AppConfigLoaded().WhereTrue().First().Subscribe(m_disposables, [=, this] {
        Initialize();
        onInitDone(GetTypeInfo());
    });
}

void SLTLifeManager::Initialize() {
    // Without an SLT config no clock runs, yet the service still counts as initialized.
    if (m_metaGameParameters->SltConfig()) {
        Streams::Interval(RealSeconds(1)).StartWith().Subscribe(m_disposables, [this] {
            if (m_lives < MaxLives() && GetTimeToNextLife().TotalSeconds() <= 0) UpdateLivesCount();
        });
    }
    m_isInit = true;
}

void SLTLifeManager::Reset() {
    m_isInit = false;
    m_disposables.Clear();
}

int SLTLifeManager::MaxLives() const {
    const auto& config = m_metaGameParameters->SltConfig();
    return config ? config->maxLives : 0;
}

std::int64_t SLTLifeManager::NowSeconds() const {
    return m_clientOperationManager->ServerUTCTimeSeconds();
}

TimeSpan SLTLifeManager::GetTimeToNextLife() const {
    const std::int64_t left = m_nextLifeRefillTime - NowSeconds();
    // Never 0: at the very second of the refill the result is already -1, so callers testing for
    // `>= 0` and `<= 0` agree.
    return TimeSpan::FromSeconds(left > 0 ? static_cast<double>(left) : -1);
}

void SLTLifeManager::UpdateLivesCount() {
    // The -1 of GetTimeToNextLife also means that no refill is pending; without the test for 0
    // each tick would then add a life.
    if (m_lives == MaxLives() || m_nextLifeRefillTime == 0) return;
    if (GetTimeToNextLife().TotalSeconds() >= 0) return;

    ++m_lives;
    // Sent after the count has changed, since listeners read Lives() in their callbacks.
    m_lifeRefilled.Emit();
    m_clientOperationManager->Flush();
    if (m_lives < MaxLives()) {
        // Counted from now, not from the time missed: due at 1000 but seen at 1005, with 1800
        // seconds a life, the next comes at 2805.
        SetNextRefillTime();
    } else {
        m_nextLifeRefillTime = 0;
    }
}

void SLTLifeManager::SetNextRefillTime() {
    const auto& config = m_metaGameParameters->SltConfig();
    m_nextLifeRefillTime = NowSeconds() + (config ? config->lifeRefillSeconds : 0);
}

void SLTLifeManager::ConsumeLife() {
    if (m_lives < 1) return;
    --m_lives;
    // A running clock is left alone, so spending a second life does not put off the refill already
    // under way.
    if (m_nextLifeRefillTime == 0) SetNextRefillTime();
}

void SLTLifeManager::SetPlayerStateResponse(const PlayerStateResponse& response) {
    if (!response.SLT) return;
    SetLives(*response.SLT);
    ScheduleNewLifeNotification();
}

void SLTLifeManager::SetLives(const SltResponse& response) {
    m_lives = response.Lives;
    // From milliseconds to whole seconds, rounded down: 1999 gives 1, and 0 stays 0, no refill
    // pending.
    m_nextLifeRefillTime = response.NextLifeTimestamp / 1000;
}

// A reminder that would come after the event's end is not asked for; one asked for earlier stays.
void SLTLifeManager::ScheduleNewLifeNotification() {
    if (!m_metaGameParameters->SltConfig()) return;
    if (m_lives < MaxLives()) {
        const auto event = m_sltManager->GetCurrentEvent();
        if (!event) return;
        const DateTime end = Meta::EventManagerBase::GetEndTimeAsLocalTime(*event);
        // Local time, to be comparable with the event's end above.
        const DateTime when = DateTimeUtils::LocalNow() + GetTimeToNextLife();
        if (!(when < end)) return;
        NotificationRequestEvent reminder;
        reminder.NotificationId = NEW_LIFE_NOTIFICATION;
        reminder.DeliveryTime = when;
        EventManager::Send(reminder);
    } else if (m_lives == MaxLives()) {
        NotificationCancelEvent cancel;
        cancel.NotificationId = NEW_LIFE_NOTIFICATION;
        EventManager::Send(cancel);
    }
}
