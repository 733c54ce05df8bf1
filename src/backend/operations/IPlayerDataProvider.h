/*
 * Gives operations a single way to all the managers, so that Apply needs one argument whatever it
 * changes. The accessors return references, which leaves no null to test for, and though they are
 * const, the managers they return can be changed. The types are only declared here, so a caller
 * includes the header of each manager that it uses.
 */
#pragma once

#include "engine/base/Ref.h"

#include <vector>

class IBrewerManager;
class IEndGameEventManager;
class IEventManager;
class ISeasonalOfferTiers;
class IRaceEventManager;
class ISLTEventManager;
class ISLTLives;
class ISunflowerManager;
class IInventory;
class IRewardManager;
class ISunChestManager;
class MetaGameParameters;
class ITeamVsTeamEventManager;
class UserData;

// The managers through which an operation changes the local state.
class IPlayerDataProvider {
public:
    virtual ~IPlayerDataProvider() = default;

    virtual IInventory& Inventory() const = 0;
    // The leading :: is needed because the method has the same name as the class and hides it in
    // this scope.
    virtual ::MetaGameParameters& MetaGameParameters() const = 0;
    virtual IRewardManager& RewardManager() const = 0;
    virtual ::UserData& UserData() const = 0;
    virtual ISunChestManager& SunChestManager() const = 0;
    virtual IEndGameEventManager& EndGameEventManager() const = 0;
    virtual const std::vector<Ref<IEventManager>>& EventManagers() const = 0;
    virtual IBrewerManager& BrewerManager() const = 0;
    virtual ISunflowerManager& SunflowerManager() const = 0;
    virtual ISLTEventManager& SltManager() const = 0;
    virtual ISLTLives& SltLifeManager() const = 0;
    virtual ITeamVsTeamEventManager& TeamVsTeamEventManager() const = 0;
    virtual ISeasonalOfferTiers& OfferManager() const = 0;
    virtual IRaceEventManager& RaceEventManager() const = 0;
};
