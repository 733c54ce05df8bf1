#pragma once

#include <cstdint>

#include "backend/operations/IPlayerStateRequester.h"
#include "backend/operations/ISLTLives.h"
#include "core/services/IInitializable.h"
#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/base/Object.h"
#include "engine/base/TimeSpan.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class ClientOperationManager;
class IUserPrefs;
class MetaGameParameters;
class SLTEventManager;
struct PlayerStateResponse;
struct SltResponse;

// The lives of the SLT event, apart from the saga's. The server holds the true count and the time of the next refill;
// between its answers a life comes back here once that time has passed, and a reminder stands for the next refill
// while the event runs. Every SLT level start takes one.
class SLTLifeManager : public Object, public IInitializable, public IPlayerStateRequester, public ISLTLives {
    DESCRIBED(SLTLifeManager, Object)

public:
    static constexpr const char* NEW_LIFE_NOTIFICATION = "new_slt_life";

    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void BeforeReset() override {}
    void Reset() override;
    void SetPlayerStateResponse(const PlayerStateResponse& response) override;

    int Lives() const override { return m_lives; }
    int MaxLives() const;
    bool LivesFull() const { return m_lives == MaxLives(); }
    // One value for each life that the refill clock adds.
    Observable<> LifeRefillObservable() const override { return m_lifeRefilled; }
    // At least a second while a refill is pending; -1 s when none is, or it is due.
    TimeSpan GetTimeToNextLife() const override;
    void ConsumeLife() override;

private:
    void Initialize();
    void UpdateLivesCount();
    void SetNextRefillTime();
    void SetLives(const SltResponse& response);
    void ScheduleNewLifeNotification();
    std::int64_t NowSeconds() const;

    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<SLTEventManager> m_sltManager;

    Subject<> m_lifeRefilled;
    SubscriptionBag m_disposables;
    int m_lives = 0;
    // In whole seconds since 1970, by the server's clock; 0 while no refill is pending.
    std::int64_t m_nextLifeRefillTime = 0;
    bool m_isInit = false;
};
