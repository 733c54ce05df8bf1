/*
 * Runs the event's whole cycle on the client: it waits for config, levels and an event, draws or
 * restores the event's level set, starts its levels, counts wins and hands out chests. SetData
 * brings in the server's state, while level results arrive through the global event bus and lead
 * to mailbox messages once the player is back on the map. The drawn sets and the scenery live in
 * user preferences, so they outlast a run; the cancelled flag and the level-start fields are held
 * in memory and steer the handlers between a level's start and its end. CancelEvent is the common
 * way out, both for a setup that cannot work and for a claimed chest.
 */
#include "meta/events/slt/SLTEventManager.h"

#include <algorithm>
#include <memory>

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/EventOperations.h"
#include "backend/operations/LevelOperations.h"
#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/PlayerProfileBase.h"
#include "backend/responses/PlayerStateResponse.h"
#include "config/build/SceneContainer.h"
#include "config/parameters/ChapterConfig.h"
#include "config/parameters/ChaptersConfig.h"
#include "config/parameters/MetaGameParameters.h"
#include "content/scenes/ScenePreloader.h"
#include "core/events/EventManager.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/NotificationEvents.h"
#include "core/events/records/SceneEvents.h"
#include "core/services/CoreManagerBase.h"
#include "core/services/IUserPrefs.h"
#include "core/util/collections/EnumExt.h"
#include "core/util/random/GameRandom.h"
#include "economy/gifts/UnlockPopup.h"
#include "economy/profile/PlayerProfile.h"
#include "economy/rewards/RewardManager.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/model/content/LevelAssetsPreloader.h"
#include "level/session/SLTProgress.h"
#include "meta/events/slt/SLTEventPopup.h"
#include "meta/events/slt/SLTLifeManager.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/popups/PopupHost.h"

// Sets are stored as JSON under LEVELS_KEY and outlast the app's run, so a change to these fields
// meets text written before it. LoadLevelSetData drops the whole history when that text cannot be
// read.
DESCRIBE(SLTEventManager::SaveItem) {
    FIELDS(EventId, Items);
}

DESCRIBE(SLTEventManager::SaveData) {
    FIELDS(LevelSets);
}

DESCRIBE(SLTEventManager::BiomeOverrideInfo) {
    FIELDS(m_eventId, m_biomeId);
}

DESCRIBE(SLTEventManager) {
    STATE(m_playerResponse, m_isCancelled, m_sltLevelNumber, m_levelStartedFromPopup, m_shouldClaimMiniReward,
          m_eventIdAtLevelStart);
    INJECTS(m_coreProgress, m_metaGameParameters, m_coreManager, m_levelPoolManager, m_levelContentManager, m_progress,
            m_badgeSpriteMapping, m_playerProfile, m_chaptersConfig, m_levelAssetsPreloader, m_scenePreloader);
}

// Three sources may arrive in any order, and each is cut to its first useful value, so each lowers
// the shared count once: 3, 2, 1, 0. The count sits behind a shared pointer because the callbacks
// outlive this method.
void SLTEventManager::OnContextStart() {
    Super::OnContextStart();

    // The set can be drawn once the tuning, the levels and an event are all there.
    auto waiting = std::make_shared<int>(3);
    const auto arrived = [this, waiting] {
        if (--*waiting == 0) ValidateConfigs();
    };
    m_metaGameParameters->AppConfigLoaded().WhereTrue().First().Subscribe(m_disposables, arrived);
    m_levelContentManager->LevelsLoaded().WhereTrue().First().Subscribe(m_disposables, arrived);
    CurrentEventObservable()
        .First([](const Event& event) { return event != nullptr; })
        .Subscribe(m_disposables, arrived);

    ::EventManager::AsObservable<Event_OnStartLoadingLevel>().Subscribe(
        m_disposables, [this](const Event_OnStartLoadingLevel& loading) {
            if (loading.levelType != LevelType::SLT) {
                m_eventIdAtLevelStart = "";
                return;
            }
            ++m_sltLoadsBegun;
            // The event's id is fixed here, when loading starts, because the current event may
            // change during play. The win and fail handlers then credit the event under which the
            // level began.
            if (const Event event = GetCurrentEvent()) {
                m_eventIdAtLevelStart = event->EventId;
            } else {
                m_eventIdAtLevelStart.reset();
            }
        });
    ::EventManager::AsObservable<Event_OnLevelLoaded>().Subscribe(
        m_disposables, [this](const Event_OnLevelLoaded& loaded) { m_loadedLevelType = loaded.levelType; });
    ::EventManager::AsObservable(SimpleEvent::LevelCompleted).Subscribe(m_disposables, [this] {
        // The completed and failed signals carry no level type, so the type noted at the last load
        // decides whether the result belongs to this event.
        if (m_loadedLevelType == LevelType::SLT) OnLevelCompleted(EventIdAtLevelStart());
    });
    ::EventManager::AsObservable(SimpleEvent::LevelFailed).Subscribe(m_disposables, [this] {
        if (m_loadedLevelType == LevelType::SLT) OnLevelFailed();
    });
    ::EventManager::AsObservable<Event_OnTransitionStarted>().Subscribe(
        m_disposables, [this](const Event_OnTransitionStarted& transition) { OnBackToLobby(transition); });
    m_clientOperationManager->FlushCompleted().Subscribe(m_disposables,
                                                         [this](bool success) { OnFlushCompleted(success); });
}

// A cancelled event takes no more server state, which keeps it from coming back during the run.
// The player's response is stored before the events are refreshed, since a change of event leads
// to CanParticipateInSLT, which reads it.
void SLTEventManager::SetData(const PlayerStateResponseBase& state) {
    if (m_isCancelled) return;

    m_playerResponse = state.SLT;
    SetEvents(state.SinglePlayerEvents);
    RefreshCurrentEvent();

    if (!m_playerResponse) return;
    m_progress->UpdateProgress(m_playerResponse->LevelsCompleted, m_playerResponse->TotalEventsCompleted);
    // Done for the first response that carries SLT data. With 3 levels completed, the stored map
    // progress becomes 3 and the level number 4; afterwards StartLevel and OnBackToLobby move the
    // number, so a later response does not disturb it.
    if (std::exchange(m_isInitialSetData, false)) {
        m_userPrefs->SetInt(LAST_MAP_PROGRESS_KEY, m_playerResponse->LevelsCompleted);
        m_sltLevelNumber = m_playerResponse->LevelsCompleted + 1;
    }
}

const std::optional<SLTEventConfig>& SLTEventManager::Config() const {
    return m_metaGameParameters->SltConfig();
}

// The first configuration sets the length for all: TryCreateLevelList accepts a draw only when it
// has this many levels. Gives 0 while there is no config.
int SLTEventManager::TotalLevelsInSet() const {
    const auto& config = Config();
    return config && !config->levelConfigs.empty() ? static_cast<int>(config->levelConfigs[0].size()) : 0;
}

int SLTEventManager::ConfigCount() const {
    return Config() ? static_cast<int>(Config()->levelConfigs.size()) : 0;
}

int SLTEventManager::TotalBigChestLevels() const {
    return Config() ? Config()->eventsCompletedForReward : 0;
}

// A start whose low half is 0 would give no generator at all; its sets are drawn as if it were 1.
int SLTEventManager::Seed() const {
    const Event event = GetCurrentEvent();
    if (!event) return -1;
    // Keeps the low 32 bits and reads them as signed. A start of 4294967301, which is 2^32 + 5,
    // gives 5, while a low half with its top bit set gives a negative seed, so a negative value
    // alone does not mean that no event runs.
    const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(event->Start & 0xFFFFFFFF));
    return seed == 0 ? 1 : seed;
}

// Runs when the last of the three awaited sources has arrived. Without a config it cancels and
// never subscribes, so no level set is drawn.
void SLTEventManager::ValidateConfigs() {
    if (!Config()) return CancelEvent("Skerry config not found.");
    if (Config()->levelConfigs.empty()) CancelEvent("Level configs is null.");
    CurrentEventObservable().Subscribe(m_disposables, [this](const Event& event) { OnEventChanged(event); });
}

bool SLTEventManager::CanParticipateInSLT() const {
    const Event event = GetCurrentEvent();
    if (!Config() || m_isCancelled || !event) return false;
    // Only a known match with the last completed event shuts the player out. An event without an
    // id, or a time before the first server response, counts as open.
    return event->EventId.empty() || !m_playerResponse || event->EventId != m_playerResponse->LastCompletedEventId;
}

// A set in memory that belongs to another event gives way too, so that an event's set is the same on every run.
void SLTEventManager::OnEventChanged(const Event& event) {
    if (!event || !CanParticipateInSLT()) return;
    if (m_levelListEventId != event->EventId) m_levelList.clear();
    // Loading comes first even when a new set will be needed: it fills m_saveData, from which the
    // draw learns which levels to avoid and to which the new set is appended.
    LoadLevelSetData(event->EventId);
    if (m_levelList.empty()) CreateLevelList(event->EventId);
}

// An empty reason marks the ordinary end after a claimed chest and logs no error. Observers are
// told before the event is removed, so they can still look it up; once the flag is set, SetData
// ignores the server and CanParticipateInSLT is false.
void SLTEventManager::CancelEvent(const std::string& reason) {
    if (!reason.empty()) Debug::LogError(reason);
    m_eventCancelled.Emit();
    RemoveEvent(EventId());
    m_isCancelled = true;
}

// The server takes a life for each level that it is told of, so it hears only of a level that began to load: not of
// one that the session refused, for want of lives or because another was loading.
bool SLTEventManager::StartLevel() {
    const Event event = GetCurrentEvent();
    if (!event) {
        Debug::LogError("[SLT] No event to play a level of");
        return false;
    }
    // The count of completed levels doubles as the index of the next one: after 2 wins, index 2 is
    // the third level, and its shown number is 3. When the set is finished the index equals the
    // list's size, and the range check ends the call, as it does when no set has been drawn.
    const int index = m_progress->LevelsCompleted();
    if (index < 0 || index >= std::ssize(m_levelList)) {
        Debug::LogErrorFormat("[SLT] Invalid levelsCompleted: {0} (levels list count is {1})", index,
                              m_levelList.size());
        return false;
    }
    const int level = m_levelContentManager->GetLevelNumber(m_levelList[index].LevelName);
    m_levelStartedFromPopup = true;
    m_sltLevelNumber = index + 1;
    StartLevelPreloading(level);

    // The handler for Event_OnStartLoadingLevel raises this counter during LoadLevel, so an
    // unchanged value means that the load was refused. The same handler has by then set the event
    // id that the join operation takes.
    const int loadsBefore = m_sltLoadsBegun;
    m_coreManager->LoadLevel(LevelType::SLT, level, GetBiomeOverride(event->EventId));
    if (m_sltLoadsBegun == loadsBefore) return true;
    m_clientOperationManager->Apply<ClientOperations::SLTJoinEventOperation>(EventIdAtLevelStart(), *this);
    m_clientOperationManager->Flush();
    return true;
}

// StartLevel calls this before LoadLevel, so that the level's assets and the level scene are
// already on their way when loading begins.
void SLTEventManager::StartLevelPreloading(int level) {
    m_levelAssetsPreloader->StartPreload(level);
    m_scenePreloader->Preload(SceneContainer::LevelSceneName);
}

// Counts the win locally and applies no client operation itself. With 5 levels in a set, the win
// that takes the count from 4 to 5 also adds a finished set and makes the mini chest due.
void SLTEventManager::OnLevelCompleted(const std::string& eventId) {
    if (!m_levelStartedFromPopup) return;

    m_progress->SetLevelsCompleted(m_progress->LevelsCompleted() + 1);
    if (m_progress->LevelsCompleted() == TotalLevelsInSet()) {
        // The finished set must be counted before the analytics below, because their parameters
        // read EventsCompleted.
        m_progress->SetEventsCompleted(m_progress->EventsCompleted() + 1);
        m_shouldClaimMiniReward = true;
        // Looks up the event of the level's start, not the current one. If it is gone, the
        // analytics are skipped but the progress stands.
        if (const Event event = GetEvent(eventId)) {
            SendEventProgressAnalytics(*event, 0);
            if (m_progress->EventsCompleted() == TotalBigChestLevels()) SendEventEndAnalytics(*event);
        }
    }
    m_progress->StoreLastValues();
    m_levelCompletionResult = ClientOperations::LevelCompletionResult::Success;
}

// Unlike a win, a failure is applied as an operation and flushed right here, with a score of 0.
// The stored result later makes OnBackToLobby reopen the popup.
void SLTEventManager::OnLevelFailed() {
    if (!m_levelStartedFromPopup) return;

    m_clientOperationManager->Apply<ClientOperations::SLTLevelOperation>(
        0, EventIdAtLevelStart(), *this, ClientOperations::LevelCompletionResult::Fail, nullptr,
        ClientOperations::LevelCompleteOperationBase::EventManagers());
    m_clientOperationManager->Flush();
    m_levelCompletionResult = ClientOperations::LevelCompletionResult::Fail;
}

// Acts on transitions to the map alone. After a loss the popup is asked for again; otherwise the
// level number moves on by one and a token flies to the button. The flag is cleared last, so one
// level leads to one message.
void SLTEventManager::OnBackToLobby(const Event_OnTransitionStarted& transition) {
    if (transition.toState != GlobalState::Meta) return;
    if (m_levelStartedFromPopup) {
        if (m_levelCompletionResult == ClientOperations::LevelCompletionResult::Fail) {
            m_mailbox->Post<SLTShowPopupMessage>();
        } else {
            ++m_sltLevelNumber;
            m_mailbox->Post<SLTMapTokenFlowMessage>();
        }
    }
    m_levelStartedFromPopup = false;
}

// The callback is attached only if a popup was really opened; without one it is not called. The
// short wait hands control back before the routine completes.
Routine SLTEventManager::ShowPopup(Delegate<> callbackOnClose) {
    const Ref<SLTEventPopup> popup = PopupHost::Show<SLTEventPopup>();
    if (popup) popup->onClose.push_back(callbackOnClose);
    co_await RealSeconds(0.001);
}

// Below the required saga level, or without a config, nothing is joined: onComplete is called at
// once so that the caller can go on, and onJoined is not. Otherwise the base class takes over both
// callbacks.
void SLTEventManager::JoinEvent(const Event& event, Delegate<> onComplete, Delegate<> onJoined) {
    if (event && m_coreProgress->CurrentSagaLevel() >= event->RequiredSagaLevel) {
        if (Config()) return SinglePlayerEventManager::JoinEvent(event, onComplete, onJoined);
        Debug::LogError("[SLT] Trying to join " + EventName() + " event but Skerry config is null");
    }
    if (onComplete) onComplete();
}

// The flag is kept in user preferences and not per event, so later events and later runs complete
// at once without a popup.
Observable<> SLTEventManager::ShowEventStartPopup(const Event& /*event*/) {
    if (m_userPrefs->GetBool(EVENT_START_SHOWN_KEY)) return Streams::Just();
    m_userPrefs->SetBool(EVENT_START_SHOWN_KEY, true);
    return PopupHost::Show<SLTEventPopup>()->OnCloseAsObservable().First();
}

// There is no end popup, so a caller waiting on the result is released at once.
Observable<> SLTEventManager::ShowEventEndPopup(const Event& /*event*/) {
    return Streams::Just();
}

void SLTEventManager::SendEventStartMessage() {
    m_mailbox->Post<SLTEventStartMessage>();
}

// The retry count belongs to the level type, not to one event, so it has to be cleared here or it
// would carry over.
void SLTEventManager::ResetEvent() {
    Super::ResetEvent();
    m_coreManager->ResetLevelRetryCount(LevelType::SLT);
}

// Progress and end events carry the same figures. The points argument is unused, which is why
// OnLevelCompleted can pass 0.
AnalyticsParameters SLTEventManager::GetAnalyticsParametersProgressEvent(const EventResponse& event, int) const {
    return GetAnalyticsParametersEndEvent(event);
}

AnalyticsParameters SLTEventManager::GetAnalyticsParametersEndEvent(const EventResponse& /*event*/) const {
    AnalyticsParameters parameters;
    parameters.Set("points_collected", ToText(m_progress->EventsCompleted() * TotalLevelsInSet()));
    parameters.Set("points_total", ToText(TotalBigChestLevels()));
    parameters.Set("level_set", ToText(TotalLevelsInSet()));
    return parameters;
}

// Chests

bool SLTEventManager::HasClaimableReward(BundleSourceType bundleSource) const {
    return m_rewardManager->IsRewardBundleAvailable(bundleSource);
}

bool SLTEventManager::HasAnyClaimableReward() const {
    return HasClaimableReward(BundleSourceType::SltEvent) || HasClaimableReward(BundleSourceType::SltEventEpic);
}

// Goes by the server's word alone, so it is false before the first response and may lag behind the
// local count after a win.
bool SLTEventManager::CurrentSetCompleted() const {
    const Event event = GetCurrentEvent();
    return event && m_playerResponse && event->EventId == m_playerResponse->LastCompletedEventId;
}

// Two ways lead to a chest. The local count shows a full set for the current event at once, before
// the server confirms it; the server's last completed event also covers a set whose event is no
// longer the current one. Either way, an id equal to the last claimed one rules the chest out.
bool SLTEventManager::ShouldHaveMiniReward() const {
    const std::string claimed = m_progress->LastClaimedSmallChestEvent();
    if (const Event event = GetCurrentEvent();
        event && m_progress->LevelsCompleted() == TotalLevelsInSet() && event->EventId != claimed) {
        return true;
    }
    return m_playerResponse && !m_playerResponse->LastCompletedEventId.empty() &&
           m_playerResponse->LastCompletedEventId != claimed;
}

bool SLTEventManager::ShouldHaveBigChestReward() const {
    const Event event = GetCurrentEvent();
    // The count must equal the target exactly. With a target of 3, the chest is due at 3 finished
    // sets, and not at 2 or 4.
    return event && m_progress->EventsCompleted() == TotalBigChestLevels() &&
           event->EventId != m_progress->LastClaimedBigChestEvent();
}

Observable<> SLTEventManager::ClaimMiniReward() {
    return ClaimChestReward(RewardBundleType(), ChestType::SltMiniChest);
}

Observable<> SLTEventManager::ClaimBigChestReward() {
    return ClaimChestReward(BundleSourceType::SltEventEpic, ChestType::SltBigChest);
}

// Without a granted bundle the stream yields at once, and the event is neither recorded as claimed
// nor cancelled. With one, the outcome arrives through the finish callback, which may run before
// or after this method returns.
Observable<> SLTEventManager::ClaimChestReward(BundleSourceType bundleSource, ChestType chestType) {
    m_userPrefs->SetInt(LAST_MAP_PROGRESS_KEY, 0);
    const std::optional<InventoryItemBundle> bundle = m_rewardManager->GetExistingRewardBundle(bundleSource);
    if (!bundle) return Streams::Just();

    const PaddockMeta::Reward reward = RewardManager::CreateRewardFromBundle(*bundle);
    // A replaying subject is needed because the empty-bundle path completes it before the caller
    // has had a chance to subscribe.
    const auto completion = std::make_shared<ReplaySubject<>>();
    // A chest that the reward manager did not hand over is still owed: nothing is recorded, and the event goes on.
    const auto finish = [this, bundleSource, completion](bool claimed) {
        if (!claimed) return completion->CompleteWith();
        const std::string completed = m_playerResponse ? m_playerResponse->LastCompletedEventId : "";
        if (bundleSource == BundleSourceType::SltEventEpic) {
            // The claim is recorded under the server's last completed event, the id that
            // ShouldHaveMiniReward and ShouldHaveBigChestReward compare against. Each chest keeps
            // its own record, so claiming one does not mark the other.
            m_progress->SetLastClaimedBigChestEvent(completed);
        } else {
            m_progress->SetLastClaimedSmallChestEvent(completed);
            m_shouldClaimMiniReward = false;
        }
        CancelEvent("");
        // The caller is told last, so it finds the claim recorded and the event already cancelled.
        completion->CompleteWith();
    };
    if (reward.items.empty()) {
        // The chest popup would show nothing and never answer: take the empty bundle quietly.
        m_rewardManager->ClaimReward(reward);
        finish(true);
    } else {
        m_rewardManager->ApplyReward(chestType, reward, {0, 0}, {this, finish});
    }
    CancelLocalNotification();
    return *completion;
}

void SLTEventManager::CancelLocalNotification() {
    NotificationCancelEvent cancel;
    cancel.NotificationId = SLTLifeManager::NEW_LIFE_NOTIFICATION;
    ::EventManager::Send(cancel);
}

// Shows at most one badge in a call, the first of the player type that counts as just unlocked.
// With none, the stream yields at once; otherwise it yields when the popup closes.
Observable<> SLTEventManager::CheckAvatarReward() {
    const std::vector<Badge>& badges = m_badgeSpriteMapping->AllPlayerBadges();
    const auto badge = std::ranges::find_if(badges, [this](const Badge& each) {
        return each.badgeType == Badge::PlayerType &&
               m_playerProfile->IsUnlockedNow(PaddockMeta::PlayerProfile::UnlockType::PlayerBadge, each.id);
    });
    if (badge == badges.end()) return Streams::Just();

    const Ref<UnlockPopup> popup = PopupHost::GetOpenedPopup<UnlockPopup>(true);
    popup->Setup(badge->id);
    return popup->OnCloseAsObservable().First();
}

// A successful flush can leave a reward newly available, so this is where the popup is asked for.
// The mailbox is checked first because several flushes may end before the message is read, and one
// popup is enough.
void SLTEventManager::OnFlushCompleted(bool success) {
    if (success && HasAnyClaimableReward() && !m_mailbox->HasMessageOfType<SLTShowPopupMessage>()) {
        m_mailbox->Post<SLTShowPopupMessage>();
    }
}

// Level sets

void SLTEventManager::LoadLevelSetData(const std::string& eventId) {
    const std::string stored = m_userPrefs->GetString(LEVELS_KEY);
    // What cannot be read is forgotten: the sets drawn from now on are stored afresh.
    std::optional<SaveData> read = stored.empty() ? SaveData() : TryFromJsonText<SaveData>(stored);
    if (!read) Debug::LogError("[SLT] The stored level sets cannot be read, and are forgotten");
    m_saveData = std::move(read).value_or(SaveData());

    const auto set = std::ranges::find(m_saveData.LevelSets, eventId, &SaveItem::EventId);
    if (set == m_saveData.LevelSets.end()) return;
    m_levelList.clear();
    m_levelListEventId = eventId;
    for (const int number : set->Items) {
        // Stored numbers count from 1 and the content manager's indexes from 0, so level 12 is
        // looked up at index 11.
        m_levelList.push_back({m_levelContentManager->GetNameByIndex(number - 1), number});
    }
}

// Tries the offsets in config order and keeps the first that yields a full set. Each try fills a
// local list, so a failed one leaves nothing half drawn in m_levelList. When none works, the event
// is cancelled for this run.
void SLTEventManager::CreateLevelList(const std::string& eventId) {
    if (Config()) {
        for (const int offset : Config()->levelPoolOffset) {
            std::vector<LevelPoolItem> levels;
            if (!TryCreateLevelList(offset, levels)) continue;
            m_levelList = levels;
            m_levelListEventId = eventId;
            m_isCancelled = false;
            SaveLevelSetData(levels, eventId);
            return;
        }
    }
    CancelEvent("Failed to populate level list.");
}

bool SLTEventManager::TryCreateLevelList(int offset, std::vector<LevelPoolItem>& levelList) {
    // The offset keeps the draw behind the player's own progress: at saga level 120, an offset of
    // 20 passes 100 as the upper limit. An offset as large as the saga level leaves nothing to
    // draw from.
    const int maxLevel = m_coreProgress->CurrentSagaLevel() - offset;
    if (maxLevel <= 0) {
        Debug::LogError("[SLT] Max level count cannot be zero or negative!");
        return false;
    }
    levelList.clear();
    GameRandom start(Seed());
    // The seed also picks the configuration to try first; the others follow in a circle. With 3
    // configurations and a start at 2, the order is 2, 0, 1.
    int index = start.NextInt(ConfigCount());
    if (ConfigCount() < 1) return false;

    for (int attempt = 0; attempt < ConfigCount(); ++attempt) {
        levelList.clear();
        const std::vector<int>& config = Config()->levelConfigs[index];
        // A fresh generator for each attempt makes a configuration's draws independent of how many
        // numbers a failed attempt before it used up.
        GameRandom draw(Seed());
        // Difficulties are served from the last place to the first, and the list is reversed at
        // the end to restore play order. Where levels are scarce, the later places of the set
        // therefore get first choice. Turning the loop round would change which levels a given
        // seed yields.
        for (auto k = std::ssize(config) - 1; k >= 0; --k) {
            // Rebuilt for each place, since it must hold the levels of the stored sets and also
            // those picked so far in this attempt; otherwise a level could appear twice in one
            // set.
            std::vector<int> ignore = EnumeratePlayedLevelNumbers();
            for (const LevelPoolItem& item : levelList) {
                ignore.push_back(item.LevelNumber);
            }
            const LevelPoolManager::Item item =
                m_levelPoolManager->GetRandomLevel(maxLevel, static_cast<LevelDifficulty>(config[k]), draw, ignore);
            // No level is left for this difficulty. The short list then fails the length check
            // below, and the next configuration is tried.
            if (!item) break;
            levelList.push_back(*item);
        }
        if (std::ssize(levelList) == TotalLevelsInSet()) {
            std::ranges::reverse(levelList);
            return true;
        }
        index = (index + 1) % ConfigCount();
    }
    return false;
}

// Writes the whole history back, so LoadLevelSetData must have filled it first or older sets would
// be lost. With 10 sets stored, the oldest is dropped before the new one is added, and its levels
// may be drawn again.
void SLTEventManager::SaveLevelSetData(const std::vector<LevelPoolItem>& levels, const std::string& eventId) {
    if (std::ssize(m_saveData.LevelSets) >= MAX_SAVED_LEVEL_SETS)
        m_saveData.LevelSets.erase(m_saveData.LevelSets.begin());
    SaveItem set{.EventId = eventId};
    for (const LevelPoolItem& level : levels) {
        set.Items.push_back(level.LevelNumber);
    }
    m_saveData.LevelSets.push_back(std::move(set));
    m_userPrefs->SetString(LEVELS_KEY, ToJsonText(m_saveData));
}

std::vector<int> SLTEventManager::EnumeratePlayedLevelNumbers() const {
    std::vector<int> numbers;
    for (const SaveItem& set : m_saveData.LevelSets) {
        numbers.insert(numbers.end(), set.Items.begin(), set.Items.end());
    }
    return numbers;
}

// In play order, one entry per level of the current set, and empty until a set is loaded or drawn.
// The difficulty comes from the level itself, not from the configuration that asked for it.
std::vector<LevelDifficulty> SLTEventManager::LevelDifficulties() const {
    std::vector<LevelDifficulty> difficulties;
    for (const LevelPoolItem& level : m_levelList) {
        difficulties.push_back(m_levelContentManager->GetLevelDifficulty(level.LevelNumber));
    }
    return difficulties;
}

// One choice is stored at a time, tagged with its event, so all levels of an event share the same
// scenery even if the player reaches new chapters meanwhile. Another event's choice is
// overwritten.
std::string SLTEventManager::GetBiomeOverride(const std::string& eventId) {
    const auto stored = TryFromJsonText<BiomeOverrideInfo>(m_userPrefs->GetString(BIOME_KEY, "{}"));
    if (stored && stored->EventId() == eventId) return stored->BiomeId();

    std::vector<const ChapterConfig*> chapters =
        m_chaptersConfig->GetPreviousChapters(m_coreProgress->CurrentSagaLevel());
    // A player with no earlier chapters gets the scenery of the chapter at index 0.
    if (chapters.empty()) chapters.push_back(m_chaptersConfig->GetChapterConfig(0));
    std::vector<std::string> biomes;
    for (const ChapterConfig* chapter : chapters) {
        if (!chapter) continue;
        for (const std::string& biome : chapter->BiomeIds()) {
            // Each biome is listed once, so one used by many chapters is no likelier to be picked:
            // chapters with A, B and B, C give A, B, C. The order of first appearance is kept,
            // because the seeded pick depends on it.
            if (std::ranges::find(biomes, biome) == biomes.end()) biomes.push_back(biome);
        }
    }
    // Nothing is stored in this case, so the next level start looks again.
    if (biomes.empty()) return {};

    GameRandom random(Seed());
    const std::string biomeId = EnumExt::TakeRandom(biomes, random);
    m_userPrefs->SetString(BIOME_KEY, ToJsonText(BiomeOverrideInfo(eventId, biomeId)));
    return biomeId;
}
