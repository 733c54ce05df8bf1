/*
 * Turns game requests into HTTP messages and writes each outcome back into the same request
 * object, from which the public routines report it. Both ways in end in Send, which has Prepare
 * build the message, waits for the transfer and passes the response to Receive. SendUntilDone may
 * go round through the network-error popup, while SendAfterLogin first brings up the backend
 * session and then sends once. Receive also updates the login flag and the last status that
 * GetSystemState prints. A successful answer counts only between Init and Reset.
 */
#include "backend/requests/ServerRequestHandler.h"

#include "backend/profile/IAccountProfile.h"
#include "backend/session/ISkerryPayments.h"
#include "backend/session/SkerryServices.h"
#include "config/build/ServerGameParameters.h"
#include "core/events/assets/GameEvent.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Format.h"
#include "engine/net/Http.h"
#include "engine/reflect/Describe.h"

namespace {

constexpr const char* NotInitializedMessage =
    "[ServerRequestHandler] Request success but ServerRequestHandler is not initialized. Ignoring the response.";

using AppConfigStatus = SkerryServices::AppConfigStatus;
using PaymentStatus = ISkerryPayments::PaymentStatus;

// The order matters, since GetSystemState prints these values as the digits 0, 1 and 2.
enum RequestStatus { Answered, Unanswered, Refused };

bool RepeatsUntilDone(RequestType kind) {
    return kind == RequestType::Mandatory || kind == RequestType::Wallet;
}

} // namespace

DESCRIBE(ServerRequestHandler) {
    FIELDS(NetworkErrorGameEvent, FailAllRequestResponses);
    STATE(m_isLoggedIn, m_activeRequests, m_lastHttpCode);
    INJECTS(m_userPrefs, m_playerProfile, m_serverGameParameters, m_skerryServices);
}

void ServerRequestHandler::Init(Delegate<void(const TypeInfo&)> onInitDone) {
    // A repeated Init ends here and does not call onInitDone.
    if (m_isInit) return;
    // Reset clears m_isInit as well, so the flag must be set after it.
    Reset();
    m_isInit = true;
    onInitDone(GetTypeInfo());
}

void ServerRequestHandler::Reset() {
    m_isLoggedIn = m_isInit = false;
    m_activeRequests = 0;
}

std::string ServerRequestHandler::ServerUrl() const {
    return m_serverGameParameters->ServerUrl() + "/";
}

std::string ServerRequestHandler::GetSystemState() const {
    // Logged in with a last answer of 200 gives "10200"; not logged in with a refusal of 503 gives
    // "02503".
    return Format("{0}{1}{2}", static_cast<int>(m_isLoggedIn), m_lastRequestStatus, m_lastHttpCode);
}

Routine ServerRequestHandler::SendUntilDone(std::shared_ptr<GameRequest> request, RequestType kind,
                                            int timeoutSeconds) {
    // This comes before the loop, so even a Mandatory request reports this error and is not
    // repeated.
    if (!m_userPrefs->IsInit()) co_return request->SetErrorCode(GameRequestError::NotInitError);

    co_await Send(request, timeoutSeconds);
    // The number of attempts has no limit. Each round waits for the popup to close, and the new
    // Send replaces the error of the previous one.
    while (request->ErrorCode != GameRequestError::NoError && RepeatsUntilDone(kind)) {
        co_await ShowNetworkError();
        co_await Send(request, timeoutSeconds);
    }
}

// Ends when the player has closed the popup.
Routine ServerRequestHandler::ShowNetworkError() {
    // A replay subject remembers its completion, so the wait below ends even if the callback runs
    // while the event is still being raised.
    const ReplaySubject<> closed;
    NetworkErrorGameEvent->Raise(this, CallbackData::Create({this, [closed] { closed.CompleteWith(); }}));
    co_await closed;
}

Routine ServerRequestHandler::SendAfterLogin(std::shared_ptr<GameRequest> request, int timeoutSeconds) {
    // A session that is already logged in skips EnsureLogin, and with it the waits for the
    // configuration and the payments.
    if (m_skerryServices->IsLoggedIn() || co_await EnsureLogin()) {
        co_await Send(request, timeoutSeconds);
    } else {
        request->SetErrorCode(GameRequestError::SkerryError);
    }
}

Task<bool> ServerRequestHandler::EnsureLogin() {
    // A login already under way is joined, not started a second time.
    if (!m_skerryServices->IsLoginInProgress()) m_skerryServices->RetryLogin();
    co_await While([this] { return m_skerryServices->IsLoginInProgress(); });
    if (!m_skerryServices->IsLoggedIn()) co_return false;

    co_await While([this] { return m_skerryServices->CurrentAppConfigStatus() == AppConfigStatus::None; });
    if (!m_skerryServices->IsAppConfigFetched()) {
        // Starts another login but does not wait for it: this request fails, and a later one can
        // profit from the result.
        m_skerryServices->RetryLogin();
        co_return false;
    }
    // Waits only until the payment status is settled; whichever other status it reaches, the login
    // counts as done.
    co_await While([payments = m_skerryServices->Payments()] {
        return payments->CurrentPaymentStatus() == PaymentStatus::None ||
               payments->CurrentPaymentStatus() == PaymentStatus::Initializing;
    });
    co_return true;
}

// The transfer is the handler's, so that it is counted to its end even when the caller stops waiting.
Routine ServerRequestHandler::Send(std::shared_ptr<GameRequest> request, int timeoutSeconds) {
    if (request->Url.empty()) co_return request->SetErrorCode(GameRequestError::ServerError, "Invalid request");
    if (request->Type != HttpRequestType::GET && request->Type != HttpRequestType::POST &&
        request->Type != HttpRequestType::DELETE) {
        Debug::LogError("[ServerRequestHandler] Invalid request type: " +
                        std::to_string(static_cast<int>(request->Type)));
        co_return request->SetErrorCode(GameRequestError::ServerError, "Invalid request type");
    }

    // The message is built anew for each send, so a repeated request asks for the access token
    // again.
    HttpRequest message = Prepare(*request);
    message.timeoutSeconds = static_cast<float>(timeoutSeconds);
    ++m_activeRequests;
    const auto transfer = Http::Send(std::move(message), this, [this](const HttpResponse&) {
        // Reset may have set the count to 0 with transfers still running. With two of them, their
        // ends would take it to -2; the lower bound keeps it at 0.
        m_activeRequests = std::max(m_activeRequests - 1, 0);
    });
    co_await Until([transfer] { return transfer->IsDone(); });
    Receive(*request, transfer->Response());
}

HttpRequest ServerRequestHandler::Prepare(GameRequest& request) const {
    HttpRequest message;
    message.method = EnumName(request.Type);
    // Both bases end in a slash here, which is why the request's path must not begin with one.
    message.url = (request.OverrideServerUrl.empty() ? ServerUrl() : request.OverrideServerUrl + "/") + request.Url;
    message.headers = {{"Kestrom-Access-Token", m_skerryServices->GetAccessToken()},
                       {"Kestrom-App-Env", m_skerryServices->GetAppEnv()}};
    if (request.Type == HttpRequestType::POST) {
        // Must run before PostData is copied into the message, because a request may rewrite its
        // body in this call.
        request.PreparePostData(m_playerProfile->GetPlayerNameForRequest(), m_playerProfile->GetInitialSeed());
        message.headers.emplace_back("Content-Type", "application/json");
        message.body = request.PostData;
    }
    return message;
}

void ServerRequestHandler::Receive(GameRequest& request, const HttpResponse& response) {
    // Recorded before any check, so the diagnostics also show answers that are then refused or
    // ignored.
    m_lastHttpCode = response.status;
    m_lastRequestStatus = response.Succeeded()                         ? Answered
                          : response.result == HttpResult::StatusError ? Refused
                                                                       : Unanswered;

    if (m_lastRequestStatus == Unanswered) return request.SetErrorCode(GameRequestError::NetworkError);
    if (m_lastRequestStatus == Refused || FailAllRequestResponses) {
        return request.SetErrorCode(GameRequestError::ServerError);
    }
    // Reset can come while a transfer is running. Its answer is then neither decoded nor taken as
    // a login.
    if (!m_isInit) {
        Debug::LogError(NotInitializedMessage);
        return request.SetErrorCode(GameRequestError::NotInitError);
    }
    try {
        // An empty body is a success too, but leaves Response as it was, so a handler can get
        // NoError together with null.
        if (request.Type != HttpRequestType::DELETE && !response.body.empty()) request.DecodeResponse(response.body);
        // Set only after decoding, so an unreadable answer does not count as a login.
        m_isLoggedIn = true;
        request.SetErrorCode(GameRequestError::NoError);
    } catch (const JsonError& error) {
        request.SetErrorCode(GameRequestError::ServerError, error.what());
    }
}
