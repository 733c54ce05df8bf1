/*
 * Works out from the config, the saga level and a few stored flags whether the intro and the
 * welcome chest are still due. All of its own work waits for the config. Then SetupWelcomeChest
 * settles the chest or leaves it to the map, and only if the chest is enabled are the menu and the
 * end of the chest's flow listened to.
 */
#include "economy/intro/IntroManager.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/MapEvents.h"
#include "core/services/IUserPrefs.h"
#include "economy/chests/StarChestManager.h"
#include "economy/inventory/Inventory.h"
#include "economy/rewards/RewardManager.h"
#include "engine/reflect/Describe.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"

DESCRIBE(IntroManager) {
    INJECTS(m_metaGameParameters, m_coreProgress, m_rewardManager, m_userPrefs, m_starChestManager, m_mailbox,
            m_inventory);
}

namespace {

constexpr const char* WELCOME_CHEST_CLAIMED = "WelcomeStarChest_Claimed";
constexpr const char* INTRO_COMIC_PLAYED_KEY = "IntroComicPlayed";
constexpr const char* WELCOME_CHEST_TOOLTIP_KEY = "WelcomeChestTooltipShown";
constexpr const char* PREVIOUS_INTERVAL_KEY = "previous_star_chest_interval";

} // namespace

void IntroManager::OnContextStart() {
    // First lets this through once, so a config that loads again does not connect the handlers a
    // second time.
    m_metaGameParameters->AppConfigLoaded().WhereTrue().First().Subscribe(this, [this] { OnAppConfigLoaded(); });
}

std::optional<IntroConfig> IntroManager::Config() const {
    return m_metaGameParameters->Data().introConfig;
}

bool IntroManager::IntroFlowEnabled() const {
    return IntroEnabled() && m_coreProgress->CurrentSagaLevel() == 1 && !HasIntroComicBeenPlayed();
}

bool IntroManager::HasIntroComicBeenPlayed() const {
    return m_userPrefs->GetBool(INTRO_COMIC_PLAYED_KEY);
}

void IntroManager::SetHasIntroComicBeenPlayed(bool played) {
    m_userPrefs->SetBool(INTRO_COMIC_PLAYED_KEY, played);
}

bool IntroManager::WelcomeStarChestActive() const {
    return WelcomeChestEnabled() && m_coreProgress->CurrentSagaLevel() == 1;
}

bool IntroManager::WelcomeStarChestFlowActive() const {
    // Level 2 is included because the chest is opened after the first win, when the player has
    // already moved on from level 1.
    return WelcomeChestEnabled() && m_coreProgress->CurrentSagaLevel() <= 2 && !IsClaimed();
}

bool IntroManager::IsClaimed() const {
    return m_userPrefs->GetBool(WELCOME_CHEST_CLAIMED);
}

bool IntroManager::WelcomeChestTooltipShown() const {
    return m_userPrefs->GetBool(WELCOME_CHEST_TOOLTIP_KEY);
}

void IntroManager::SetWelcomeChestTooltipShown(bool shown) {
    m_userPrefs->SetBool(WELCOME_CHEST_TOOLTIP_KEY, shown);
}

// At level 1 an enabled chest is left alone and its flag stays unset, while a disabled one has its
// reward claimed at once. From level 2 on, the reward is claimed only if the chest is enabled and
// its bundle is still in the inventory. Every path but the first ends by marking the chest as
// claimed.
void IntroManager::SetupWelcomeChest() {
    if (m_coreProgress->CurrentSagaLevel() <= 1) {
        // The map opens it after the first level.
        if (WelcomeChestEnabled()) return;
        m_rewardManager->ClaimReward(WELCOME_CHEST_BUNDLE_ID);
    } else if (WelcomeChestEnabled() && m_inventory->GetBundle(WELCOME_CHEST_BUNDLE_ID)) {
        // The player left between the first win and the map.
        m_rewardManager->ClaimReward(WELCOME_CHEST_BUNDLE_ID);
    }
    // Called directly, because OnAppConfigLoaded connects the event only after this method has
    // returned.
    OnWelcomeChestFlowDone();
}

void IntroManager::OnWelcomeChestFlowDone() {
    // From level 2 on this runs at each start, and stores the interval of the level the player has
    // reached by then.
    const int interval = m_starChestManager->GetStarChestIntervalFromConfig(m_coreProgress->CurrentSagaLevel());
    m_userPrefs->SetBool(WELCOME_CHEST_CLAIMED, true);
    m_userPrefs->SetInt(PREVIOUS_INTERVAL_KEY, interval);
}

void IntroManager::OnAppConfigLoaded() {
    SetupWelcomeChest();
    // The setup above comes before this check, since it has work to do for a disabled chest too.
    if (!WelcomeChestEnabled()) return;

    EventManager::Connect(this, &IntroManager::OnMenuToggle);
    EventManager::Connect(SimpleEvent::WelcomeChestFlowDone, this, &IntroManager::OnWelcomeChestFlowDone);
}

void IntroManager::OnMenuToggle(const Event_MenuToggle& event) {
    // The flag is read at each event, as the chest may be claimed while the game runs.
    if (event.enableMenu && IsClaimed()) m_mailbox->Post<ShowStarChestTooltipMessage>();
}
