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
    Device::Current().ReportCrash(error.what());
}

std::string CrashReportManager::GetUserHash(const std::string& userId) {
    return userId.empty() ? "" : Strings::ToUpper(Crypto::Md5Hex(userId));
}

bool CrashReportManager::CheckConsent(const std::optional<CrashReportConsent>& consent) {
    return consent && consent->Id == CrashReportConsent::VendorConsentId && consent->Answer;
}

void CrashReportManager::InitializeCrashReport(const std::string& userId, bool reportEngineErrors) {
    Dispose();
    Device::Current().SetCrashUserId(userId.empty() ? "Empty user" : GetUserHash(userId));
    Debug::ExceptionLogged().Add(m_reporting, &LogException);
    if (!reportEngineErrors) return;

    StreamExtensions::LogMessagesAsObservable().Subscribe(m_reporting, [](const LogMessage& message) {
        if (message.level == LogLevel::Error) Device::Current().ReportCrash(message.text);
    });
}

void CrashReportManager::InitializeAnalytics(const std::optional<CrashReportConsent>& consent,
                                             const std::string& userId) {
    Device::Current().SetCrashAnalytics(CheckConsent(consent), GetUserHash(userId));
}

void CrashReportManager::Dispose() {
    m_reporting.Reset();
}
