#include "backend/operations/ClientOperationManager.h"

#include "backend/operations/IEventManager.h"
#include "backend/operations/IInventory.h"
#include "backend/operations/IPlayerStateRequester.h"
#include "backend/operations/IServerTeam.h"
#include "backend/operations/IStarChestManager.h"
#include "backend/operations/ISunChestManager.h"
#include "backend/operations/ITeamInbox.h"
#include "backend/operations/OperationRequest.h"
#include "backend/profile/IAccountProfile.h"
#include "backend/profile/UserData.h"
#include "backend/requests/ServerRequestHandler.h"
#include "backend/save/UserPrefs.h"
#include "backend/session/SkerryServices.h"
#include "config/build/BuildConfig.h"
#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "core/services/IGameRestarter.h"
#include "core/util/logging/Debug.h"
#include "core/util/routines/Routines.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/base/Guarded.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

using ClientOperations::OperationQueue;
using ClientOperations::OperationResult;

namespace {

constexpr const char* OperationsKey = "Operations";
constexpr const char* OperationsIndexKey = "OperationsIndex";
constexpr const char* OperationsDeviceKey = "OperationsDevice";
constexpr const char* OperationsDeviceFolderKey = "OperationsDeviceFolder";
constexpr std::size_t DeviceNameBytes = 16;
constexpr float SyncIntervalSeconds = 30;
// No player gets this far, so a higher id is damaged. It leaves room to count on.
constexpr int HighestOperationId = 1 << 30;

} // namespace

DESCRIBE(ClientOperationManager) {
    OPTIONAL_FIELDS(SendStartEvent, SendSuccessEvent, SendFailureEvent);
    STATE(m_currentOperationIndex, m_currentSyncStatus, m_lastSyncStatus, m_lastPlayerResponse,
          m_pendingWalletRequests);
    INJECTS(m_serverRequestHandler, m_inboxManager, m_userData, m_userPrefs, m_inventory, m_playerProfile,
            m_metaGameParameters, m_rewardManager, m_teamManager, m_eventManagers, m_sunChestManager,
            m_starChestManager, m_endGameEventManager, m_skerryServices, m_stateRequesters, m_brewerManager,
            m_sunflowerManager, m_sltManager, m_sltLifeManager, m_teamVsTeamEventManager, m_offerManager,
            m_raceEventManager);
    type.Method("Flush", static_cast<void (Self::*)()>(&Self::Flush));
}

void ClientOperationManager::Init(Delegate<void(const TypeInfo&)> onInitDone) {
    if (m_isInit) return;
    Reset();
    m_isInit = true;
    m_lastSuccessfulSync.reset();
    m_serverUtcOffset = 0;
    LoadQueue();
    onInitDone(GetTypeInfo());
}

void ClientOperationManager::Reset() {
    m_isInit = false;
    m_operations = std::make_shared<OperationQueue>();
    m_device = std::make_shared<std::string>();
    m_sendingOperationIndex = NotSending;
    m_currentSyncStatus = SyncStatus::Pending;
    m_lastSyncStatus = SyncStatus::Ok;
    m_lastPlayerResponse = PlayerResponseStatus::NA;
    m_playerProfileData.reset();
}

void ClientOperationManager::LoadQueue() {
    m_operations = std::make_shared<OperationQueue>();
    m_device = std::make_shared<std::string>(m_userPrefs->GetString(OperationsDeviceKey));
    m_sendingOperationIndex = NotSending;
    m_currentOperationIndex = std::clamp(m_userPrefs->GetInt(OperationsIndexKey, 1), 1, HighestOperationId);
    if (m_userPrefs->HasString(OperationsKey)) {
        const std::string saved = m_userPrefs->GetString(OperationsKey);
        try {
            *m_operations = ClientOperations::RestoreQueue(saved);
        } catch (const JsonError& error) {
            Debug::LogErrorFormat("[ClientOperationManager] Failed to deserialize operation queue: {0}, error: {1}",
                                  saved, error.what());
        }
    }
    NameDevice();
}

// The server counts the ids of each device of a player apart, so that the operations of one are never taken for those
// of another that it has seen. A save found in another folder than the one it was named in has been copied or moved
// there, and takes a name of its own; what it queued before keeps the name that numbered it, as do the operations of
// an older game's queue, which name none.
void ClientOperationManager::NameDevice() {
    const std::string folder = Crypto::Sha256Hex(m_userPrefs->UserDataPath()).substr(0, 2 * DeviceNameBytes);
    if (!m_device->empty() && m_userPrefs->GetString(OperationsDeviceFolderKey) == folder) return;
    *m_device = Crypto::ToHex(Crypto::IdBytes(DeviceNameBytes));
    m_userPrefs->SetString(OperationsDeviceKey, *m_device);
    m_userPrefs->SetString(OperationsDeviceFolderKey, folder);
}

void ClientOperationManager::Save() {
    if (!m_isInit) return;
    m_userPrefs->SetString(OperationsKey, ClientOperations::SaveQueue(*m_operations));
    m_userPrefs->SetInt(OperationsIndexKey, m_currentOperationIndex);
}

OperationResult ClientOperationManager::ApplyOperation(std::shared_ptr<ClientOperations::OperationBase> operation) {
    if (!m_isInit) {
        Debug::LogError("[ClientOperationManager] Tried to ApplyOperation, but IsInit is false");
        return OperationResult::Fail;
    }
    operation->timestamp = Time::UtcMilliseconds();
    operation->version = BuildConfig::BuildVersion();
    if (!operation->configs && operation->configSignature.empty()) {
        operation->configSignature = m_skerryServices->AppConfigData().AppConfigSignature;
    }
    if (const OperationResult result = operation->Apply(*this); result != OperationResult::Succeed) return result;

    NameDevice();
    operation->device = *m_device;
    operation->opID = m_currentOperationIndex++;
    m_operations->push_back(std::move(operation));
    Save();
    m_currentSyncStatus = SyncStatus::Pending;
    return OperationResult::Succeed;
}

void ClientOperationManager::Flush() {
    Flush({this, [this](bool success) { m_flushCompleted.SetValueAndNotify(success); }});
}

void ClientOperationManager::Flush(Delegate<void(bool)> onComplete, RequestType type) {
    Routines::Run(SendOperationQueueToServer(std::move(onComplete), type));
}

Task<bool> ClientOperationManager::FlushRoutine(RequestType type) {
    const ReplaySubject<bool> answered;
    Flush({this, [answered](bool success) { answered.CompleteWith(success); }}, type);
    co_return co_await answered;
}

Observable<> ClientOperationManager::FlushAsObservable(RequestType type) {
    const ReplaySubject<> outcome;
    const auto report = [this, outcome](bool success) {
        if (success) {
            outcome.CompleteWith();
        } else {
            outcome.Fail(SkerryFlushException());
        }
        m_flushCompleted.SetValueAndNotify(success);
    };
    Flush({this, report}, type);
    return outcome;
}

Routine ClientOperationManager::SendOperationQueueToServer(Delegate<void(bool)> onComplete, RequestType type) {
    const bool followsASend = IsSending();
    const std::weak_ptr<OperationQueue> askedFor = m_operations;
    while (m_sendingOperationIndex != NotSending) {
        co_await EndOfFrame();
    }
    const bool isSameQueue = askedFor.lock() == m_operations;
    if (followsASend && isSameQueue && type == m_sendingRequestType && m_operations->empty())
        co_return onComplete(true);
    if (!m_isInit || !IsQueueOfLoggedInPlayer()) co_return onComplete(false);

    // A long queue, such as a long play offline leaves, goes in parts, each on top of the state that the last brought.
    const std::shared_ptr<OperationQueue> sentQueue = m_operations;
    bool success = false;
    for (bool more = true; more;) {
        const std::shared_ptr<OperationRequest> request = BeginSend(type);
        co_await m_serverRequestHandler->Run(request, {}, type);
        success = false;
        if (sentQueue == m_operations)
            Guarded("adopting the player's state", [&] { success = OnFlushComplete(*request); });
        more = success && sentQueue == m_operations && request->LeftSomeOut() && !m_operations->empty();
    }
    Guarded("reporting a flush", [&] { onComplete(success); });
    if (sentQueue == m_operations) m_sendingOperationIndex = NotSending;
}

// Between the switch to another account and the end of the next login, the session is no longer the save file's.
bool ClientOperationManager::IsQueueOfLoggedInPlayer() const {
    const std::string account = m_skerryServices->GetAccountId();
    const std::string user = m_userPrefs->CurrentUserId();
    return account.empty() || account == user || ::UserPrefs::IsLocalUserId(user);
}

std::shared_ptr<OperationRequest> ClientOperationManager::BeginSend(RequestType type) {
    if (SendStartEvent) SendStartEvent->Raise(this);
    EventManager::Send(OperationQueueStartEvent());
    m_currentSyncStatus = SyncStatus::Syncing;
    m_sendingRequestType = type;
    m_sendingOperationIndex = m_currentOperationIndex - 1;

    const bool wallet =
        type == RequestType::Wallet || type == RequestType::WalletOptional || m_pendingWalletRequests > 0;
    const Ref<Skerry::Session> session = m_skerryServices->Session();
    return std::make_shared<OperationRequest>(m_operations, m_device, wallet, m_serverRequestHandler->IsLoggedIn(),
                                              m_skerryServices->AppConfigData().AppConfigSignature,
                                              session ? Json::Parse(session->GetProfileFieldsAsJsonString()) : Json());
}

bool ClientOperationManager::OnFlushComplete(const OperationRequest& request) {
    if (request.ErrorCode != GameRequestError::NoError) return FailFlush(PlayerResponseStatus::Error);
    if (!request.Response) return FailFlush(PlayerResponseStatus::Invalid);

    CheckBan(*request.Response);
    if (!m_isInit) return false;
    if (!request.Response->IsValid()) return FailFlush(PlayerResponseStatus::Invalid);

    // A repeated request also carries what was queued since the first attempt; one that holds a part of the queue, only
    // that part.
    m_sendingOperationIndex =
        request.LeftSomeOut() ? request.LastSentId() : std::max(m_sendingOperationIndex, request.LastSentId());
    UpdatePlayerState(*request.Response);
    SetCurrentSyncStatus(SyncStatus::Ok);
    m_lastSyncStatus = SyncStatus::Ok;
    if (SendSuccessEvent) SendSuccessEvent->Raise(this);
    m_pendingWalletRequests = std::max(m_pendingWalletRequests - 1, 0);
    return true;
}

bool ClientOperationManager::FailFlush(PlayerResponseStatus status) {
    m_currentSyncStatus = m_lastSyncStatus = SyncStatus::Failed;
    m_lastPlayerResponse = status;
    if (SendFailureEvent) SendFailureEvent->Raise(this);
    return false;
}

// A ban that begins or ends sends the player back to the splash, which may reset this manager at once.
void ClientOperationManager::CheckBan(const PlayerStateResponse& response) {
    if (response.IsPlayerBanned() == m_userPrefs->GetBool(KeyPlayerBanned)) return;

    if (response.IsPlayerBanned()) {
        m_userPrefs->SetBool(KeyPlayerBanned, true);
        m_userPrefs->SetString(KeyPlayerBannedMessage, response.Error->message);
    } else {
        m_userPrefs->DeleteKey(KeyPlayerBanned);
        m_userPrefs->DeleteKey(KeyPlayerBannedMessage);
    }
    IGameRestarter::Current()->ReLogin();
}

void ClientOperationManager::UpdatePlayerState(const PlayerStateResponse& response) {
    UpdateServerOffset(response);
    DropConfirmedOperations(response.Operation);

    // What the managers queue while they take the state is already on top of it.
    const OperationQueue pending = *m_operations;
    HandOutPlayerState(response);
    for (const auto& operation : pending) {
        operation->Apply(*this);
    }
    Save();
    m_lastSuccessfulSync = Time::RealNow();
}

// The server has had every operation sent, applied or refused, unless it stopped short of the last, when the rest of
// them no longer fit its state: either way they go, and only they. Those queued since stay, and any numbered within
// what the server has had from this device, as in a save put back from before, are numbered on from it: it would take
// them for operations that it has seen, and they have never been sent.
void ClientOperationManager::DropConfirmedOperations(int lastAppliedId) {
    const auto wasSent = [this](const auto& operation) { return operation->opID <= m_sendingOperationIndex; };
    int lastSentId = 0;
    for (const auto& operation : *m_operations) {
        if (wasSent(operation)) lastSentId = std::max(lastSentId, operation->opID);
    }
    m_lastPlayerResponse = lastAppliedId >= lastSentId ? PlayerResponseStatus::Ok : PlayerResponseStatus::PartialReject;
    std::erase_if(*m_operations, wasSent);

    const int seen = std::min(lastAppliedId, HighestOperationId);
    m_currentOperationIndex = std::max(m_currentOperationIndex, seen + 1);
    if (!m_operations->empty() && m_operations->front()->opID <= seen) {
        for (const auto& operation : *m_operations) {
            operation->opID = m_currentOperationIndex++;
        }
    }
}

void ClientOperationManager::HandOutPlayerState(const PlayerStateResponse& response) {
    ApplyServerInventory(response);
    m_userData->SetData(response.UserData);
    m_playerProfileData = response.PlayerProfile;
    m_teamManager->SetServerTeamData(response.Team);
    m_inboxManager->SetInboxMessages(response.InboxMessages);
    m_playerProfile->SetPlayerResponse(*response.PlayerProfile);
    if (response.SunChests) m_sunChestManager->SetData(*response.SunChests);
    m_starChestManager->SetData(response.StartChests, response.AvatarStarChests);
    for (const Ref<IEventManager>& manager : m_eventManagers) {
        manager->SetData(response);
    }
    for (const Ref<IPlayerStateRequester>& requester : m_stateRequesters) {
        requester->SetPlayerStateResponse(response);
    }
}

void ClientOperationManager::UpdateServerOffset(const PlayerStateResponse& response) {
    constexpr std::int64_t Year3000 = 32'503'680'000'000;
    const bool isPlausible = response.serverTime > 0 && response.serverTime < Year3000;
    m_serverUtcOffset = isPlausible ? Time::UtcMilliseconds() - response.serverTime : 0;
}

void ClientOperationManager::ApplyServerInventory(const PlayerStateResponse& response) {
    m_inventory->ReplaceInventory(response.Inventory->Items, response.Inventory->Bundles,
                                  response.Inventory->TimedItems);
}

std::int64_t ClientOperationManager::ServerUTCTime() const {
    return Time::UtcMilliseconds() - m_serverUtcOffset;
}

float ClientOperationManager::TimeSinceLastSync() const {
    return static_cast<float>(Time::RealNow() - m_lastSuccessfulSync.value_or(0));
}

bool ClientOperationManager::IsSyncPending() const {
    return !m_lastSuccessfulSync || TimeSinceLastSync() > SyncIntervalSeconds || !m_operations->empty();
}

void ClientOperationManager::SetCurrentSyncStatus(SyncStatus status) {
    m_currentSyncStatus = status == SyncStatus::Ok && !m_operations->empty() ? SyncStatus::Pending : status;
}

std::string ClientOperationManager::GetSystemState() const {
    return Format("{0}{1}", static_cast<int>(m_currentSyncStatus), static_cast<int>(m_lastPlayerResponse));
}
