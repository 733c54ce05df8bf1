/*
 * Stands between the game and the message logic: it passes requests on, turns the logic's events
 * into its own signals, and reads and writes the saved store text. Init subscribes to the login
 * state, the first login makes the logic, and messages are parsed once both the logic and the
 * proxy exist, whichever comes first. Until the logic exists, the queries that need it answer with
 * zero, false or an empty list.
 */
#include "social/messages/PlayerCommController.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/SocialOperations.h"
#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "core/events/EventManager.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/SceneEvents.h"
#include "core/services/IUserPrefs.h"
#include "economy/inventory/Inventory.h"
#include "economy/rewards/RewardManager.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "meta/map/chapters/ChapterManager.h"
#include "meta/map/menu/ChapterMenuPopup.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/settings/SettingsPopup.h"
#include "social/messages/IPlayerCommProxy.h"
#include "social/messages/MessageData.h"
#include "social/messages/PlayerCommControllerLogic.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>

DESCRIBE(PlayerCommController) {
    INJECTS(m_inventory, m_rewardManager, m_shopSpriteMapping, m_badgeSpriteMapping, m_userPrefs,
            m_clientOperationManager, m_skerryService, m_skerryServices, m_chapterManager, m_coreProgress);
}

PlayerCommController::PlayerCommController() = default;
PlayerCommController::~PlayerCommController() = default;

// Reports itself done without waiting for a login, so a player who starts offline is not held up.
// The logic follows when the login state turns to LoggedIn.
void PlayerCommController::Init(InitCallback onInitDone) {
    m_skerryService->Connected().Subscribe(m_disposables, [this](LoginState state) {
        if (state == LoginState::LoggedIn) InitAsync();
    });
    m_isInit = true;
    onInitDone(GetTypeInfo());
    m_skerryService->InternetReachability().Subscribe(m_disposables, [this](NetworkReachability reachability) {
        OnChangeConnectivity(reachability != NetworkReachability::NotReachable);
    });
}

// Ends the login, connectivity and transition subscriptions. The logic and its parsed messages
// stay.
void PlayerCommController::Reset() {
    m_disposables.Clear();
}

void PlayerCommController::Dispose() {
    m_disposables.Clear();
}

// Only the first login makes the logic; it then lasts the run. A relogin may bring the kit a new message service,
// empty and unsynced: its feeds are fetched, synced and watched again.
void PlayerCommController::InitAsync() {
    // The logic must exist before the service is compared, as a new service is set up through it
    // below.
    if (!m_logic) MakeLogic();
    const Ref<Skerry::PlayerComm> comm = m_skerryServices->PlayerComm();
    // A further login with the same service stops here; going on would fetch, sync and start the
    // periodic sync a second time.
    if (m_setUpComm && m_setUpComm == comm) return;
    m_setUpComm = comm;
    m_logic->InitPlayerComm({this, [this] {
                                 // The proxy may not have arrived by now. Then InitMessageParse
                                 // does the parse when it comes.
                                 if (m_proxy) m_logic->InitParseMessages(m_proxy);
                             }});
}

// Wires the new logic to this controller's signals. This has to happen before InitPlayerComm,
// which can lead to a parse that raises them.
void PlayerCommController::MakeLogic() {
    m_logic = std::make_unique<PlayerCommControllerLogic>(this);
    m_logic->OnNotificationChange.Add(this, [this](int count) { m_onNotificationChange(count); });
    m_logic->OnClaimSuccessful.Add(this, [this](const MessagePtr& message) { m_onClaimSuccessful(message); });
    m_logic->OnSurveyLoaded.Add(this, [this] { m_onRemoveLoadingScreen(); });
    // Forced openings are decided once, after the first parse of this logic. A message that the
    // player passes over later in the run raises its ignoreCount but does not become forced until
    // a logic made in a later run parses the store.
    m_logic->MessagesParsedObservable().First().Subscribe(this, [this] { m_logic->UpdateForceOpenMessages(); });
    EventManager::AsObservable<Event_OnTransitionStarted>().Subscribe(
        m_disposables, [this](const Event_OnTransitionStarted& transition) {
            // Going from the map into a level counts as passing over the waiting messages; other
            // transitions do not.
            if (transition.fromState == GlobalState::Meta && transition.toState == GlobalState::Core)
                m_logic->IncreaseMessageIgnoreCount();
        });
}

// Offline, the badges are told 0 while the logic keeps its count. With 3 unread messages, losing
// the connection sends 0 and regaining it sends 3 again, with no parse needed.
void PlayerCommController::OnChangeConnectivity(bool reachable) {
    m_onNotificationChange(reachable ? UnreadCount() : 0);
}

int PlayerCommController::UnreadCount() const {
    return m_logic ? m_logic->UnreadCount() : 0;
}

// The proxy is kept even without a logic, so that the parse after the first login can use it. With
// a logic, the messages are parsed at once, from whatever the kit holds by then.
void PlayerCommController::InitMessageParse(Ref<IPlayerCommProxy> proxy) {
    m_proxy = proxy;
    if (m_logic) m_logic->InitParseMessages(std::move(proxy));
}

std::vector<PlayerCommController::MessagePtr> PlayerCommController::SortedMessages() const {
    return m_logic ? m_logic->SortedMessages() : std::vector<MessagePtr>();
}

// Looks at the models' read flags, which the last sorting or a later mark has set.
bool PlayerCommController::BackToLobbyWaiting() const {
    return std::ranges::any_of(SortedMessages(),
                               [](const MessagePtr& message) { return !message->read && message->back_to_lobby; });
}

// Empty until the proxy is set.
std::string PlayerCommController::Language() const {
    return m_proxy ? m_proxy->Language() : std::string();
}

bool PlayerCommController::IsSurveyOpen() const {
    return m_logic && m_logic->IsSurveyOpen();
}

bool PlayerCommController::ForceSequence() const {
    return m_logic && m_logic->ForceSequence();
}

bool PlayerCommController::RequireSequence() const {
    return m_logic && m_logic->RequireSequence();
}

void PlayerCommController::SetMessageRead(MessagePtr message) {
    if (m_logic) m_logic->SetLocalMessageRead(std::move(message));
}

void PlayerCommController::ResetAllMessagesSorted() {
    if (m_logic) m_logic->ResetAllMessagesSorted();
}

Ref<Sprite> PlayerCommController::GetRewardIcon(const std::string& itemId) const {
    return m_shopSpriteMapping->GetItemSprite(itemId);
}

// An avatar without a mapped badge gives a null sprite, which callers must expect.
Ref<Sprite> PlayerCommController::GetBadge(int avatarId) const {
    const BadgeSpriteMapping::Badge* badge = m_badgeSpriteMapping->GetPlayerBadge(avatarId);
    return badge ? badge->sprite : Ref<Sprite>();
}

void PlayerCommController::SendAnalyticsEvent(OrderedMap<std::string, std::string> parameters) const {
    AnalyticsManager::SendAnalyticEvent("inbox", std::move(parameters));
}

// RequireSequence is asked at the start, so that with nothing to show the map's queue moves on
// without waiting for popups to close.
Routine PlayerCommController::LandingSequence() {
    if (!m_logic || !RequireSequence()) co_return;
    co_await m_logic->LandingSequence();
}

void PlayerCommController::ProcessUrl(const std::string& url, const std::string& backupUrl) {
    if (!m_proxy) return;
    // Set before the call: if the proxy called back at once, setting it afterwards would leave the
    // page marked as opening.
    m_isOpeningPage = true;
    m_proxy->ProcessUrl(url, backupUrl, {this, [this] {
                                             m_isOpeningPage = false;
                                             m_onRemoveLoadingScreen();
                                         }});
}

// Covers both kinds of waiting: a page being opened here through the proxy, and work that the
// logic itself reports as busy.
bool PlayerCommController::IsActionUnderWay() const {
    return m_isOpeningPage || (m_logic && m_logic->IsBusy());
}

void PlayerCommController::RemoveMessage(MessagePtr message) {
    if (m_logic) m_logic->RemoveMessage(std::move(message));
}

// Asks the reachability value at this moment, so the logic can poll it while a claim runs.
bool PlayerCommController::IsConnected() const {
    return m_skerryService->InternetReachability().Value() != NetworkReachability::NotReachable;
}

void PlayerCommController::LoadAssets(MessagePtr message, Delegate<void(bool, std::string)> onLoaded) {
    if (m_logic) m_logic->LoadAssets(std::move(message), std::move(onLoaded));
}

// Closes the settings popup before the chapter menu is shown. The menu gets the chapter that
// matches the current snippet amount, and the saga level less one: at level 12 it is handed 11. If
// the popup host gives no menu, nothing more happens.
void PlayerCommController::ShowIntroVideo() {
    PopupHost::CloseIfVisible<SettingsPopup>();
    const int snippets = m_chapterManager->CurrentSnippetAmount();
    if (const Ref<ChapterMenuPopup> menu = PopupHost::Show<ChapterMenuPopup>()) {
        menu->SetData(m_chapterManager->GetChapterIndexBySnippetAmount(snippets), snippets,
                      m_coreProgress->CurrentSagaLevel() - 1, m_chapterManager->GetChaptersAmountAvailable(), false,
                      true);
    }
}

// Replaces the whole saved text, so json must hold the complete store, not a single record.
void PlayerCommController::SavePlayerCommPrefs(const std::string& json) {
    m_userPrefs->SetString(PP_Key, json);
}

std::string PlayerCommController::GetPlayerCommPrefs() {
    return m_userPrefs->HasString(PP_Key) ? m_userPrefs->GetString(PP_Key) : std::string();
}

// A parse with stored records calls this even when nothing has expired; the check keeps such a
// parse from sending an empty operation.
void PlayerCommController::ProcessExpiredMessages(const std::vector<std::string>& messageIds) {
    if (messageIds.empty()) return;
    m_clientOperationManager->ApplyOperation(std::make_shared<ClientOperations::ClaimInboxRewardOperation>(messageIds));
}
