#pragma once

#include <memory>
#include <optional>

#include "config/items/InventoryItems.h"
#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "services/mailbox/MessageAction.h"

struct RaceEventResponse;

class ClientOperationManager;
class EventButtonSpawner;
class Inventory;
class IUserPrefs;
class RaceEventAssetReferences;
class RaceEventManager;
class IMapTutorials;

// Claims the unlimited lives of a race's start that were left in the inventory.
class RaceEventCheckUnlimitedLivesAction : public MessageAction {
    DESCRIBED(RaceEventCheckUnlimitedLivesAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return HasUnlimitedLivesBundle().has_value(); }
    Observable<> Run() override;
    std::optional<InventoryItemBundle> HasUnlimitedLivesBundle() const;

private:
    Inject<Inventory> m_inventory;
    Inject<ClientOperationManager> m_operationManager;
};

// Levels were won: the race's button shows it when the player went up.
class RaceEventPositionUpdateAction : public MessageAction {
    DESCRIBED(RaceEventPositionUpdateAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return false; }
    Observable<> Run() override;

private:
    Inject<EventButtonSpawner> m_buttonSpawner;
    Inject<RaceEventManager> m_raceEventManager;
};

// Brings in a race, once for every player: the start popup, and then the race's own screen if the player joins.
class RaceEventStartAction : public MessageAction {
    DESCRIBED(RaceEventStartAction, MessageAction)

public:
    static constexpr const char* EVENT_START_DISPLAYED_KEY = "race_event_start_displayed";

    bool ShouldLockButtons() const override;
    Observable<> Run() override;
    // The message stays until the popup has been shown.
    void Dispose() override;

    bool EventStartDisplayed() const;
    void SetEventStartDisplayed(bool displayed) const;

private:
    Inject<IUserPrefs> m_userPrefs;
    Inject<RaceEventAssetReferences> m_raceEventAssets;
    Inject<RaceEventManager> m_raceEventManager;
    Inject<IMapTutorials> m_tutorialManager;
};

// A tier's race is over: the race's screen tells how it went.
class RaceEventTierEndAction : public MessageAction {
    DESCRIBED(RaceEventTierEndAction, MessageAction)

public:
    bool ShouldLockButtons() const override;
    Observable<> Run() override;

private:
    std::shared_ptr<RaceEventResponse> Event() const;
    bool Valid(const std::shared_ptr<RaceEventResponse>& evt) const;

    Inject<RaceEventAssetReferences> m_raceEventAssets;
    Inject<RaceEventManager> m_raceEventManager;
};

// Says that a race is over. Nothing posts it: the race's end comes with its screens.
class RaceEventEndAction : public MessageAction {
    DESCRIBED(RaceEventEndAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return false; }
    Observable<> Run() override;

private:
    Inject<RaceEventAssetReferences> m_raceEventAssets;
    Inject<RaceEventManager> m_raceEventManager;
};
