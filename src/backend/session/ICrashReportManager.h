#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Enum.h"

struct CrashReportConsent {
    static constexpr const char* VendorConsentId = "vendor-crashreports";

    CrashReportConsent() = default;
    CrashReportConsent(std::string id, bool answer) : Id(std::move(id)), Answer(answer) {}

    std::string Id;
    bool Answer = false;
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

// The crash-reporting service, as the session starts it after each login and the consents.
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
