/*
 * Carries the requests of the kit's services. Send adds the session's token and, after a 401,
 * renews it and tries once more; SendWithToken builds the URL and turns the HTTP response into a
 * Reply. A call that cannot be sent still gets a Reply, through FailLater, so callers handle both
 * cases in one place.
 */
#include "backend/kit/Service.h"

#include "backend/kit/Application.h"
#include "backend/kit/Session.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"

namespace Skerry {
namespace {

constexpr int BadRequest = 400;
constexpr int Unauthorized = 401;

} // namespace

std::string PathWithId(const std::string& before, const std::string& id, const std::string& after) {
    // Dots are not changed by percent-encoding, and "." or ".." as a segment would be resolved as
    // a step within the path. An id such as "a/b" is fine, as it becomes "a%2Fb".
    if (id.empty() || id == "." || id == "..") return {};
    return before + Url::Escape(id) + after;
}

void Service::Send(Call call, ReplyHandler onReply) {
    if (!m_session) return FailLater("Can't perform request - session was disposed!", std::move(onReply));

    SendWithToken(call, m_session->GetAccessToken().Token, [this, call, onReply](const Reply& reply) {
        if (reply.status != Unauthorized || !m_session) return onReply(reply);
        m_session->RefreshAccessToken({this, [this, call, onReply, reply](bool renewed) {
                                           // The caller gets the first 401, not the reason why the
                                           // renewal failed.
                                           if (!renewed) return onReply(reply);
                                           // The second attempt hands its reply straight to
                                           // onReply, so another 401 ends the call instead of
                                           // starting a loop.
                                           SendWithToken(call, m_session->GetAccessToken().Token, onReply);
                                       }});
    });
}

void Service::SendWithToken(const Call& call, const std::string& accessToken, ReplyHandler onReply) {
    if (!Exists()) throw std::logic_error(std::string(m_name) + " was disposed!");
    if (call.path.empty()) return FailLater("The request has no valid path", std::move(onReply));

    const IdentitySessionParameters& parameters = m_session->Parameters();
    const std::string url =
        Format("{0}/{1}/apps/{2}/{3}", parameters.ServerUrl, call.service, parameters.ClientId, call.path);
    HttpRequest request = HttpRequest::WithJson(call.method, url, call.body.IsNull() ? "" : call.body.Dump());
    request.timeoutSeconds = static_cast<float>(Application::RequestTimeoutSeconds());
    if (!accessToken.empty()) request.headers.emplace_back("Authorization", "Bearer " + accessToken);
    m_session->GetServerLogger().LogRequest(call.method, url);

    Http::Send(std::move(request), this, [this, onReply = std::move(onReply)](const HttpResponse& response) {
        // With StatusError the backend did answer, so its status and body are kept for the error
        // codes. Other failures become status 0, which IsNetworkFailure tests. A body that is not
        // JSON becomes null, and then even a 200 does not count as success.
        const bool answered = response.Succeeded() || response.result == HttpResult::StatusError;
        Reply reply{answered ? response.status : 0, Json::TryParse(response.body).value_or(Json()), response.error};
        PostEvent([onReply, reply = std::move(reply)] { onReply(reply); });
    });
}

void Service::PostEvent(std::function<void()> event, double delaySeconds) {
    Application::Post(this, std::move(event), delaySeconds);
}

void Service::FailLater(const std::string& message, ReplyHandler onReply) {
    if (!Exists()) throw std::logic_error(std::string(m_name) + " was disposed!");
    Log::Warning("[Skerry] {0}", message);
    // Posting keeps the handler from running inside the caller's own call, as with a request that
    // was sent.
    PostEvent([message, onReply = std::move(onReply)] { onReply({.status = BadRequest, .message = message}); });
}

} // namespace Skerry
