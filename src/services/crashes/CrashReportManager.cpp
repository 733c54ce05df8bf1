/*
 * Connects the game's error streams to the device's crash reporting. InitializeCrashReport drops
 * earlier connections, stores whether reporting is available and, if so, sends logged exceptions
 * through LogException, with error messages too on request. InitializeAnalytics relies on the
 * stored status, so it has to come second; called first, it only logs an error.
 */
#include "services/crashes/CrashReportManager.h"

#include "core/events/streams/StreamExtensions.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"

DESCRIBE(CrashReportManager) {}

void CrashReportManager::LogException(const std::exception& error) {
    std::string description = error.what();
    if (const auto* reported = dynamic_cast<const CrashReportException*>(&error);
        reported && !reported->StackTrace().empty()) {
        // The device takes a single text, so the trace follows the message on a new line.
        description += "\n" + reported->StackTrace();
    }
    Device::Current().ReportCrash(description);
}

std::string CrashReportManager::GetUserHash(const std::string& userId) {
    return userId.empty() ? "" : Strings::ToUpper(Crypto::Md5Hex(userId));
}

bool CrashReportManager::CheckConsent(const std::optional<CrashReportConsent>& consent) {
    // No answer, an answer to another consent and a refusal all count as no.
    return consent && consent->Id == CrashReportConsent::VendorConsentId && consent->Answer;
}

// The device's crash log is all that the service needs here, so its check ends at once.
void CrashReportManager::InitializeCrashReport(const std::string& userId, bool reportEngineErrors) {
    // Ends the subscriptions of an earlier call, which would otherwise report each problem twice.
    Dispose();
    const CrashReportDependencyStatus status = Device::Current().CrashReportsEnabled()
                                                   ? CrashReportDependencyStatus::Available
                                                   : CrashReportDependencyStatus::UnavailableDisabled;
    OnDependenciesChecked(status, userId, reportEngineErrors);
}

void CrashReportManager::OnDependenciesChecked(CrashReportDependencyStatus status, const std::string& userId,
                                               bool reportEngineErrors) {
    m_dependencyStatus = status;
    if (status != CrashReportDependencyStatus::Available) return ReportUnresolved();

    m_app = CrashReportApp{"Slingcart"};
    // GetUserHash gives an empty string for an empty id, so such a player gets a fixed label
    // instead.
    Device::Current().SetCrashUserId(userId.empty() ? "Empty user" : GetUserHash(userId));
    Debug::ExceptionLogged().Add(m_reporting, &LogException);
    if (!reportEngineErrors) return;

    StreamExtensions::LogMessagesAsObservable().Subscribe(m_reporting, [](const LogMessage& message) {
        // A log message brings no trace; the empty one makes LogException send the text alone.
        if (message.level == LogLevel::Error) LogException(CrashReportException(message.text, {}));
    });
}

void CrashReportManager::InitializeAnalytics(const std::optional<CrashReportConsent>& consent,
                                             const std::string& userId) {
    if (m_dependencyStatus != CrashReportDependencyStatus::Available) return ReportUnresolved();
    Device::Current().SetCrashAnalytics(CheckConsent(consent), GetUserHash(userId));
}

void CrashReportManager::ReportUnresolved() const {
    Debug::LogError("Could not resolve all crash report dependencies: " + std::string(EnumName(m_dependencyStatus)));
}

void CrashReportManager::Dispose() {
    // Both subscriptions hang on this lifetime, so resetting it stops the reporting. The
    // dependency status is kept.
    m_reporting.Reset();
    m_app.reset();
}
