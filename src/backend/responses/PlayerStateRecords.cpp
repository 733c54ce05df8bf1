/*
 * Names the JSON keys of the smaller records that make up the player state. Where a key is written
 * out, the member can be renamed freely, but a changed key would break the exchange with the
 * server.
 */
#include "backend/responses/PlayerStateRecords.h"

#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"

// Two members go by other names than their keys: "nick" fills Nickname and "avatar" fills Emblem.
DESCRIBE(PlayerProfileResponse) {
    type.Field("tag", &Self::Tag).Field("nick", &Self::Nickname).Field("avatar", &Self::Emblem);
    type.Field("socialBanExpiryTime", &Self::SocialBanExpiryTime).Field("unlockedAvatars", &Self::UnlockedAvatars);
}

DESCRIBE(InventoryResponse) {
    type.Field("items", &Self::Items).Field("itemBundles", &Self::Bundles).Field("timedItems", &Self::TimedItems);
}

DESCRIBE(RewardBucketResponse) {
    type.Field("initialSeed", &Self::InitialSeed).Field("used", &Self::Used);
}

DESCRIBE(BrewerPowerup) {
    type.Field("type", &Self::Type).Field("id", &Self::Id).Field("amount", &Self::Amount);
}

DESCRIBE(BrewerResponse) {
    // The powerup is optional, so check that it is there before using it.
    type.Field("id", &Self::Id).Field("powerup", &Self::Powerup);
}

DESCRIBE(SltResponse) {
    type.Field("lives", &Self::Lives).Field("nextLiveRegenerate", &Self::NextLifeTimestamp);
    type.Field("levelsCompleted", &Self::LevelsCompleted).Field("totalEventsCompleted", &Self::TotalEventsCompleted);
    type.Field("lastCompletedEventId", &Self::LastCompletedEventId);
}

// Builds a text for people to read. Each Format call numbers its placeholders from {0} anew, and
// the next life's time stays a bare number of milliseconds.
std::string SltResponse::ToString() const {
    return "SLT response:" +
           Format("Lives: {0}\nNextLifeTimestamp: {1}\nLevels completed: {2}\n", Lives, NextLifeTimestamp,
                  LevelsCompleted) +
           Format("Total events completed: {0}\nLast completed event id: {1}", TotalEventsCompleted,
                  LastCompletedEventId);
}

DESCRIBE(SunflowerResponse) {
    type.Field("day", &Self::Day).Field("startTime", &Self::StartTimeTimestamp);
    type.Field("endTime", &Self::EndTimeTimestamp).Field("bonusXpPerLevel", &Self::BonusXpPerLevel);
}

DESCRIBE(OperationError) {
    // FIELDS takes the member names as keys, so renaming `code` or `message` would change the
    // JSON.
    FIELDS(code, message);
}

DESCRIBE(PlayerPublicStateResponse) {
    type.Field("level", &Self::Level).Field("currency", &Self::Currency);
    type.Field("avatar", &Self::Avatar).Field("playerName", &Self::PlayerName);
}
