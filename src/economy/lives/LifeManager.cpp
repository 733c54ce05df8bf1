/*
 * Works out the player's lives on demand from a stored count and a stored refill time, with no
 * ticking counter. A read with refills goes through UpdateLivesCount, which turns elapsed server
 * time into lives and moves the refill time on. AddLives and ConsumeLife write the count.
 * Unlimited lives come from a locked life system, a grant in the user data or a timed item in the
 * inventory. Init has to run first, as it sets the refill time for a new player.
 */
#include "economy/lives/LifeManager.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/OperationResult.h"
#include "backend/profile/UserData.h"
#include "backend/save/UserPrefs.h"
#include "config/items/ItemIds.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "core/events/records/NotificationEvents.h"
#include "core/util/logging/Debug.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "economy/inventory/Inventory.h"
#include "engine/async/Wait.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

#include <algorithm>

using ClientOperations::OperationResult;

namespace {

constexpr const char* LIVES_KEY = "Lives";
// In seconds on the server clock, unlike the two keys below.
constexpr const char* LAST_REFILL_TIME_PARAMETER = "LastRefillTime";
// Milliseconds on the server clock. The end is in the user data; the start is when this device first saw it.
constexpr const char* UNLIMITED_LIVES_END = "UnlimitedLivesEnd";
constexpr const char* UNLIMITED_LIVES_START = "UnlimitedLivesStart";
constexpr const char* LivesFullNotification = "lives_full";
constexpr const char* NewLifeNotification = "new_life";

void RequestNotification(const char* id, double seconds) {
    NotificationRequestEvent request;
    request.NotificationId = id;
    // Requests are in the device's local time, as the events' are.
    request.DeliveryTime = DateTimeUtils::LocalNow().AddSeconds(seconds);
    EventManager::Send(request);
}

} // namespace

DESCRIBE(LifeManager) {
    FIELDS(LivesChangedEvent);
    INJECTS(m_metaGameParameters, m_userPrefs, m_userData, m_inventory, m_clientOperationManager);
    METHODS(ConsumeLife);
}

void LifeManager::Init(Delegate<void(const TypeInfo&)> onDone) {
    m_isInit = true;
    // 0 stands for a refill time that was not set yet: the clock then starts now and the lives are
    // filled. Otherwise the time away is turned into lives.
    if (GetLastLivesRefillTime() != 0) {
        UpdateLivesCount();
    } else {
        SetLastLivesRefillTime(Now());
        AddLives(MaxLifeCount());
    }
    onDone(GetTypeInfo());
}

int LifeManager::SecondsToLifeRefill() const {
    return m_metaGameParameters->SecondsToLifeRefill();
}

int LifeManager::MaxLifeCount() const {
    return m_metaGameParameters->MaxSagaLives();
}

// std::clamp needs an upper bound that is not below the lower one, hence the std::max around
// MaxLifeCount.
int LifeManager::GetLives(bool applyRefills) {
    if (applyRefills) UpdateLivesCount();
    // The save file is outside input: a count below none or above the most counts as its bound.
    return std::clamp(m_userPrefs->GetInt(LIVES_KEY), 0, std::max(MaxLifeCount(), 0));
}

bool LifeManager::HasAnyKindOfLives() {
    return IsUnlimitedLivesEnabled() || GetLives() > 0;
}

bool LifeManager::AreLivesFull() {
    return GetLives() >= MaxLifeCount() || IsUnlimitedLivesEnabled();
}

void LifeManager::AddLives(int amount, bool raiseEvent) {
    if (amount < 1) return Debug::LogErrorFormat("Trying to add '{0}' lives, which should not be possible", amount);
    // Read without refills, because UpdateLivesCount calls AddLives and a refilling read would
    // lead back here. With 3 of 5 held, adding 4 adds 2. When the lives are full nothing is
    // written, but the notifications are still cancelled.
    const int held = GetLives(false);
    const int added = std::min(amount, MaxLifeCount() - held);
    if (added > 0) m_userPrefs->SetInt(LIVES_KEY, held + added);
    if (raiseEvent) RaiseLivesChanged();
    CancelNotificationRequests();
}

void LifeManager::ConsumeLife() {
    if (IsUnlimitedLivesEnabled()) return;
    const int held = GetLives(false);
    // The refill clock restarts when the count leaves full. Below that it runs on, so 10 minutes
    // already waited for the next life are not lost by using another one.
    if (held == MaxLifeCount()) SetLastLivesRefillTime(Now());
    m_userPrefs->SetInt(LIVES_KEY, std::max(held - 1, 0));
    RaiseLivesChanged();
}

// Only ever set to a moment that has come, so that a later one, which only a changed save file holds, counts as now.
std::int64_t LifeManager::GetLastLivesRefillTime() const {
    return std::clamp<std::int64_t>(m_userPrefs->GetLong(LAST_REFILL_TIME_PARAMETER), 0,
                                    std::max<std::int64_t>(Now(), 0));
}

void LifeManager::SetLastLivesRefillTime(std::int64_t seconds) {
    if (seconds != GetLastLivesRefillTime()) m_userPrefs->SetLong(LAST_REFILL_TIME_PARAMETER, seconds);
}

float LifeManager::GetSecondsToNextLife() {
    if (GetLives() >= MaxLifeCount()) return -1;
    // With the last refill at 1000, a period of 1800 and the time at 1600, 1200 seconds are left.
    // Full lives gave -1 above, so 0 means that a life is due now.
    return static_cast<float>(std::max<std::int64_t>(GetLastLivesRefillTime() + SecondsToLifeRefill() - Now(), 0));
}

std::int64_t LifeManager::GetSecondsToFullLives() {
    // Refills need not be applied first: each would lower missing by 1 and move the refill time on
    // by one period, so the end stays the same.
    const std::int64_t missing = MaxLifeCount() - GetLives(false);
    return missing < 1 ? 0
                       : std::max<std::int64_t>(GetLastLivesRefillTime() + SecondsToLifeRefill() * missing - Now(), 0);
}

bool LifeManager::IsLifeSystemLocked() const {
    return m_inventory->GetSagaLevel() < m_metaGameParameters->Data().UnlockLivesSystemLevelNumber;
}

bool LifeManager::IsUnlimitedLivesEnabled() {
    // Before the user data is ready this is false, even while the life system is locked.
    return m_userData->IsInit() && (IsLifeSystemLocked() || GetUnlimitedLivesTimeLeft() > TimeSpan::Zero());
}

TimeSpan LifeManager::GetUnlimitedLivesTimeLeft() {
    const std::int64_t grantEnd = m_userData->IsInit() ? m_userData->GetLong(UNLIMITED_LIVES_END) : 0;
    const std::int64_t now = m_clientOperationManager->ServerUTCTime();
    std::int64_t left = grantEnd > now ? grantEnd - now : 0;
    // The item's count is used as an end time in seconds, so the result is turned into
    // milliseconds. With a count of 10000, a grant of 600000 ms and the time at 9400, (10000 + 600
    // - 9400) * 1000 leaves 1200000 ms.
    if (const auto item = m_inventory->GetTimedItem(TimedItemID::UnlimitedLives)) {
        // Beside the item, the grant also counts as a length that is added to it.
        left = std::max(left, (item->count + GrantedMilliseconds() / 1000 - Now()) * 1000);
        // left starts at 0 or more and std::max keeps it there, so 0 means that item and grant
        // have both run out.
        if (left == 0) RemoveGrant();
    }
    return TimeSpan::FromMilliseconds(static_cast<double>(left));
}

const GameParameterDataBase::IngameProduct* LifeManager::GetLifeRefillProduct() const {
    return m_metaGameParameters->GetIngameProduct(LIFE_REFIL_PRODUCT_ID);
}

bool LifeManager::PurchaseLifeRefill(const std::string& placement) {
    const auto* product = GetLifeRefillProduct();
    if (!product || m_inventory->GetCoins() < product->costAmount) return false;
    // Read before the purchase, which may change the coins. Paid coins count as spent first: 30
    // held against a cost of 100 gives 30 paid and 70 free.
    const int paidCoinsUsed = std::min(m_inventory->GetPaidCoins(), product->costAmount);
    if (m_inventory->ApplyInventoryPurchaseOperation(LIFE_REFIL_PRODUCT_ID) != OperationResult::Succeed) return false;

    // The refill item is withdrawn at once and turned into lives. AddLives caps the count, so
    // passing the maximum fills whatever is missing.
    if (product->itemID == ItemIds::LifeRefill &&
        m_inventory->ApplyInventoryOperation(product->itemType, -1, product->itemID) == OperationResult::Succeed) {
        AddLives(MaxLifeCount());
        Inventory::SendCurrencyUseAnalytics(product->costAmount, paidCoinsUsed, MaxLifeCount(),
                                            ItemIds::CurrencyHardCoin, "purchase_lives", placement, "purchase_lives");
    }
    CancelNotificationRequests();
    return true;
}

void LifeManager::ScheduleNewLivesNotification() {
    const float toNextLife = GetSecondsToNextLife();
    RequestNotification(LivesFullNotification, static_cast<double>(GetSecondsToFullLives()));
    RequestNotification(NewLifeNotification, toNextLife);
    // Cancels both requests, the one for full lives included, once the next life is due.
    After(this, Seconds(toNextLife), CancelNotificationRequests);
}

void LifeManager::CancelNotificationRequests() {
    for (const char* id : {LivesFullNotification, NewLifeNotification}) {
        NotificationCancelEvent cancel;
        cancel.NotificationId = id;
        EventManager::Send(cancel);
    }
}

std::int64_t LifeManager::Now() const {
    // Seconds, while ServerUTCTime gives milliseconds, so the two need converting before they are
    // compared.
    return m_clientOperationManager->ServerUTCTimeSeconds();
}

void LifeManager::UpdateLivesCount() {
    const int period = SecondsToLifeRefill();
    const std::int64_t elapsed = Now() - GetLastLivesRefillTime();
    // Tested before the division below, which a period of 0 would break. The refill time moves to
    // now, so waiting starts afresh when unlimited lives end.
    if (period < 1 || IsUnlimitedLivesEnabled()) {
        AddLives(MaxLifeCount(), false);
        SetLastLivesRefillTime(Now());
    } else if (elapsed >= period) {
        // Capped before the cast, so a long absence cannot overflow the int. With a period of 1800
        // and 4000 elapsed, 2 lives are added and the refill time is set 400 seconds back, which
        // keeps the started part of the next life.
        AddLives(static_cast<int>(std::min<std::int64_t>(elapsed / period, MaxLifeCount())), false);
        SetLastLivesRefillTime(Now() - elapsed % period);
    }
}

void LifeManager::RaiseLivesChanged() {
    LivesChangedEvent->Raise(this);
}

std::int64_t LifeManager::GrantedMilliseconds() {
    if (!m_userData->IsInit() || !m_userData->HasKey(UNLIMITED_LIVES_END)) return 0;
    if (!m_userPrefs->HasString(UNLIMITED_LIVES_START))
        m_userPrefs->SetLong(UNLIMITED_LIVES_START, m_clientOperationManager->ServerUTCTime());
    const std::int64_t start = m_userPrefs->GetLong(UNLIMITED_LIVES_START);
    const std::int64_t end = m_userData->GetLong(UNLIMITED_LIVES_END);
    // An end before the start leaves no length to add, so the grant is dropped instead.
    if (end >= start) return end - start;
    RemoveGrant();
    return 0;
}

void LifeManager::RemoveGrant() {
    if (!m_userData->HasKey(UNLIMITED_LIVES_END)) return;
    // Both keys go together: a start left behind would be taken as the start of a later grant.
    m_userData->Delete(UNLIMITED_LIVES_END);
    m_userPrefs->DeleteKey(UNLIMITED_LIVES_START);
}
