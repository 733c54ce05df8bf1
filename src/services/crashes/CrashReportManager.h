#pragma once

#include <optional>
#include <string>
#include "engine/base/Lifetime.h"
#include "engine/base/Object.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

struct CrashReportConsent {
    static constexpr const char* VendorConsentId = "vendor-crashreports";

    std::string Id;
    bool Answer = false;
};

class ICrashReportManager {
public:
    virtual ~ICrashReportManager() = default;

    // Starts the service anew for that player; the id may be empty.
    virtual void InitializeCrashReport(const std::string& userId, bool reportEngineErrors) = 0;
    // Lets the vendor collect analytics only with the player's yes.
    virtual void InitializeAnalytics(const std::optional<CrashReportConsent>& consent, const std::string& userId) = 0;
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
    void Dispose() override;

private:
    Lifetime m_reporting;
};
