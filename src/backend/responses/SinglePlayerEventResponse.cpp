/*
 * Names the JSON keys of shop and SLT events, with their rewards and the player's progress.
 */
#include "backend/responses/SinglePlayerEventResponse.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SinglePlayerEventProgressResponse) {
    type.Field("score", &Self::Score).Field("rewardsPurchased", &Self::RewardsPurchased);
}

DESCRIBE(SinglePlayerEventResponse::PricedReward) {
    type.Field("price", &Self::Price).Field("items", &Self::Items);
}

// The key "id" fills ItemType, so it names the item and not the reward.
DESCRIBE(SinglePlayerEventResponse::CompletionReward) {
    type.Field("id", &Self::ItemType).Field("amount", &Self::Amount);
}

DESCRIBE(SinglePlayerEventResponse) {
    // "eventType" fills the string member, not the enum in Type.
    type.Field("eventType", &Self::EventType).Field("requiredSagaLevel", &Self::RequiredSagaLevel);
    type.Field("progress", &Self::Progress).Field("pricedRewards", &Self::PricedRewards);
    type.Field("completionRewards", &Self::CompletionRewards);
}
