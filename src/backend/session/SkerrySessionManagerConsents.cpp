// The player's consents, as the backend has them.

#include "backend/kit/Player.h"
#include "backend/kit/TrackingAuthorization.h"
#include "backend/session/ICrashReportManager.h"
#include "backend/session/SkerryServices.h"
#include "backend/session/SkerrySessionManager.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/util/logging/Debug.h"

namespace {

using Consent = Skerry::Consents::Consent;

constexpr const char* SaleOfDataConsent = "sell-personal-info";
constexpr const char* AgeCheckConsentId = "agecheck";
constexpr const char* DataProtectionConsent = "personalised-ads-and-ua";
constexpr const char* LimitedDataUse = "LDU";

// The first entry with this id wins. It is returned as a copy, so it can be kept after the list is
// gone; an id that is not in the list gives nullopt.
std::optional<Consent> FindConsent(const std::vector<Consent>& consents, const char* id) {
    const auto found = std::ranges::find(consents, id, &Consent::Id);
    return found == consents.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void SkerrySessionManager::CheckUserConsents() {
    // m_requestedConsent stays set after an answer, good or bad, so repeated calls ask the backend
    // once until RefreshUserConsents clears it. A call before login sets no flag and can simply be
    // made again later.
    if (m_isUpdatingConsent || m_requestedConsent || !m_services->IsSessionLoggedIn()) return;
    m_isUpdatingConsent = m_requestedConsent = true;

    const auto adopt = [this](const std::vector<Consent>& consents) {
        m_isUpdatingConsent = false;
        m_hasConsents = true;
        UpdateConsents(consents);
    };
    // m_requestedConsent is left set, so a failure is not followed by a new request on the next
    // check.
    const auto fail = [this] { m_isUpdatingConsent = m_hasConsents = false; };
    m_services->Consents()->GetConsents(GetConsentLocale(), {this, adopt}, {this, fail});
}

void SkerrySessionManager::RefreshUserConsents() {
    // A request that is still running is not doubled, since m_isUpdatingConsent blocks the check
    // below. The cleared flag then lets a later check ask.
    m_requestedConsent = false;
    CheckUserConsents();
}

void SkerrySessionManager::UpdateConsents(const std::vector<Consent>& consents) {
    const std::optional<Consent> sale = FindConsent(consents, SaleOfDataConsent);
    m_dataProcessingOptions.clear();
    // Limited use applies when the consent is missing or answered No. With Yes the options stay
    // empty.
    if (!sale || sale->Answer == ConsentAnswer::No) m_dataProcessingOptions.emplace_back(LimitedDataUse);

    m_ageCheckConsent = FindConsent(consents, AgeCheckConsentId);
    m_gdprConsent = FindConsent(consents, DataProtectionConsent);
    if (m_gdprConsent) EventManager::Send(GdprConsentUpdated(m_gdprConsent->Answer));

    // Crash reporting is still initialized if this throws, but then with no answer and no customer
    // id.
    try {
        InitializeCrashAnalytics(consents);
    } catch (const std::exception& error) {
        Debug::LogException(error);
        m_crashReportManager->InitializeAnalytics(std::nullopt, {});
    }
}

void SkerrySessionManager::InitializeCrashAnalytics(const std::vector<Consent>& consents) {
    // Stays empty when the vendor is not in the list, which differs from a vendor that is listed
    // without a Yes: that one is passed on as false.
    std::optional<CrashReportConsent> answer;
    if (const std::optional<Consent> vendor = FindConsent(consents, CrashReportConsent::VendorConsentId)) {
        answer = {vendor->Id, vendor->Answer == ConsentAnswer::Yes};
    }
    m_crashReportManager->InitializeAnalytics(answer, CurrentPlayer() ? CurrentPlayer()->CustomerId() : "");
}

bool SkerrySessionManager::IsGDPRConsentAnswerPending() const {
    using Tracking = Skerry::TrackingAuthorization;
    if (!m_metaGameParameters->Data().gdprConsentDialog) return false;
    if (Tracking::IsAvailable() && Tracking::GetStatus() != Tracking::Status::Authorized) return false;
    // An answer that waits in m_pendingConsentAnswer counts as given, so the player is not asked
    // again while the stored consent still shows the old state.
    if (!m_gdprConsent || m_pendingConsentAnswer != ConsentAnswer::NotAnswered) return false;
    return m_gdprConsent->Answer == ConsentAnswer::NotAnswered || m_gdprConsent->Answer == ConsentAnswer::Obsolete;
}
