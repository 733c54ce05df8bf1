#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/responses/PlayerStateRecords.h"
#include "backend/responses/RaceEventResponse.h"
#include "economy/rules/PlayerEconomy.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Described.h"
#include "server/game/TeamVsTeamRounds.h"
#include "social/teams/InboxManager.h"

namespace Server {

// What a player has done in one live event.
struct LiveEventProgress {
    DESCRIBED(LiveEventProgress)

    int score = 0;
    // In the challenge: the levels won.
    int levelIndex = 0;
    // In the shop: the indices of the rewards bought, in order.
    std::vector<int> rewardsPurchased;
};

// All that the game server knows of one player. It is stored whole, as JSON.
struct PlayerRecord {
    DESCRIBED(PlayerRecord)

    // True the first time that it is asked with this name.
    bool GrantOnce(const std::string& name);
    // Adds a bundle under an id that this player has never had.
    void AddUniqueBundle(BundleSourceType source, std::string sourceData, std::vector<InventoryItemStacked> items);
    // Opens bundles as the change does, and counts the extra birds that they bring among the free ones: a bird won in a
    // race or bought with an event's tokens was never paid for with coins.
    void OpenBundles(const std::function<void()>& open);
    // Each device numbers its operations on its own. Hearing from one makes it the most recent; past the bound, the
    // one heard from longest ago is forgotten.
    void HearFrom(const std::string& device);
    // The highest id received from the device; from an unnamed one, as an older game sends them, `lastOperationId`.
    int& LastOperationIdOf(const std::string& device);
    int LastOperationIdOf(const std::string& device) const;

    // Never changes: the client takes another tag for another account.
    std::string tag;
    std::string nick;
    int avatar = 0;
    // The highest id received, whether or not that operation was accepted, of the operations that name no device.
    int lastOperationId = 0;
    // The same by the device that sent them, the most recent last.
    OrderedMap<std::string, int> deviceOperationIds;
    PlayerEconomy economy;
    OrderedMap<std::string, std::string> userData;
    // By event id, the last tier bought of each seasonal offer.
    OrderedMap<std::string, int> seasonalTiers;
    std::optional<BrewerResponse> brew;
    std::int64_t nextBrewTime = 0;
    int brewCount = 0;
    std::optional<SunflowerResponse> sunflower;
    // The server's day on which the calendar last moved on.
    std::int64_t sunflowerDayIndex = 0;
    // By event id, while the event is listed.
    OrderedMap<std::string, LiveEventProgress> liveEvents;
    // By event id, the player's progress in each race joined.
    OrderedMap<std::string, RaceEventProgress> races;
    std::optional<SltResponse> slt;
    // The SLT event that the counts of `slt` belong to.
    std::string sltEventId;
    // A level of that event was joined, at the price of a life, and has not been won or lost yet.
    bool sltLevelJoined = false;
    std::vector<TeamVsTeamEntry> teamVsTeam;
    std::vector<std::string> grantedOnce;
    int bundleCount = 0;
    // The lives that team mates have sent, until the player claims them.
    std::vector<InboxManager::InboxMessage> inbox;
    int inboxCount = 0;
    // When the player last asked a team for lives, in whichever team: leaving one does not make the day shorter.
    std::int64_t lastLivesRequest = 0;
    // By chest type, when the player last had the reward of a video-ad chest.
    OrderedMap<std::string, std::int64_t> videoChestTimes;
    // How many of the extra birds held were given for free, and so bring nothing back as a refund.
    int freeExtraBirds = 0;
    // The server's time up to which the event levels won have taken the player, each the least time that a level can
    // be played.
    std::int64_t eventLevelsPlayedTo = 0;
};

} // namespace Server
