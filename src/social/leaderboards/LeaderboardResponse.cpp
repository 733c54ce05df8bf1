/*
 * Describes the leaderboard answer's fields by key and makes deep copies of it. The nested data
 * sits behind shared pointers, so a plain copy would share it with the source; the Copy methods
 * call each other down the levels to give each copy its own.
 */
#include "social/leaderboards/LeaderboardResponse.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LeaderboardResponse::Player::Data) {
    // The keys are spelled out apart from the member names, so renaming a member does not change
    // its key.
    type.Field("endGameEventScore", &Self::EndGameEventScore);
    type.Field("eventId", &Self::EventId);
    type.Field("validThroughMs", &Self::ValidThroughMs);
}

DESCRIBE(LeaderboardResponse::Player) {
    type.Field("tag", &Self::Tag);
    type.Field("nick", &Self::Nick);
    type.Field("avatar", &Self::Avatar);
    type.Field("sagaScore", &Self::SagaScore);
    type.Field("country", &Self::Country);
    type.Field("time", &Self::Time);
    type.Field("customData", &Self::CustomData);
    type.Field("level", &Self::Level);
}

DESCRIBE(LeaderboardResponse) {
    type.Field("startPosition", &Self::StartPosition);
    type.Field("players", &Self::Players);
    type.Field("playerPosition", &Self::PlayerPosition);
    type.Field("totalCount", &Self::TotalCount);
    type.Field("playerScore", &Self::PlayerScore);
}

LeaderboardResponse::Player LeaderboardResponse::Player::Copy() const {
    Player copy = *this;
    if (CustomData) copy.CustomData = std::make_shared<Data>(CustomData->Copy());
    return copy;
}

int LeaderboardResponse::Player::Score() const {
    // Null data and a score of 0 or less both fall back to SagaScore. EventId plays no part here.
    return CustomData && CustomData->EndGameEventScore > 0 ? CustomData->EndGameEventScore : SagaScore;
}

LeaderboardResponse LeaderboardResponse::Copy() const {
    LeaderboardResponse copy = *this;
    // The plain copy's players still share their CustomData with the source, so they are replaced
    // one by one.
    copy.Players.clear();
    for (const Player& player : Players) {
        copy.Players.push_back(player.Copy());
    }
    if (PlayerScore) copy.PlayerScore = std::make_shared<Player>(PlayerScore->Copy());
    return copy;
}
