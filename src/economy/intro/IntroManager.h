/*
 * Tells other code how far a new player has come with the intro and the welcome chest. The answers
 * are not kept in members but read from the config, the level and the stored flags at each call,
 * so they can change between two calls.
 */
#pragma once

#include <optional>
#include <string>
#include "config/parameters/IntroConfig.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"

class CoreProgressBase;
class InternalMailbox;
class Inventory;
class IUserPrefs;
class MetaGameParameters;
class RewardManager;
class StarChestManager;
struct Event_MenuToggle;

// Keeps track of a new player's first steps: the intro, and the welcome star chest that follows the first level.
class IntroManager : public Object, public IStartable {
    DESCRIBED(IntroManager, Object)

public:
    // Names both the reward to claim and the bundle to look for in the inventory.
    static constexpr const char* WELCOME_CHEST_BUNDLE_ID = "WelcomeStarChest";

    void OnContextStart() override;

    // Empty when the config has no intro part; the getters below then answer from a default
    // IntroConfig.
    std::optional<IntroConfig> Config() const;
    ::IntroMode IntroMode() const { return Config().value_or(IntroConfig()).introMode; }
    bool DirectToLevel() const { return Config().value_or(IntroConfig()).directToLevel; }
    bool WelcomeChestEnabled() const { return Config().value_or(IntroConfig()).welcomeStarChestEnabled; }
    bool IntroEnabled() const { return IntroMode() != ::IntroMode::None; }

    // Whether the intro is still to be shown.
    bool IntroFlowEnabled() const;
    bool HasIntroComicBeenPlayed() const;
    void SetHasIntroComicBeenPlayed(bool played);

    // Ignores the claim, while the next one ends with it. At level 2 with the chest unclaimed,
    // this is false and the next is true.
    bool WelcomeStarChestActive() const;
    bool WelcomeStarChestFlowActive() const;
    // Also true for a player whose chest was disabled, since the setup sets the flag then too.
    // WelcomeChestClaimed rules that case out.
    bool IsClaimed() const;
    bool WelcomeChestClaimed() const { return WelcomeChestEnabled() && IsClaimed(); }
    bool WelcomeChestTooltipShown() const;
    void SetWelcomeChestTooltipShown(bool shown);
    std::string GetRewardBundleName() const { return WELCOME_CHEST_BUNDLE_ID; }

    void SetupWelcomeChest();
    void OnWelcomeChestFlowDone();

private:
    void OnAppConfigLoaded();
    void OnMenuToggle(const Event_MenuToggle& event);

    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<RewardManager> m_rewardManager;
    Inject<Inventory> m_inventory;
    Inject<IUserPrefs> m_userPrefs;
    Inject<StarChestManager> m_starChestManager;
    Inject<InternalMailbox> m_mailbox;
};
