#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "backend/responses/TeamRecords.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "engine/base/Object.h"
#include "engine/net/Url.h"

class ServerRequestHandler;

// The game server's team endpoints. Each operation calls back exactly once: a request that fails calls back with a
// default answer, whose result is Failed.
class TeamRequest : public Object {
    DESCRIBED(TeamRequest, Object)

public:
    enum class Status {
        Failed,
        Success,
        CreateTeamFailedMissingRequiredFields,
        CreateTeamFailedNotEnoughCoins,
        UpdateTeamFailed,
        UpdateTeamFailedNotLeader,
        JoinRequestPending,
        JoinFailedTeamFull,
        JoinFailedPlayerLevel,
        InvalidTeamName,
        InvalidTeamDescription,
        RequestLivesFailed,
        SendLivesFailed
    };
    friend ENUM_NAMES(Status, Failed, Success, CreateTeamFailedMissingRequiredFields, CreateTeamFailedNotEnoughCoins,
                      UpdateTeamFailed, UpdateTeamFailedNotLeader, JoinRequestPending, JoinFailedTeamFull,
                      JoinFailedPlayerLevel, InvalidTeamName, InvalidTeamDescription, RequestLivesFailed,
                      SendLivesFailed);

    struct Response {
        DESCRIBED(Response)

        bool Success() const { return result == Status::Success; }

        Status result = Status::Failed;
        std::optional<Teams::Team> team;
    };

    struct SearchResponse {
        DESCRIBED(SearchResponse)

        // None when the request failed.
        std::optional<std::vector<Teams::Team>> teams;
    };

    struct ReportResponse {
        DESCRIBED(ReportResponse)

        Status status = Status::Failed;
    };

    // The filters of an advanced search, as the query names them.
    using SearchParameters = HttpFields;

    explicit TeamRequest(ServerRequestHandler& handler) : m_handler(&handler) {}

    void Recommend(Delegate<void(SearchResponse)> callback);
    void Search(const std::string& keyword, const std::optional<SearchParameters>& parameters,
                Delegate<void(SearchResponse)> callback);
    void Refresh(const Teams::Team& team, Delegate<void(Response)> callback);
    void Create(const Teams::Team& team, Delegate<void(Response)> callback);
    void Update(const Teams::Team& team, Delegate<void(Response)> callback);
    void Leave(const Teams::Team& team, Delegate<void(Response)> callback);
    void Join(const Teams::Team& team, Delegate<void(Response)> callback);
    void AcceptJoin(const Teams::Team& team, const std::string& playerTag, Delegate<void(Response)> callback);
    void RejectJoin(const Teams::Team& team, const std::string& playerTag, Delegate<void(Response)> callback);
    void Promote(const Teams::Team& team, const std::string& playerTag, Delegate<void(Response)> callback);
    void Kick(const Teams::Team& team, const std::string& playerTag, Delegate<void(Response)> callback);
    void RequestLives(const Teams::Team& team, Delegate<void(Response)> callback);
    void SendLives(const Teams::Team& team, const std::string& lifeRequestId, Delegate<void(Response)> callback);
    void ReportMessage(const std::string& data, Delegate<void(ReportResponse)> callback);

protected:
    // The bare answer: its body, or nothing after any error.
    using RawCallback = Delegate<void(std::optional<std::string> body)>;

    // Sends one request as an optional one, once, with the game server's time-out. `answer` is the type that the
    // body will be read as.
    virtual void Run(bool isPost, const std::string& url, const std::string& data, const std::type_info& answer,
                     RawCallback callback);

    ServerRequestHandler& Handler() const { return *m_handler; }

private:
    template <class Answer>
    void Get(const std::string& url, Delegate<void(Answer)> callback);
    template <class Answer>
    void Post(const std::string& url, const std::string& data, Delegate<void(Answer)> callback);
    template <class Answer>
    RawCallback Decoding(Delegate<void(Answer)> callback);
    void PostToPlayer(const Teams::Team& team, const std::string& playerTag, const std::string& action,
                      Delegate<void(Response)> callback);
    void PostToTeam(const Teams::Team& team, const std::string& rest, const std::string& data,
                    Delegate<void(Response)> callback);

    ServerRequestHandler* m_handler;
};

// Answers every team operation after a moment with success and a fixed team, for trying the team screens without a
// server. It cannot answer a search or a report.
class TeamRequestMock : public TeamRequest {
    DESCRIBED(TeamRequestMock, TeamRequest)

public:
    TeamRequestMock(ServerRequestHandler& handler, std::optional<Teams::Team> team)
        : TeamRequest(handler), m_team(std::move(team)) {}

protected:
    void Run(bool isPost, const std::string& url, const std::string& data, const std::type_info& answer,
             RawCallback callback) override;

private:
    Routine AnswerLater(RawCallback callback);

    std::optional<Teams::Team> m_team;
};
