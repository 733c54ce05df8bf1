#pragma once

#include <string>
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class ClientOperationManager;
class Label;
class ServerGameParameters;
class ServerRequestHandler;
class SkerryService;
class SkerryServices;

// Answers a popup's questions about the connection, and can show them as a status code for customer support.
class InternetErrorState : public Behaviour {
    DESCRIBED(InternetErrorState, Behaviour)

public:
    enum class PingStates { Init, Running, NoNetwork, HttpError, ResponseNotOk, Ok };

    // The code that any instance showed last.
    static std::string LastEncodedState();
    // Two flags as one digit.
    static std::string GetEncoded(bool first, bool second) { return std::to_string(second * 2 + first); }

    // Starts pinging and showing the code, once.
    void Init();
    void StartRoutines();
    static std::string PING_URL();
    void Reset() { m_pingState = PingStates::Init; }

    PingStates PingState() const { return m_pingState; }
    bool HasInternetConnectivity() const;
    bool HasInternetConnectivityCached() const;
    bool IsLoggedIn() const { return IsSkerryLoggedIn() && IsServerLoggedIn(); }
    bool IsSkerryLoggedIn() const;
    bool IsServerLoggedIn() const;
    // The number of ClientOperationManager::LastPlayerResponse.
    int PlayerResponseStatus() const;

    std::string GetEncodedState() const;
    void UpdateStatusText();

    // Ends when the game server has answered, or failed to.
    Routine PingServer();

    bool RunPingAutomatically = false;
    bool UpdateAutomatically = true;
    bool RunDiagnosticPings = false;

private:
    Routine ContinuousPing();
    Routine CheckPing(std::string address, PingStates InternetErrorState::*state);
    Routine UpdateTextRoutine();

    Ref<Label> StatusText;
    // What the diagnostic pings ask for, besides the backend. One that is empty is not pinged.
    std::string m_searchEngineUrl;
    std::string m_resolverUrl;

    Inject<ServerRequestHandler> m_serverRequestHandler;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<ServerGameParameters> m_serverGameParameters;
    Inject<SkerryServices> m_skerryServices;
    Inject<SkerryService> m_skerryService;

    PingStates m_pingState = PingStates::Init;
    PingStates SkerryPingState = PingStates::Init;
    PingStates GooglePingState = PingStates::Init;
    PingStates GoogleDNSPingState = PingStates::Init;
    std::string m_lastPingState;
    bool m_routinesStarted = false;
};
