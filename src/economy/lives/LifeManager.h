#pragma once

#include "config/parameters/GameParameterDataBase.h"
#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/base/DateTime.h"
#include "engine/inject/Inject.h"
#include "services/analytics/ILifeManager.h"

class ClientOperationManager;
class GameEvent;
class Inventory;
class MetaGameParameters;
class UserData;
class UserPrefs;

// The saga's lives: one is spent for each attempt, and they come back one at a time on the server clock. They live in
// the save file only. Unlimited lives come from a timed item, from a grant in the user data, or from a low saga level.
class LifeManager : public DisposableDataAsset, public IInitializable, public ILifeManager {
    DESCRIBED(LifeManager, DisposableDataAsset)

public:
    static constexpr const char* LIFE_REFIL_PRODUCT_ID = "life_refill";

    bool IsInit() const override { return m_isInit; }
    void Init(Delegate<void(const TypeInfo&)> onDone) override;
    void BeforeReset() override {}
    void Reset() override { m_isInit = false; }

    int SecondsToLifeRefill() const;
    int MaxLifeCount() const override;

    int GetLives(bool applyRefills = true) override;
    bool HasAnyKindOfLives();
    bool AreLivesFull();
    void AddLives(int amount, bool raiseEvent = true);
    void ConsumeLife();

    // Seconds on the server clock; 0 before the first run.
    std::int64_t GetLastLivesRefillTime() const;
    void SetLastLivesRefillTime(std::int64_t seconds);
    DateTime GetLastLivesRefillDate() const { return DateTime::FromUnixSeconds(GetLastLivesRefillTime()); }
    // -1 when the lives are full.
    float GetSecondsToNextLife();
    std::int64_t GetSecondsToFullLives();

    bool IsLifeSystemLocked() const;
    bool IsUnlimitedLivesEnabled() override;
    TimeSpan GetUnlimitedLivesTimeLeft();

    const GameParameterDataBase::IngameProduct* GetLifeRefillProduct() const;
    bool PurchaseLifeRefill(const std::string& placement);

    void ScheduleNewLivesNotification();
    static void CancelNotificationRequests();

private:
    std::int64_t Now() const;
    void UpdateLivesCount();
    void RaiseLivesChanged();
    std::int64_t GrantedMilliseconds();
    void RemoveGrant();

    Ref<GameEvent> LivesChangedEvent;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<UserPrefs> m_userPrefs;
    Inject<UserData> m_userData;
    Inject<Inventory> m_inventory;
    Inject<ClientOperationManager> m_clientOperationManager;
    bool m_isInit = false;
};
