#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include "backend/session/ICrashReportManager.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Object.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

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
