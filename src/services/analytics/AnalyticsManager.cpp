/*
 * Sends analytics events, each with a snapshot of the player's state beside its own parameters.
 * The static senders reach the managers through s_instance, which OnContextStart sets and Dispose
 * clears; an event outside that span is dropped. GetPlayerState collects the snapshot from the
 * injected managers in three groups, and SendEvent passes the result to the backend if analytics
 * are enabled and the services are there. Exceptions on the way are caught, so that an event
 * cannot upset the game code that sends it.
 */
#include "services/analytics/AnalyticsManager.h"

#include "backend/kit/Analytics.h"
#include "backend/kit/NetworkCredentials.h"
#include "backend/messages/IPlayerCommController.h"
#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/IBrewerManager.h"
#include "backend/operations/IEndGameEventManager.h"
#include "backend/operations/IInventory.h"
#include "backend/operations/ISLTEventManager.h"
#include "backend/operations/ISLTLives.h"
#include "backend/operations/ISunflowerManager.h"
#include "backend/operations/ITeamVsTeamEventManager.h"
#include "backend/profile/IPlayerProfile.h"
#include "backend/session/SkerryServices.h"
#include "backend/signin/INetworkProviderManager.h"
#include "config/build/BuildConfig.h"
#include "config/items/InventoryItems.h"
#include "config/items/ItemIds.h"
#include "config/items/ItemType.h"
#include "core/services/AnalyticsEvents.h"
#include "core/services/CoreManagerBase.h"
#include "core/services/ICoreLevelManager.h"
#include "core/services/IUserPrefs.h"
#include "core/util/collections/DictionaryExt.h"
#include "core/util/logging/Debug.h"
#include "core/util/rules/LevelType.h"
#include "engine/base/Format.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "services/analytics/IExtraBirdToggles.h"
#include "services/analytics/ILifeManager.h"
#include "services/analytics/IWinStreakLevel.h"
#include "services/notifications/GameNotificationsManager.h"

DESCRIBE(AnalyticsManager) {
    INJECTS(m_userPrefs, m_inventory, m_coreManager, m_clientOperationManager, m_lifeManager, m_endGameEventManager,
            m_winStreakManager, m_playerProfile, m_skerryServices, m_networkProvider, m_brewerManager,
            m_sunflowerManager, m_notificationsManager, m_preLevelExtraBirdManager, m_sltLifeManager, m_sltEventManager,
            m_coreLevelManager, m_playerComm, m_teamVsTeamEventManager);
}

namespace {

// Sent as bal_life in place of a count, so a 999 there is a marker and not a balance.
constexpr int UnlimitedLives = 999;

PerRun<Ref<AnalyticsManager>> s_instance;
// Kept apart from the instance, so the path can be set and read while no manager is there.
PerRun<std::string> s_lastLoadedLevelPath;

// A flag reads as 1 or 0.
void Add(AnalyticsParameters& state, const char* key, std::int64_t value) {
    state.Set(key, ToText(value));
}

} // namespace

void AnalyticsManager::SendAnalyticEvent(const std::string& name, Parameters parameters) {
    if (!*s_instance) return;

    DictionaryHelper::MergeDictionary(parameters, (*s_instance)->GetPlayerState());
    SendEvent(name, parameters);
}

// Gives the core services' event function its body here, so that code which knows only
// AnalyticsEvents.h sends through this manager, player state included.
void AnalyticsEvents::Send(const std::string& name, OrderedMap<std::string, std::string> parameters) {
    AnalyticsManager::SendAnalyticEvent(name, std::move(parameters));
}

void AnalyticsManager::SendAudioSessionAnalytics(const AudioSession& session, const std::string& gameContext) {
    if (!*s_instance) return;

    // This event starts from the snapshot and adds the session's figures to it, then goes to
    // SendEvent directly, as SendAnalyticEvent would collect the state a second time.
    Parameters parameters = (*s_instance)->GetPlayerState();
    for (const auto& [name, value] : {std::pair{"avg_sfx_volume", session.sfxVolume},
                                      {"avg_music_volume", session.musicVolume},
                                      {"avg_device_media_volume", session.deviceMediaVolume},
                                      {"session_time", session.elapsedTime},
                                      {"audio_measured_time", session.measuredTime},
                                      {"audio_active_time", session.activeTime},
                                      {"muted_hardware_time", session.hardwareMutedTime},
                                      {"muted_sfx_time", session.sfxMutedTime},
                                      {"muted_music_time", session.musicMutedTime},
                                      {"headphones_time", session.headphonesTime}}) {
        parameters.Set(name, std::to_string(value));
    }
    parameters.Set("game_context", gameContext);
    SendEvent("audio_session", parameters);
}

std::string AnalyticsManager::LastLoadedLevelPath() {
    return *s_lastLoadedLevelPath;
}

void AnalyticsManager::SetLastLoadedLevelPath(std::string path) {
    *s_lastLoadedLevelPath = std::move(path);
}

void AnalyticsManager::OnContextStart() {
    *s_instance = this;
}

// From here on the static senders return at once and do not reach for a manager that is going
// away.
void AnalyticsManager::Dispose() {
    *s_instance = nullptr;
}

AnalyticsParameters AnalyticsManager::GetPlayerState() const {
    Parameters state;
    try {
        // Until the preferences are ready none of the three groups is read, and the event carries
        // only cheat_build from here.
        if (m_userPrefs->IsInit()) {
            // Each group writes straight into `state`, so what was set before an exception stays.
            // The order matters for that: a failure among the balances also costs the event its
            // progress and features, while one among the features costs only the rest of those.
            AddBalances(state);
            AddProgress(state);
            AddFeatures(state);
        }
    } catch (const std::exception&) {
        // An event with some of its rows is worth more than none.
    }
    // Stands outside the try, so it is in every snapshot, even one that broke off early. It is
    // sent as 0.
    Add(state, "cheat_build", false);
    return state;
}

void AnalyticsManager::SendEvent(const std::string& name, const Parameters& parameters) {
    const Ref<SkerryServices> services = SkerryServices::Instance();
    // With analytics disabled, or before the backend's services exist, the event is dropped
    // without a word in the log; nothing is queued for later.
    if (!BuildConfig::EnableAnalytics() || !services || !services->Analytics()) return;

    try {
        services->Analytics()->Log(name, parameters);
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("Exception while sending analytics event: {0}", error.what());
    }
}

void AnalyticsManager::AddBalances(Parameters& state) const {
    Add(state, "session_id", m_skerryServices->SessionCount());
    Add(state, "level_max", m_inventory->GetItemCount(ItemType::Progress, ProgressItemID::SagaLevel));
    Add(state, "level_attempts", m_coreManager->LastLevelRetryCount());

    // A negative balance counts as 0, so that it does not eat into the pending coins added below.
    const int coins = std::max(m_inventory->GetCoins(), 0);
    const int paid = std::max(m_inventory->GetPaidCoins(), 0);
    // Coins that were bought but still lie in bundles, not yet part of GetCoins.
    const int pending =
        m_inventory->GetItemCountInBundles(BundleSourceType::IAP, ItemType::Currency, CurrencyItemID::HardCoin);
    // Pending coins count in the total and as paid, never as free, so free and paid always add up
    // to the total. With 120 coins, 50 of them paid, and 30 pending, the rows are 150 in all, 70
    // free and 80 paid.
    Add(state, "bal_hc", coins + pending);
    Add(state, "bal_hc_free", coins - paid);
    Add(state, "bal_hc_paid", paid + pending);

    Add(state, "bal_life",
        m_lifeManager->IsUnlimitedLivesEnabled() ? UnlimitedLives : m_lifeManager->GetLives(/*applyRefills=*/false));
    Add(state, "bal_life_slt", m_sltLifeManager->Lives());
    Add(state, "bal_powerup_chillingwind", m_inventory->GetPowerUpCount(PowerUpItemID::ChillingWind));
    Add(state, "bal_powerup_ducklingrain", m_inventory->GetPowerUpCount(PowerUpItemID::DucklingRain));
    Add(state, "bal_powerup_flowersprout", m_inventory->GetPowerUpCount(PowerUpItemID::FlowerSprout));
    Add(state, "life_cap", m_lifeManager->MaxLifeCount());
}

void AnalyticsManager::AddProgress(Parameters& state) const {
    // Tells how the last sync went, which may differ from the connection at this moment.
    Add(state, "network_connection",
        m_clientOperationManager->LastSyncStatus() == ClientOperationManager::SyncStatus::Ok);

    const bool isSlt = m_coreLevelManager->LevelType() == LevelType::SLT;
    const bool isEndGame = m_endGameEventManager->ShouldParticipatingInEvent();
    // An SLT level comes before the end-game event: when both hold, the mode is "slt", yet
    // eoc_level_index below still carries the event's level.
    state.Set("game_mode", isSlt ? "slt" : isEndGame ? "eoc" : "saga");
    Add(state, "winstreak_level", m_winStreakManager->Level());
    Add(state, "avatar", m_playerProfile->GetPlayerAvatar());
    // Always sent, with 0 outside the event, whereas slt_level_index is left out altogether when
    // the level is not an SLT one.
    Add(state, "eoc_level_index", isEndGame ? m_endGameEventManager->LevelCount() : 0);
    if (isSlt) Add(state, "slt_level_index", m_sltEventManager->SltLevelNumber());
}

void AnalyticsManager::AddFeatures(Parameters& state) const {
    // Needs both the right provider and a live connection, so a provider that is chosen but not
    // connected reads as 0, and the Apple and Google rows are not both 1.
    const auto isSignedInTo = [this](Skerry::NetworkProvider network) {
        return m_networkProvider->Provider() == network && m_networkProvider->Connected();
    };
    Add(state, "local_push_allowed", m_notificationsManager->NotificationsAllowed());
    Add(state, "apple_sign_in", isSignedInTo(Skerry::NetworkProvider::ProviderSignInWithApple));
    Add(state, "google_sign_in", isSignedInTo(Skerry::NetworkProvider::ProviderGoogle));
    Add(state, "brewer_active", m_brewerManager->Active());
    // Sent whether or not the brewer is active, so it has to be read together with brewer_active.
    state.Set("brewer_potion", Strings::ToLower(EnumName(m_brewerManager->ActiveBooster())));
    Add(state, "sunflower_active", m_sunflowerManager->IsActive());
    Add(state, "max_sunflower_streak", m_sunflowerManager->MaxSunflowerDay());
    Add(state, "current_sunflower_streak", m_sunflowerManager->LastDayShown());
    // The cast leaves whole seconds, dropping any fraction.
    Add(state, "sunflower_duration",
        static_cast<std::int64_t>(m_sunflowerManager->GetTimeDurationTillEnd().TotalSeconds()));
    Add(state, "pre_movesplus1_toggle", m_preLevelExtraBirdManager->ToggleCountSinceWin());
    Add(state, "inbox_unread", m_playerComm->UnreadCount());
    Add(state, "token_doubler_on", m_teamVsTeamEventManager->TokenDoublerActive().Value());
}
