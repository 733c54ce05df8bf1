/*
 * Turns each team action into a GET or POST and its JSON answer into a typed response. The public
 * methods build the path and body, Get and Post add the decoding step, and Run does the sending.
 * TeamRequestMock replaces Run alone, so paths, checks and decoding stay the same in both. An id
 * that can't stand as a path segment is answered at once without sending.
 */
#include "social/teams/TeamRequest.h"

#include "backend/requests/ServerRequestHandler.h"
#include "core/util/routines/Routines.h"
#include "engine/async/Wait.h"
#include "engine/base/Demangle.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

DESCRIBE(TeamRequest::Response) {
    FIELDS(result, team);
}

DESCRIBE(TeamRequest::SearchResponse) {
    FIELDS(teams);
}

DESCRIBE(TeamRequest::ReportResponse) {
    type.Field("status", &Self::status);
}

DESCRIBE(TeamRequest) {}

DESCRIBE(TeamRequestMock) {}

namespace {

const std::string EmptyBody = "{}";

// A value pasted into a path as one segment. An empty one, "." or ".." would name another resource, and is never sent.
bool IsSegment(const std::string& value) {
    return !value.empty() && value != "." && value != "..";
}

std::string TeamPath(const Teams::Team& team) {
    return "teams/" + Url::Escape(team.teamId);
}

} // namespace

void TeamRequest::Recommend(Delegate<void(SearchResponse)> callback) {
    Get<SearchResponse>("teams/recommend", callback);
}

void TeamRequest::Search(const std::string& keyword, const std::optional<SearchParameters>& parameters,
                         Delegate<void(SearchResponse)> callback) {
    // The keyword comes first and the optional parameters follow it; "fox" with no parameters
    // gives "teams/search?keyword=fox".
    HttpFields query{{"keyword", keyword}};
    if (parameters) query.insert(query.end(), parameters->begin(), parameters->end());
    Get<SearchResponse>("teams/search?" + Url::EncodeFields(query), callback);
}

// The path names no team, so this works for a player who has none. PostToTeam would turn down the
// empty team that TeamManager passes in that case.
void TeamRequest::Refresh(const Teams::Team& /*team*/, Delegate<void(Response)> callback) {
    Get<Response>("teams/my", callback);
}

void TeamRequest::Create(const Teams::Team& team, Delegate<void(Response)> callback) {
    // Skips PostToTeam, whose check would refuse a new team that has no teamId yet.
    Post<Response>("teams", ToJsonText(team), callback);
}

void TeamRequest::Update(const Teams::Team& team, Delegate<void(Response)> callback) {
    // With nothing after the id, the whole team is posted to the team's own path.
    PostToTeam(team, "", ToJsonText(team), callback);
}

void TeamRequest::Leave(const Teams::Team& team, Delegate<void(Response)> callback) {
    PostToTeam(team, "/leave", EmptyBody, callback);
}

void TeamRequest::Join(const Teams::Team& team, Delegate<void(Response)> callback) {
    PostToTeam(team, "/join", EmptyBody, callback);
}

void TeamRequest::AcceptJoin(const Teams::Team& team, const std::string& playerTag, Delegate<void(Response)> callback) {
    PostToPlayer(team, playerTag, "/accept", callback);
}

void TeamRequest::RejectJoin(const Teams::Team& team, const std::string& playerTag, Delegate<void(Response)> callback) {
    PostToPlayer(team, playerTag, "/reject", callback);
}

void TeamRequest::Promote(const Teams::Team& team, const std::string& playerTag, Delegate<void(Response)> callback) {
    PostToPlayer(team, playerTag, "/promote", callback);
}

void TeamRequest::Kick(const Teams::Team& team, const std::string& playerTag, Delegate<void(Response)> callback) {
    PostToPlayer(team, playerTag, "/kick", callback);
}

void TeamRequest::RequestLives(const Teams::Team& team, Delegate<void(Response)> callback) {
    PostToTeam(team, "/lives", EmptyBody, callback);
}

void TeamRequest::SendLives(const Teams::Team& team, const std::string& lifeRequestId,
                            Delegate<void(Response)> callback) {
    // Only the life request's id is checked here; PostToTeam checks the team's.
    if (!IsSegment(lifeRequestId)) return callback(Response{});
    PostToTeam(team, "/lives/" + Url::Escape(lifeRequestId), EmptyBody, callback);
}

void TeamRequest::ReportMessage(const std::string& data, Delegate<void(ReportResponse)> callback) {
    Post<ReportResponse>("report", data, callback);
}

// Team "T1", player "P7" and action "/kick" give "teams/T1/players/P7/kick". Both ids must be
// usable, or the callback gets a default Response and nothing is sent.
void TeamRequest::PostToPlayer(const Teams::Team& team, const std::string& playerTag, const std::string& action,
                               Delegate<void(Response)> callback) {
    if (!IsSegment(playerTag)) return callback(Response{});
    PostToTeam(team, "/players/" + Url::Escape(playerTag) + action, EmptyBody, callback);
}

// Answers Failed at once, sending nothing, for a team without a usable id.
void TeamRequest::PostToTeam(const Teams::Team& team, const std::string& rest, const std::string& data,
                             Delegate<void(Response)> callback) {
    if (!IsSegment(team.teamId)) return callback(Response{});
    Post<Response>(TeamPath(team) + rest, data, callback);
}

template <class Answer>
void TeamRequest::Get(const std::string& url, Delegate<void(Answer)> callback) {
    Run(false, url, {}, typeid(Answer), Decoding(callback));
}

template <class Answer>
void TeamRequest::Post(const std::string& url, const std::string& data, Delegate<void(Answer)> callback) {
    // Data that is empty goes out as "{}", so the body is still a JSON object.
    Run(true, url, data.empty() ? EmptyBody : data, typeid(Answer), Decoding(callback));
}

// Builds the step between raw text and typed answer. A missing body and an unreadable one both end
// in a default Answer, so the callback hears of either failure the same way.
template <class Answer>
TeamRequest::RawCallback TeamRequest::Decoding(Delegate<void(Answer)> callback) {
    return {Owner::Run(), [callback](std::optional<std::string> body) {
                // Captures the callback and nothing of this TeamRequest, which TeamManager may
                // replace while an answer is on its way.
                Answer answer;
                if (body) {
                    try {
                        answer = FromJsonText<Answer>(*body);
                    } catch (const JsonError& error) {
                        Log::Warning("[Teams] An answer could not be read: {0}", error.what());
                        answer = {};
                    }
                }
                callback(std::move(answer));
            }};
}

// The type of the answer is not needed here, as the callback already knows how to decode it; the
// mock's Run is the one that reads it.
void TeamRequest::Run(bool isPost, const std::string& url, const std::string& data, const std::type_info& /*answer*/,
                      RawCallback callback) {
    ServerRequestHandler::RequestTemplate<std::string> request;
    if (isPost) {
        request.Post(url, data);
    } else {
        request.Get(url);
    }
    request.Run(*m_handler, {Owner::Run(), [callback](bool success, std::shared_ptr<std::string> body) {
                                 // Gives text only when the request succeeded and brought a body;
                                 // a success without one counts as no answer.
                                 callback(success && body ? std::optional(*body) : std::nullopt);
                             }});
}

void TeamRequestMock::Run(bool /*isPost*/, const std::string& /*url*/, const std::string& /*data*/,
                          const std::type_info& answer, RawCallback callback) {
    // The mock can only make up a Response, so Recommend, Search and ReportMessage throw here,
    // straight into their caller.
    if (answer != typeid(Response)) throw std::logic_error("Cannot handle callback type: " + Demangle(answer.name()));
    Routines::Run(AnswerLater(callback));
}

// Waits before answering, so that the callback runs after the request call has returned, as with a
// real server. The callback is taken by value because the coroutine outlives the call to Run. The
// answer goes out as JSON text and so passes through the same decoding.
Routine TeamRequestMock::AnswerLater(RawCallback callback) {
    co_await Seconds(0.2);
    callback(ToJsonText(Response{.result = Status::Success, .team = m_team}));
}
