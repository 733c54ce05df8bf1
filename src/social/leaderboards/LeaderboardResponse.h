#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/requests/RequestBase.h"
#include "engine/reflect/Described.h"

// The leaderboard server's answer: the listed players, best first, and the requesting player's own place.
struct LeaderboardResponse {
    DESCRIBED(LeaderboardResponse)

    struct Player {
        DESCRIBED(Player)

        // An end-game event's score, for the event that it belongs to.
        struct Data {
            DESCRIBED(Data)

            Data Copy() const { return *this; }

            int EndGameEventScore = 0;
            std::string EventId;
            std::int64_t ValidThroughMs = 0;
        };

        Player Copy() const;
        // The end-game score while there is one, else the saga score.
        int Score() const;

        std::string Tag;
        std::string Nick;
        int Avatar = 0;
        int SagaScore = 0;
        std::string Country;
        std::int64_t Time = 0;
        std::shared_ptr<Data> CustomData;
        int Level = 0;
    };

    LeaderboardResponse Copy() const;

    int StartPosition = 0;
    std::vector<Player> Players;
    // 0-based.
    int PlayerPosition = 0;
    int TotalCount = 0;
    std::shared_ptr<Player> PlayerScore;
};

// The saga leaderboard of the players near the player, or of everyone.
class RequestLeaderboard : public RequestBase<LeaderboardResponse> {
public:
    static constexpr const char* Path = "players/top";
    static constexpr const char* GlobalQuery = "?global=true";

    explicit RequestLeaderboard(bool global) {
        Url = std::string(Path) + (global ? GlobalQuery : "");
        Type = HttpRequestType::GET;
    }
};
