/*
 * Pings the game server, and on request three other addresses, and joins the results with the
 * login and service states into one code. StartRoutines sets off two loops: ContinuousPing renews
 * the ping states, and UpdateTextRoutine writes the code to the label. PingServer can also be
 * awaited by itself for a single round. The code shown last is shared by all instances.
 */
#include "services/diagnostics/InternetErrorState.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/requests/ServerRequestHandler.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "config/build/ServerAddress.h"
#include "config/build/ServerGameParameters.h"
#include "core/util/logging/Debug.h"
#include "core/util/platform/WWWUtils.h"
#include "engine/base/Format.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/device/IDevice.h"
#include "engine/net/Http.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/Label.h"
#include "services/payments/SkerryPayments.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(InternetErrorState) {
    FIELDS(RunPingAutomatically, UpdateAutomatically, RunDiagnosticPings, m_searchEngineUrl, m_resolverUrl);
    OPTIONAL_FIELDS(StatusText);
    INJECTS(m_serverRequestHandler, m_clientOperationManager, m_serverGameParameters, m_skerryServices,
            m_skerryService);
}

namespace {

using PingStates = InternetErrorState::PingStates;

constexpr float PingTimeoutSeconds = 30;
constexpr double PingIntervalSeconds = 5;
constexpr double TextIntervalSeconds = 0.1;

PerRun<std::string> s_lastEncodedState;

Task<HttpResponse> Ping(std::string url, Owner owner) {
    HttpRequest request = HttpRequest::Get(std::move(url));
    request.headers.emplace_back("Content-Type", "application/json");
    request.timeoutSeconds = PingTimeoutSeconds;
    return WWWUtils::SendAsync(std::move(request), std::move(owner));
}

PingStates StateOf(const HttpResponse& response) {
    // A success must have exactly "ok" as its body: a success with some web page is ResponseNotOk,
    // an error status is HttpError, and every other failure counts as NoNetwork.
    if (response.Succeeded()) return response.body == "ok" ? PingStates::Ok : PingStates::ResponseNotOk;
    return response.result == HttpResult::StatusError ? PingStates::HttpError : PingStates::NoNetwork;
}

} // namespace

std::string InternetErrorState::LastEncodedState() {
    // Empty until some instance has run UpdateStatusText.
    return *s_lastEncodedState;
}

void InternetErrorState::Init() {
    StartRoutines();
}

void InternetErrorState::StartRoutines() {
    // Init and StartRoutines may both be called; the flag keeps a second pair of loops from
    // running beside the first.
    if (std::exchange(m_routinesStarted, true)) return;

    StartRoutine(ContinuousPing());
    if (StatusText) StartRoutine(UpdateTextRoutine());
}

// Where the game server would answer before its parameters are known.
std::string InternetErrorState::PING_URL() {
    return ServerAddress::GameServer() + "/ping";
}

bool InternetErrorState::HasInternetConnectivity() const {
    return Device::Current().Reachability() != NetworkReachability::NotReachable;
}

bool InternetErrorState::HasInternetConnectivityCached() const {
    // Reads the value that the service holds, while HasInternetConnectivity asks the device anew.
    // The two can differ for a moment.
    return m_skerryService->InternetReachability().Value() != NetworkReachability::NotReachable;
}

bool InternetErrorState::IsSkerryLoggedIn() const {
    return m_skerryServices->IsLoggedIn();
}

bool InternetErrorState::IsServerLoggedIn() const {
    return m_serverRequestHandler->IsLoggedIn();
}

int InternetErrorState::PlayerResponseStatus() const {
    // A plain number, as the header only forward-declares the manager; NetworkErrorPopup casts it
    // back to the enum.
    return static_cast<int>(m_clientOperationManager->LastPlayerResponse());
}

std::string InternetErrorState::GetEncodedState() const {
    // The order is fixed, and whoever reads a code depends on it: connectivity as 0 or 1, the
    // pings of game server, backend, search engine and resolver, a constant 1, then the states of
    // services, payments, requests and operations.
    return Format("{0}{1}{2}{3}{4}-1-{5}-{6}-{7}-{8}", static_cast<int>(HasInternetConnectivityCached()), m_pingState,
                  SkerryPingState, GooglePingState, GoogleDNSPingState, m_skerryServices->GetSystemState(),
                  m_skerryServices->SkerryPayments()->GetSystemState(), m_serverRequestHandler->GetSystemState(),
                  m_clientOperationManager->GetSystemState());
}

// A label that is a text of the game's says what the code is for, such as "Support code: {code}".
void InternetErrorState::UpdateStatusText() {
    *s_lastEncodedState = GetEncodedState();
    // The code is stored above even when there is no label to show it.
    if (!StatusText) return;
    if (const Ref<LocalizedRichText> localized = StatusText->GetComponent<LocalizedRichText>()) {
        localized->SetArgument("code", *s_lastEncodedState);
    } else {
        StatusText->SetText(*s_lastEncodedState);
    }
}

Routine InternetErrorState::ContinuousPing() {
    // The flag has to be set before the start: if it is false here the loop ends at once, and
    // m_routinesStarted keeps StartRoutines from beginning it again.
    while (RunPingAutomatically) {
        co_await PingServer();
        // The pause begins after the answer, so a ping that takes its full 30 seconds puts the
        // rounds about 35 seconds apart.
        co_await Seconds(PingIntervalSeconds);
    }
}

Routine InternetErrorState::PingServer() {
    // While the answer is awaited the code shows this state and not the last round's result.
    m_pingState = PingStates::Init;
    const std::string serverUrl = m_serverGameParameters->ServerUrl();
    m_pingState = StateOf(co_await Ping(serverUrl.empty() ? PING_URL() : serverUrl + "/ping", this));
    if (RunDiagnosticPings) {
        // Started without waiting, so that a slow address does not hold up those who await
        // PingServer. The code compared below may therefore lack these results.
        StartRoutine(CheckPing(m_resolverUrl, &Self::GoogleDNSPingState));
        StartRoutine(CheckPing(ServerAddress::Backend(), &Self::SkerryPingState));
        StartRoutine(CheckPing(m_searchEngineUrl, &Self::GooglePingState));
    }
    // Logs only a code that differs from the previous round's, so a steady connection does not
    // fill the log.
    if (const std::string state = GetEncodedState(); std::exchange(m_lastPingState, state) != state) {
        DEBUG_LOG("[InternetErrorState] State: {0}", state);
    }
}

// Any answer will do, a refusal too.
Routine InternetErrorState::CheckPing(std::string address, PingStates InternetErrorState::*state) {
    // The state of an address that is not set stays at Init.
    if (address.empty()) co_return;

    this->*state = PingStates::Running;
    DEBUG_LOG("[InternetErrorState] Pinging {0}", address);
    const double start = Time::RealNow();
    // No answer leaves the state at Running, so the diagnostic pings only know Init, Running and
    // Ok.
    if (StateOf(co_await Ping(address, this)) == PingStates::NoNetwork) co_return;

    // The round trip of the request is the ping's time.
    const double seconds = Time::RealNow() - start;
    DEBUG_LOG("[InternetErrorState] Pinging {0} done: {1:F1}, ping.Time: {2}", address, seconds,
              static_cast<std::int64_t>(seconds * 1000));
    this->*state = PingStates::Ok;
}

Routine InternetErrorState::UpdateTextRoutine() {
    // Once the flag is false the loop ends for good; UpdateStatusText can still be called
    // directly.
    while (UpdateAutomatically) {
        UpdateStatusText();
        co_await Seconds(TextIntervalSeconds);
    }
}
