#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include "engine/base/Lifetime.h"
#include "engine/base/Object.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

struct CrashReportConsent {
    static constexpr const char* VendorConsentId = "vendor-crashreports";

    CrashReportConsent() = default;
    CrashReportConsent(std::string id, bool answer) : Id(std::move(id)), Answer(answer) {}

    std::string Id;
    bool Answer = false;
};

// A problem that the game survived, as the crash reports take it: with the stack trace that it was given, not the
// place where it was made.
class CrashReportException : public std::runtime_error {
public:
    CrashReportException(const std::string& message, std::string stackTrace)
        : std::runtime_error(message), m_stackTrace(std::move(stackTrace)) {}

    const std::string& StackTrace() const { return m_stackTrace; }

private:
    std::string m_stackTrace;
};

// Where the crash-reporting service's own warnings go.
class ICrashReportLog {
public:
    virtual ~ICrashReportLog() = default;
    virtual void LogWarning(const std::string& text) = 0;
};

// Hears the service's warnings and keeps none of them.
class CrashReportUtilityLog : public ICrashReportLog {
public:
    void LogWarning(const std::string&) override {}
};

// Whether the service found what it needs on the device; nothing reaches it unless it did.
enum class CrashReportDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
ENUM_NAMES(CrashReportDependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
           UnavailablePermission, UnavailableUpdating, UnavailableUpdaterequired, UnavailableOther)

// The service's handle on this app, once its dependencies are there.
struct CrashReportApp {
    std::string name;
};

class ICrashReportManager {
public:
    virtual ~ICrashReportManager() = default;

    // Starts the service anew for that player; the id may be empty.
    virtual void InitializeCrashReport(const std::string& userId, bool reportEngineErrors) = 0;
    // Lets the vendor collect analytics only with the player's yes.
    virtual void InitializeAnalytics(const std::optional<CrashReportConsent>& consent, const std::string& userId) = 0;
    // None until the service has found its dependencies.
    virtual const CrashReportApp* AppInstance() const = 0;
    virtual CrashReportDependencyStatus DependencyStatus() const = 0;
};

// Passes problems that the game survives on to the device's crash-reporting service, which only sees a hash of the
// player's id.
class CrashReportManager : public Object, public ICrashReportManager, public IDisposable {
    DESCRIBED(CrashReportManager, Object)

public:
    static void LogException(const std::exception& error);
    // Upper-case MD5; empty for an empty id.
    static std::string GetUserHash(const std::string& userId);
    static bool CheckConsent(const std::optional<CrashReportConsent>& consent);

    void InitializeCrashReport(const std::string& userId, bool reportEngineErrors) override;
    void InitializeAnalytics(const std::optional<CrashReportConsent>& consent, const std::string& userId) override;
    const CrashReportApp* AppInstance() const override { return m_app ? &*m_app : nullptr; }
    CrashReportDependencyStatus DependencyStatus() const override { return m_dependencyStatus; }
    void Dispose() override;

private:
    void OnDependenciesChecked(CrashReportDependencyStatus status, const std::string& userId, bool reportEngineErrors);
    void ReportUnresolved() const;

    Lifetime m_reporting;
    std::optional<CrashReportApp> m_app;
    CrashReportDependencyStatus m_dependencyStatus = CrashReportDependencyStatus::UnavailableOther;
};
