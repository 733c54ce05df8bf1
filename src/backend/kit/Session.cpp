/*
 * Opens a player's session and keeps its tokens current. Registering, logging in and restoring all
 * go through Start, which on success creates the player and hands the answer to AdoptTokens. That
 * stores the refresh token on the device and schedules the next renewal, and RefreshAccessToken
 * ends in AdoptTokens again, which keeps the cycle going. Service::Send also asks for a renewal
 * after a 401. A failed start leaves the session uninitialised, so another can follow.
 */
#include "backend/kit/Session.h"

#include "backend/kit/Application.h"
#include "backend/kit/DeviceInfo.h"
#include "backend/kit/Player.h"
#include "backend/kit/Signatures.h"
#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/KeyValueStore.h"
#include "engine/scene/Time.h"

namespace Skerry {
namespace {

constexpr const char* KitVersion = "1.0.0";
constexpr const char* RefreshTokenKey = "Skerry.RefreshToken";
constexpr double RefreshAtShareOfLifetime = 0.8;
constexpr double MinSecondsBetweenRefreshes = 30;

Session::ErrorCode ErrorCodeOf(const Reply& reply) {
    using enum Session::ErrorCode;
    constexpr int FirstServerFault = 500;
    // The status is judged before the body: a 503 is ErrorNotAvailable whatever error it names.
    // Below 500 the backend's error name decides, and an unfamiliar one becomes ErrorOtherReason.
    if (reply.IsNetworkFailure()) return ErrorNetworkFailure;
    if (reply.status >= FirstServerFault) return ErrorNotAvailable;
    const std::string error = reply.Error();
    if (error == "InvalidParameters" || error == "InvalidSignature") return ErrorInvalidParameters;
    if (error == "PlayerNotFound") return ErrorPlayerNotFound;
    if (error == "PlayerDeleted") return ErrorPlayerDeleted;
    if (error == "SessionEnded") return ErrorSessionEnded;
    if (error == "Banned") return ErrorBanned;
    return ErrorOtherReason;
}

// AdoptTokens reads both tokens without a fallback, so its callers check here first. A 200 that
// lacks either token counts as a failure.
bool HasTokens(const Reply& reply) {
    return reply.Succeeded() && reply.body["accessToken"].IsString() && reply.body["refreshToken"].IsString();
}

// The refresh token opens the player's account, so it is kept in the device's protected storage. Builds before this
// one kept it among the device settings; it moves at the first look.
std::string StoredRefreshToken() {
    // The old copy is deleted only after it has been written to the secret storage. While it
    // exists it replaces whatever secret is there.
    if (KeyValueStore::HasKey(RefreshTokenKey)) {
        Device::Current().SetSecret(RefreshTokenKey, KeyValueStore::GetString(RefreshTokenKey));
        KeyValueStore::DeleteKey(RefreshTokenKey);
        KeyValueStore::Save();
    }
    return Device::Current().GetSecret(RefreshTokenKey);
}

Json Describe(const NetworkCredentials& credentials) {
    return Json::Object({{"type", NetworkName(credentials.Provider)}, {"credentials", credentials.Credentials}});
}

Json WithBuild(Json record, const IdentitySessionParameters& parameters) {
    record["installationId"] = Device::Current().InstallationId();
    // Empty values are left out of the record instead of being sent as empty strings.
    if (!parameters.BuildId.empty()) record["buildId"] = parameters.BuildId;
    if (!parameters.Definition.empty()) record["definition"] = parameters.Definition;
    return record;
}

Json SessionEnvironment(const IdentitySessionParameters& parameters) {
    const Json device = Json::Object({
        {"deviceType", DeviceInfo::Model()},
        {"os", DeviceInfo::OsName()},
        {"osVersion", DeviceInfo::OsVersion()},
        {"id", Device::Current().DeviceId()},
        {"utcOffset", DeviceInfo::UtcOffsetSeconds()},
        {"locale", DeviceInfo::LocaleOr(parameters.Locale)},
    });
    const Json app = Json::Object({
        {"appId", parameters.ClientId},
        {"version", parameters.ClientVersion},
        {"distributionChannel", parameters.DistributionChannel},
        {"skerrySdkVersion", KitVersion},
    });
    return Json::Object({{"device", device}, {"app", WithBuild(app, parameters)}});
}

// Flat, and with some other key names than SessionEnvironment, such as "distChannel" for
// "distributionChannel", so the two records are not interchangeable.
Json AppEnvironment(const IdentitySessionParameters& parameters) {
    const Json app = Json::Object({
        {"deviceType", DeviceInfo::Model()},
        {"clientVersion", parameters.ClientVersion},
        {"os", DeviceInfo::OsName()},
        {"osVersion", DeviceInfo::OsVersion()},
        {"distChannel", parameters.DistributionChannel},
        {"locale", DeviceInfo::LocaleOr(parameters.Locale)},
        {"utcOffsetInSeconds", DeviceInfo::UtcOffsetSeconds()},
    });
    return WithBuild(app, parameters);
}

} // namespace

void ServerLogger::LogRequest(const std::string& method, const std::string& url) const {
    if (Application::IsInternalLoggerEnabled() && Application::LogsHttpRequests())
        Log::Info("[Skerry] {0} {1}", method, url);
}

Session::Session(IdentitySessionParameters parameters) : Service("Session", nullptr), m_params(std::move(parameters)) {
    // A session is a Service too, and Send and SendWithToken read the token and parameters through
    // m_session, so it has to point to itself before the first call.
    m_session = this;
    Application::Initialize();
    // Built once, so a locale or UTC offset that changes later does not show in it.
    m_appEnv = Crypto::ToBase64(AppEnvironment(m_params).Dump());
}

// Defined here, where Player is a complete type, because the unique_ptr must be able to delete it
// and the header only declares it.
Session::~Session() = default;

bool Session::HasRestorableSession() {
    return !StoredRefreshToken().empty();
}

void Session::ForgetRestorableSession() {
    // Called for its side effect: it moves a token left among the settings, which would otherwise
    // come back at the next look after the secret is cleared.
    StoredRefreshToken();
    Device::Current().SetSecret(RefreshTokenKey, "");
}

void Session::RegisterPlayer(NewSessionSuccessCallback onSuccess, FailureCallback onFailure) {
    Start("sessions/register", SignedBody(), onSuccess, onFailure);
}

void Session::Login(const NetworkCredentials& credentials, NewSessionSuccessCallback onSuccess,
                    FailureCallback onFailure) {
    Start("sessions/login", SignedBody().Set("network", Describe(credentials)), onSuccess, onFailure);
}

void Session::Restore(NewSessionSuccessCallback onSuccess, FailureCallback onFailure) {
    // Uses the same endpoint as RefreshAccessToken, but Start also creates the player and
    // initialises the session.
    Start("sessions/refresh", SignedBody().Set("refreshToken", StoredRefreshToken()), onSuccess, onFailure);
}

void Session::FindPlayer(const NetworkCredentials& credentials, FindPlayerSuccessCallback onSuccess,
                         FailureCallback onFailure) {
    // Works before the login as well: the token is then empty and the request goes out without an
    // Authorization header.
    Send({"POST", ServiceName, "networks/check", Describe(credentials)}, [=](const Reply& reply) {
        if (!reply.Succeeded()) return onFailure(ErrorCodeOf(reply));
        onSuccess(reply.body["playerId"].StringOr(""));
    });
}

void Session::RefreshAccessToken(Delegate<void(bool)> onDone) {
    // Before a successful start there is no refresh token to send, so the answer is false at once,
    // within this call.
    if (!IsInitialized()) return onDone(false);
    m_pendingRefreshCalls.push_back(std::move(onDone));
    // The exchange returns the old value: the first caller goes on to send the request, and later
    // ones only wait in the list.
    if (std::exchange(m_refreshIsInProgress, true)) return;

    const Call call{"POST", ServiceName, "sessions/refresh", SignedBody().Set("refreshToken", m_refreshToken)};
    // Sent without the access token and not through Send, whose handling of a 401 would queue
    // behind this very renewal and never be answered.
    SendWithToken(call, "", [this](const Reply& reply) {
        m_refreshIsInProgress = false;
        const bool renewed = HasTokens(reply);
        if (renewed) {
            AdoptTokens(reply.body);
        } else {
            // The old tokens stay in place and a new attempt follows after 30 seconds.
            ScheduleRefresh(MinSecondsBetweenRefreshes);
        }
        // The flag is already cleared and the list swapped out, so a waiting caller may ask for
        // another renewal without disturbing this loop.
        for (const auto& waiting : std::exchange(m_pendingRefreshCalls, {})) {
            waiting(renewed);
        }
    });
}

std::string Session::GetAccountId() const {
    return m_player ? m_player->PlayerId() : "";
}

std::string Session::DialogText(const std::string& id) const {
    return DialogText(id, DialogLocale());
}

std::string Session::DialogText(const std::string& id, const std::string& locale) const {
    // A text that is missing altogether shows its id.
    return m_remoteConfig["texts"][id][DialogTextLanguage(id, locale)].StringOr(id);
}

std::string Session::DialogTextLanguage(const std::string& id, const std::string& locale) const {
    // "de-DE" becomes "de", so regional variants share one text. If this id has no "de" text, the
    // answer is "en".
    const std::string language = locale.substr(0, 2);
    return m_remoteConfig["texts"][id][language].IsString() ? language : "en";
}

std::string Session::DialogLocale() const {
    return DeviceInfo::LocaleOr(m_params.Locale);
}

Json Session::SignedBody() const {
    // The signature covers this Base64 text itself, so the same string must be both signed and
    // sent.
    const std::string environment = Crypto::ToBase64(SessionEnvironment(m_params).Dump());
    return Json::Object({{"env", environment},
                         {"signature", Signatures::OfEnvironment(m_params.ClientSecret, environment)},
                         {"includeSdkConfiguration", true}});
}

void Session::Start(const char* path, Json body, NewSessionSuccessCallback onSuccess, FailureCallback onFailure) {
    if (!onSuccess || !onFailure) throw std::invalid_argument("Starting a session needs both callbacks");
    if (IsInitialized()) return onFailure(ErrorCode::ErrorSessionAlreadyInitialized);

    SendWithToken({"POST", ServiceName, path, std::move(body)}, "", [=, this](const Reply& reply) {
        if (!HasTokens(reply)) {
            // Filled before onFailure runs, so that the callback can read GetFailureDetails. The
            // early return for an initialised session leaves the details alone.
            m_failureDetails = {ErrorCodeOf(reply), reply.message, reply.body["reason"].IntOr(0),
                                reply.body["bannedUntil"].Int64Or(0)};
            return onFailure(m_failureDetails.Code);
        }
        m_player = std::make_unique<Player>(*this, reply.body);
        // The player and the status are set before AdoptTokens, because that raises
        // OnAccessTokenUpdated and its listeners may look at both. OnInitialized follows, and
        // onSuccess comes last.
        m_initializationStatus = InitializationStatus::Initialized;
        m_remoteConfig = reply.body["sdkConfiguration"];
        AdoptTokens(reply.body);
        OnInitialized();
        onSuccess();
    });
}

void Session::AdoptTokens(const Json& answer) {
    const int lifetime = answer["expiresInSeconds"].IntOr(0);
    m_accessToken = answer["accessToken"].AsString();
    // The 64-bit factor keeps the product from overflowing an int, which would happen for
    // lifetimes above 2,147,483 seconds, about 24.8 days.
    m_accessTokenExpiresAt = Time::UtcMilliseconds() + lifetime * std::int64_t{1000};
    m_refreshToken = answer["refreshToken"].AsString();
    Device::Current().SetSecret(RefreshTokenKey, m_refreshToken);
    // A lifetime of 3600 seconds gives a renewal after 2880. One of 20 seconds would give 16, so
    // the minimum of 30 applies, as it does when the lifetime is missing.
    ScheduleRefresh(std::max(MinSecondsBetweenRefreshes, lifetime * RefreshAtShareOfLifetime));
    OnAccessTokenUpdated();
}

// The game server's requests borrow the token without going through the kit, so it is renewed ahead of time.
void Session::ScheduleRefresh(double delaySeconds) {
    // Drops the renewal posted before, so that a new token does not leave two timers running.
    m_scheduledRefresh.Reset();
    const auto refresh = [this] {
        // The timer hangs on m_scheduledRefresh, not on the service, so it can fire after Dispose,
        // when SendWithToken would throw.
        if (Exists()) RefreshAccessToken({});
    };
    Application::Post(m_scheduledRefresh, refresh, delaySeconds);
}

} // namespace Skerry
