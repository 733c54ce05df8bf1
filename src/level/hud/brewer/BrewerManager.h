#pragma once

#include "backend/operations/IBrewerManager.h"
#include "backend/operations/IPlayerStateRequester.h"
#include "backend/responses/PlayerStateRecords.h"
#include "config/items/BoosterType.h"
#include "core/services/IInitializable.h"

#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"

#include <optional>
#include <string>

class CoreLevelManager;
class CoreProgressBase;
class IUserPrefs;
class InternalMailbox;
class MetaGameParameters;
class RewardObjectFloater;
class TypeInfo;
struct PlayerStateResponse;

// A bonus that the server grants: the next level starts with one booster, free of charge. The grant is taken from the
// first player state of a run, and used up by completing a level.
class BrewerManager : public DisposableDataAsset,
                      public IInitializable,
                      public IPlayerStateRequester,
                      public IBrewerManager {
    DESCRIBED(BrewerManager, DisposableDataAsset)

public:
    static constexpr const char* POPUP_SHOWN_KEY = "brewer_popup_shown";

    bool IsInit() const override { return m_initialized; }
    void Init(Delegate<void(const TypeInfo&)> onInitDone) override;
    void BeforeReset() override {}
    void Reset() override;
    void SetPlayerStateResponse(const PlayerStateResponse& state) override;

    bool Active() const override;
    BoosterType ActiveBooster() const override;
    // Emits once, when the grant is taken.
    Observable<bool> ActiveAsObservable() const { return m_activeSubject; }
    // Of the latest player state; empty when there is nothing to claim.
    const std::string& EventId() const { return m_eventId; }
    void ConsumeBrewerBonus() override;
    // The template of the active booster's potion, if there is one.
    Ref<RewardObjectFloater> GetFloater() const;

    bool BrewerPopupShown() const;
    void SetBrewerPopupShown(bool shown);

private:
    Ref<RewardObjectFloater> m_chillingWindFloater;
    Ref<RewardObjectFloater> m_ducklingRainFloater;
    Ref<RewardObjectFloater> m_flowerSproutFloater;
    Inject<MetaGameParameters> m_gameParameters;
    Inject<IUserPrefs> m_userPrefs;
    Inject<InternalMailbox> m_mailbox;
    Inject<CoreProgressBase> m_progress;
    Inject<CoreLevelManager> m_coreLevelManager;

    SubscriptionBag m_disposables;
    Subject<bool> m_activeSubject;
    std::optional<BrewerResponse> m_brewerStatus;
    std::string m_eventId;
    bool m_isEnabled = false;
    bool m_canActivate = true;
    bool m_initialized = false;
};
