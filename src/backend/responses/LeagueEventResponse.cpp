/*
 * Names the JSON keys of events with a leaderboard, end-game and collection events among them. A
 * description lists just the members that its struct adds to its base. Only the collection event
 * needs code of its own: its one "configuration" object is spread over two members on reading and
 * put together again on writing.
 */
#include "backend/responses/LeagueEventResponse.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

DESCRIBE(EventLeaderboardResponse::Player) {
    type.Field("score", &Self::Score);
}

DESCRIBE(EventLeaderboardResponse) {
    type.Field("players", &Self::Players).Field("size", &Self::Size).Field("groupId", &Self::GroupId);
}

DESCRIBE(LeagueEventResponse::Reward) {
    type.Field("threshold", &Self::Threshold).Field("items", &Self::Items);
}

DESCRIBE(LeagueEventResponse) {
    type.Field("rewards", &Self::Rewards).Field("collaborativeRewards", &Self::CooperativeRewards);
    type.Field("leaderboard", &Self::Leaderboard).Field("scoreDoubler", &Self::ScoreDoubler);
}

DESCRIBE(EndGameEventProgressResponse) {
    type.Field("levelIndex", &Self::LevelIndex).Field("score", &Self::Score);
}

DESCRIBE(EndGameEventResponse) {
    type.Field("maxSagaLevel", &Self::MaxSagaLevel).Field("levelDifficulty", &Self::LevelDifficulty);
    type.Field("progress", &Self::Progress);
}

DESCRIBE(CollectionEventProgressResponse) {
    type.Field("score", &Self::Score);
}

DESCRIBE(CollectionEventResponse) {
    type.Field("eventType", &Self::EventType);
    type.Field("requiredPlayerLevel", &Self::RequiredPlayerLevel);
    type.Field("requiredSagaLevel", &Self::RequiredSagaLevel);
    type.Field("rewardsClaimed", &Self::RewardsClaimed);
    type.Field("requiredEventId", &Self::RequiredEventId);
    type.Field("requiredEventPassed", &Self::RequiredEventPassed);
    type.Field("assetBundle", &Self::AssetBundle);
    // Goes through a getter and a setter, since no single member holds the whole object.
    type.Property("configuration", &Self::JointConfiguration, &Self::SetJointConfiguration);
    type.Field("progress", &Self::Progress);
}

Json CollectionEventResponse::JointConfiguration() const {
    // Starts from the tuning and adds the skin as one more key; without a skin configuration
    // nothing is added.
    Json joint = ToJson(Configuration);
    if (EventSkinConfiguration) joint.Set("skin", EventSkinConfiguration->skin);
    return joint;
}

void CollectionEventResponse::SetJointConfiguration(Json joint) {
    // Both reads take the whole object, so `joint` must not be moved into the first.
    ReadJsonInto(EventSkinConfiguration, joint);
    ReadJsonInto(Configuration, joint);
}
