#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/kit/NetworkCredentials.h"
#include "backend/kit/Service.h"
#include "engine/base/Signal.h"
#include "engine/reflect/Enum.h"

namespace Skerry {

class Player;

struct IdentitySessionParameters {
    std::string ServerUrl;
    std::string ClientId;
    std::string ClientVersion;
    std::string ClientSecret;
    std::string Locale;
    std::string DistributionChannel;
    std::string Definition;
    std::string BuildId;
};

struct AccessToken {
    std::string Token;
    std::int64_t ExpiresAt = 0; // Milliseconds since 1970, by the device's clock.
};

// Writes the session's requests to the game's log while the kit's own logger is on and asked to log them, as the
// log console has it while it sends a log.
class ServerLogger {
public:
    void LogRequest(const std::string& method, const std::string& url) const;
};

// A player's stay with the backend. The first successful register, login or restore initialises it; from then on it
// keeps its access token fresh. The refresh token is kept in the device's key-value store.
class Session : public Service {
public:
    enum class ErrorCode {
        ErrorInvalidParameters,
        ErrorPlayerNotFound,
        ErrorPlayerDeleted,
        ErrorNotAvailable,
        ErrorNetworkFailure,
        ErrorSessionAlreadyInitialized,
        ErrorBanned,
        ErrorOtherReason,
        // The stored session is no longer open (newer ones pushed it out, say), though its player may still be there.
        ErrorSessionEnded,
    };
    friend ENUM_NAMES(ErrorCode, ErrorInvalidParameters, ErrorPlayerNotFound, ErrorPlayerDeleted, ErrorNotAvailable,
                      ErrorNetworkFailure, ErrorSessionAlreadyInitialized, ErrorBanned, ErrorOtherReason,
                      ErrorSessionEnded)

        struct FailureDetails {
        ErrorCode Code = ErrorCode::ErrorOtherReason;
        std::string Message;
        int ReasonCode = 0;
        std::int64_t BannedUntil = 0; // Milliseconds since 1970.
    };

    using NewSessionSuccessCallback = Delegate<>;
    using FailureCallback = Delegate<void(ErrorCode)>;
    // The id is empty when no player is linked to the account.
    using FindPlayerSuccessCallback = Delegate<void(const std::string& playerId)>;

    static constexpr const char* ServiceName = "session/1";

    explicit Session(IdentitySessionParameters parameters);
    ~Session() override;

    static bool HasRestorableSession();
    // The next start registers a new player instead.
    static void ForgetRestorableSession();
    void RegisterPlayer(NewSessionSuccessCallback onSuccess, FailureCallback onFailure);
    void Login(const NetworkCredentials& credentials, NewSessionSuccessCallback onSuccess, FailureCallback onFailure);
    void Restore(NewSessionSuccessCallback onSuccess, FailureCallback onFailure);
    void FindPlayer(const NetworkCredentials& credentials, FindPlayerSuccessCallback onSuccess,
                    FailureCallback onFailure);
    // Calls made while one is under way share its answer.
    void RefreshAccessToken(Delegate<void(bool renewed)> onDone);

    bool IsInitialized() const { return m_initializationStatus == InitializationStatus::Initialized; }
    const IdentitySessionParameters& Parameters() const { return m_params; }
    AccessToken GetAccessToken() const { return {m_accessToken, m_accessTokenExpiresAt}; }
    // Null, and empty, before the login.
    Player* GetCurrentPlayer() const { return m_player.get(); }
    std::string GetAccountId() const;
    // Base64 JSON, for the game server's header.
    const std::string& GetAppEnv() const { return m_appEnv; }
    const FailureDetails& GetFailureDetails() const { return m_failureDetails; }
    const ServerLogger& GetServerLogger() const { return m_serverLogger; }

    void SetProfileField(const std::string& name, Json value) { m_profileFields[name] = std::move(value); }
    std::string GetProfileFieldsAsJsonString() const { return m_profileFields.Dump(); }

    // A text of the kit's own dialogs, in the session's language or in the nearest that the text has. They come with
    // the login.
    std::string DialogText(const std::string& id) const;
    std::string DialogText(const std::string& id, const std::string& locale) const;
    // The language of the dialog text that is nearest the locale: the locale's own, else English.
    std::string DialogTextLanguage(const std::string& id, const std::string& locale) const;
    // The locale that the device's own dialogs speak, such as "de-DE".
    std::string DialogLocale() const;

    Signal<> OnInitialized;
    Signal<> OnAccessTokenUpdated;

private:
    enum class InitializationStatus { NotInitialized, Initialized };

    Json SignedBody() const;
    void Start(const char* path, Json body, NewSessionSuccessCallback onSuccess, FailureCallback onFailure);
    void AdoptTokens(const Json& answer);
    void ScheduleRefresh(double delaySeconds);

    InitializationStatus m_initializationStatus = InitializationStatus::NotInitialized;
    IdentitySessionParameters m_params;
    Json m_remoteConfig;
    std::string m_accessToken;
    std::int64_t m_accessTokenExpiresAt = 0; // Milliseconds since 1970, by the device's clock.
    std::string m_refreshToken;
    std::string m_appEnv;
    std::unique_ptr<Player> m_player;
    bool m_refreshIsInProgress = false;
    std::vector<Delegate<void(bool)>> m_pendingRefreshCalls;
    Lifetime m_scheduledRefresh;
    Json m_profileFields = Json::Object();
    ServerLogger m_serverLogger;
    FailureDetails m_failureDetails;
};

} // namespace Skerry
