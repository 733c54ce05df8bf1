#pragma once

#include "backend/operations/IPlayerDataProvider.h"
#include "backend/operations/OperationQueue.h"
#include "backend/requests/ISystemState.h"
#include "backend/requests/RequestType.h"
#include "backend/responses/PlayerStateRecords.h"
#include "core/events/records/BackendEvents.h"
#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"

class InternetErrorState;

class GameEvent;
class IPlayerStateRequester;
class IUserPrefs;
class ITeamInbox;
class IServerTeam;
class OperationRequest;
class ServerRequestHandler;
class SkerryServices;
class IAccountProfile;
class IStarChestManager;
struct PlayerStateResponse;

// The one road by which the player's state changes. An operation takes effect at once, and waits in a saved queue for
// the next flush. The game server answers with its own state, which always wins: it replaces the local one, and the
// operations made meanwhile are applied again on top. One send runs at a time.
class ClientOperationManager : public DisposableDataAsset,
                               public IInitializable,
                               public IPlayerDataProvider,
                               public ISystemState {
    DESCRIBED(ClientOperationManager, DisposableDataAsset)

public:
    static constexpr const char* KeyPlayerBanned = "PlayerBanned";
    static constexpr const char* KeyPlayerBannedMessage = "PlayerBannedMessage";

    enum class SyncStatus { Ok, Pending, Syncing, Failed };
    friend ENUM_NAMES(SyncStatus, Ok, Pending, Syncing, Failed);
    enum class PlayerResponseStatus { NA, Ok, Error, PartialReject, Invalid };
    friend ENUM_NAMES(PlayerResponseStatus, NA, Ok, Error, PartialReject, Invalid);

    using OperationQueueStartEvent = ::OperationQueueStartEvent;
    struct SkerryFlushException : std::runtime_error {
        explicit SkerryFlushException(const std::string& message = "The client operations could not be sent.")
            : std::runtime_error(message) {}
    };

    bool IsInit() const override { return m_isInit; }
    void Init(Delegate<void(const TypeInfo&)> onInitDone) override;
    void BeforeReset() override { Save(); }
    void Reset() override;
    // Takes up the queue in the current user's save, in place of the present one.
    void LoadQueue();
    void Save();

    // On Fail nothing has changed, and nothing will be sent.
    ClientOperations::OperationResult ApplyOperation(std::shared_ptr<ClientOperations::OperationBase> operation);
    template <class Operation, class... Args>
    ClientOperations::OperationResult Apply(Args&&... args) {
        return ApplyOperation(std::make_shared<Operation>(std::forward<Args>(args)...));
    }
    template <class T>
    bool ContainsOperation(const ClientOperations::OperationBase& operation) const {
        return std::ranges::any_of(*m_operations, [&operation](const auto& queued) {
            return dynamic_cast<const T*>(queued.get()) && queued->IsEqualTo(operation);
        });
    }

    // All four start a send that goes on whatever becomes of the caller. The first and the last report to
    // FlushCompleted.
    void Flush();
    void Flush(Delegate<void(bool success)> onComplete, RequestType type = RequestType::Optional);
    // Whether the server answered.
    Task<bool> FlushRoutine(RequestType type = RequestType::Optional);
    // Ticks and completes, or fails with a SkerryFlushException.
    Observable<> FlushAsObservable(RequestType type = RequestType::Optional);
    const ReactiveValue<bool>& FlushCompleted() const { return m_flushCompleted; }

    void UpdatePlayerState(const PlayerStateResponse& response);
    void UpdateServerOffset(const PlayerStateResponse& response);
    void ApplyServerInventory(const PlayerStateResponse& response);

    // Milliseconds since 1970 by the server's clock, as last heard.
    std::int64_t ServerUTCTime() const;
    std::int64_t ServerUTCTimeSeconds() const { return ServerUTCTime() / 1000; }

    int QueueSize() const { return static_cast<int>(m_operations->size()); }
    bool IsSending() const { return m_sendingOperationIndex > 0; }
    void SetSendingOperationIndex(int index) { m_sendingOperationIndex = index; }
    // In real seconds.
    float TimeSinceLastSync() const;
    bool IsSyncPending() const;
    SyncStatus CurrentSyncStatus() const { return m_currentSyncStatus; }
    // Ok counts as Pending while operations wait.
    void SetCurrentSyncStatus(SyncStatus status);
    SyncStatus LastSyncStatus() const { return m_lastSyncStatus; }
    PlayerResponseStatus LastPlayerResponse() const { return m_lastPlayerResponse; }
    // Store purchases that the server has yet to credit. While there are any, every send asks for them.
    int PendingWalletRequests() const { return m_pendingWalletRequests; }
    void SetPendingWalletRequests(int count) { m_pendingWalletRequests = count; }
    std::string GetSystemState() const override;

    IUserPrefs& UserPrefs() const { return *m_userPrefs; }
    IInventory& Inventory() const override { return *m_inventory; }
    ::MetaGameParameters& MetaGameParameters() const override { return *m_metaGameParameters; }
    IRewardManager& RewardManager() const override { return *m_rewardManager; }
    ::UserData& UserData() const override { return *m_userData; }
    ISunChestManager& SunChestManager() const override { return *m_sunChestManager; }
    IEndGameEventManager& EndGameEventManager() const override { return *m_endGameEventManager; }
    const std::vector<Ref<IEventManager>>& EventManagers() const override { return m_eventManagers; }
    IBrewerManager& BrewerManager() const override { return *m_brewerManager; }
    ISunflowerManager& SunflowerManager() const override { return *m_sunflowerManager; }
    ISLTEventManager& SltManager() const override { return *m_sltManager; }
    ISLTLives& SltLifeManager() const override { return *m_sltLifeManager; }
    ITeamVsTeamEventManager& TeamVsTeamEventManager() const override { return *m_teamVsTeamEventManager; }
    ISeasonalOfferTiers& OfferManager() const override { return *m_offerManager; }
    IRaceEventManager& RaceEventManager() const override { return *m_raceEventManager; }

    Ref<GameEvent> SendStartEvent;
    Ref<GameEvent> SendSuccessEvent;
    Ref<GameEvent> SendFailureEvent;
    // The connectivity diagnostics beside the manager; it reads the sync status from here, and is not used here.
    Ref<InternetErrorState> InternetState;

private:
    static constexpr int NotSending = -1;

    void OnDisable() override { Reset(); }
    Routine SendOperationQueueToServer(Delegate<void(bool)> onComplete, RequestType type);
    bool IsQueueOfLoggedInPlayer() const;
    std::shared_ptr<OperationRequest> BeginSend(RequestType type);
    bool OnFlushComplete(const OperationRequest& request);
    bool FailFlush(PlayerResponseStatus status);
    void CheckBan(const PlayerStateResponse& response);
    void NameDevice();
    void DropConfirmedOperations(int lastAppliedId);
    void HandOutPlayerState(const PlayerStateResponse& response);

    Inject<ServerRequestHandler> m_serverRequestHandler;
    Inject<ITeamInbox> m_inboxManager;
    Inject<::UserData> m_userData;
    Inject<IUserPrefs> m_userPrefs;
    Inject<IInventory> m_inventory;
    Inject<IAccountProfile> m_playerProfile;
    Inject<::MetaGameParameters> m_metaGameParameters;
    Inject<IRewardManager> m_rewardManager;
    Inject<IServerTeam> m_teamManager;
    InjectAll<IEventManager> m_eventManagers;
    Inject<ISunChestManager> m_sunChestManager;
    Inject<IStarChestManager> m_starChestManager;
    Inject<IEndGameEventManager> m_endGameEventManager;
    Inject<SkerryServices> m_skerryServices;
    InjectAll<IPlayerStateRequester> m_stateRequesters;
    Inject<IBrewerManager> m_brewerManager;
    Inject<ISunflowerManager> m_sunflowerManager;
    Inject<ISLTEventManager> m_sltManager;
    Inject<ISLTLives> m_sltLifeManager;
    Inject<ITeamVsTeamEventManager> m_teamVsTeamEventManager;
    Inject<ISeasonalOfferTiers> m_offerManager;
    Inject<IRaceEventManager> m_raceEventManager;

    ReactiveValue<bool> m_flushCompleted;
    // The profile of the last player state that was taken.
    std::optional<PlayerProfileResponse> m_playerProfileData;
    // Replaced by a reset or a reload, which is how a send knows that its answer comes too late.
    std::shared_ptr<ClientOperations::OperationQueue> m_operations =
        std::make_shared<ClientOperations::OperationQueue>();
    // The name of the device that numbers the operations, shared with the requests that carry them. Replaced with the
    // queue.
    std::shared_ptr<std::string> m_device = std::make_shared<std::string>();
    // The id that the next operation gets.
    int m_currentOperationIndex = 1;
    // During a send, the last id that was given out before it.
    int m_sendingOperationIndex = NotSending;
    RequestType m_sendingRequestType = RequestType::Optional;
    std::optional<double> m_lastSuccessfulSync;
    SyncStatus m_currentSyncStatus = SyncStatus::Pending;
    SyncStatus m_lastSyncStatus = SyncStatus::Ok;
    PlayerResponseStatus m_lastPlayerResponse = PlayerResponseStatus::NA;
    // The device's clock minus the server's, in milliseconds.
    std::int64_t m_serverUtcOffset = 0;
    int m_pendingWalletRequests = 0;
    bool m_isInit = false;
};
