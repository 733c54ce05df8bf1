#pragma once

#include "backend/requests/ISystemState.h"
#include "backend/requests/RequestBase.h"
#include "core/services/IInitializable.h"
#include "core/util/routines/Routines.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/net/Url.h"

class GameEvent;
class IUserPrefs;
class ServerGameParameters;
class SkerryServices;
struct HttpRequest;
struct HttpResponse;
class IAccountProfile;

// Sends every request to the game server, with the backend session's token. The caller starts or awaits the routine:
//
//     m_requests->Run(std::make_shared<ProfileUpdateRequest>(name, avatar), {this, &Profile::OnAnswer}).Start(this);
class ServerRequestHandler : public DisposableDataAsset, public IInitializable, public ISystemState {
    DESCRIBED(ServerRequestHandler, DisposableDataAsset)

public:
    static constexpr int DefaultTimeoutSeconds = 25;

    template <class T>
    class RequestTemplate;

    bool IsInit() const override { return m_isInit; }
    void Init(Delegate<void(const TypeInfo&)> onInitDone) override;
    void BeforeReset() override {}
    void Reset() override;

    // Whether the game server has answered since the start.
    bool IsLoggedIn() const { return m_isLoggedIn; }
    void Logout() { m_isLoggedIn = false; }
    int ActiveRequests() const { return m_activeRequests; }
    // Ends in a slash.
    std::string ServerUrl() const;
    std::string GetSystemState() const override;

    // The handler is called once, with the error and the answer.
    template <class Request>
    Routine Run(std::shared_ptr<Request> request, typename Request::Handler handler,
                RequestType kind = RequestType::Optional, int timeoutSeconds = DefaultTimeoutSeconds) {
        co_await SendUntilDone(request, kind, timeoutSeconds);
        handler(request->ErrorCode, request->Response);
    }

    // Sends once, but only after a login that fetched the configuration and settled the payments.
    template <class Request>
    Routine RunWithLoginFlow(std::shared_ptr<Request> request, typename Request::Handler handler,
                             int timeoutSeconds = DefaultTimeoutSeconds) {
        co_await SendAfterLogin(request, timeoutSeconds);
        handler(request->ErrorCode, request->Response);
    }

    // Makes every request count as failed, for testing.
    bool FailAllRequestResponses = false;

private:
    void OnDisable() override { Reset(); }
    Routine SendUntilDone(std::shared_ptr<GameRequest> request, RequestType kind, int timeoutSeconds);
    Routine SendAfterLogin(std::shared_ptr<GameRequest> request, int timeoutSeconds);
    Routine ShowNetworkError();
    Task<bool> EnsureLogin();
    Routine Send(std::shared_ptr<GameRequest> request, int timeoutSeconds);
    HttpRequest Prepare(GameRequest& request) const;
    void Receive(GameRequest& request, const HttpResponse& response);

    Ref<GameEvent> NetworkErrorGameEvent;
    Inject<IUserPrefs> m_userPrefs;
    Inject<IAccountProfile> m_playerProfile;
    Inject<ServerGameParameters> m_serverGameParameters;
    Inject<SkerryServices> m_skerryServices;
    int m_lastHttpCode = 0;
    // 0 for success, 1 for a network error, 2 for an error status.
    int m_lastRequestStatus = 0;
    int m_activeRequests = 0;
    bool m_isLoggedIn = false;
    bool m_isInit = false;
};

// An optional request that needs no class of its own: RequestTemplate<Team>().Get("teams/7").Run(handler, callback).
template <class T>
class ServerRequestHandler::RequestTemplate : public RequestBase<T> {
public:
    RequestTemplate& Post(std::string url, std::string data) {
        this->Url = std::move(url);
        this->PostData = std::move(data);
        this->Type = HttpRequestType::POST;
        return *this;
    }

    RequestTemplate& Get(std::string url, const HttpFields& parameters = {}) {
        this->Url = parameters.empty() ? std::move(url) : url + "?" + ::Url::EncodeFields(parameters);
        this->Type = HttpRequestType::GET;
        return *this;
    }

    RequestTemplate& Get(std::string serverUrl, std::string url, const HttpFields& parameters) {
        this->OverrideServerUrl = std::move(serverUrl);
        return Get(std::move(url), parameters);
    }

    // Sends a copy of this record.
    void Run(ServerRequestHandler& handler, Delegate<void(bool success, std::shared_ptr<T>)> callback) const {
        const auto report = [callback](GameRequestError error, std::shared_ptr<T> response) {
            callback(error == GameRequestError::NoError, std::move(response));
        };
        Routines::Run(handler.Run(std::make_shared<RequestTemplate>(*this), {&handler, report}));
    }
};

namespace Networking {
using ServerRequestHandler = ::ServerRequestHandler;
} // namespace Networking
