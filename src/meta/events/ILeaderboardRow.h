#pragma once

#include "backend/responses/LeagueEventResponse.h"
#include "engine/base/Vector.h"

#include <functional>
#include <string>

// A row of an event's leaderboard, drawn as the teams' leaderboards draw theirs.
class ILeaderboardRow {
public:
    virtual ~ILeaderboardRow() = default;

    // An empty chest id shows no chest.
    virtual void SetData(int position, const EventLeaderboardResponse::Player& player, bool isCurrentPlayer,
                         const std::string& chestId, std::function<void(int)> onRewardClicked) = 0;
    // Where a tooltip of its chest points from.
    virtual Vector2 GetTooltipPosition() const = 0;
};
