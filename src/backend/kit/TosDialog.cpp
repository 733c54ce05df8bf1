/*
 * Shows the terms of service in a device dialog and reports the player's answer. Initialize
 * fetches the consents and keeps the one called "tos" in m_tos; Show builds its dialog from that
 * copy, and Accept sends a yes to the backend. Initialize therefore has to succeed before Show can
 * display anything. Showing, opening a link and accepting are each logged as GDPR events.
 */
#include "backend/kit/TosDialog.h"

#include "backend/kit/Analytics.h"
#include "backend/kit/DeviceInfo.h"
#include "backend/kit/Session.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace Skerry {
namespace {

TosDialog::TosState StateOf(Consents::Answer answer) {
    switch (answer) {
        case Consents::Answer::Yes: return TosDialog::TosState::TosStateAccepted;
        case Consents::Answer::NotAnswered: return TosDialog::TosState::TosStateUnknown;
        // Any answer other than yes counts as not accepted, apart from a question still
        // unanswered, which is unknown.
        default: return TosDialog::TosState::TosStateNotAccepted;
    }
}

DeviceDialog DialogOf(const Consents::Consent& terms) {
    DeviceDialog dialog;
    for (const Consents::Section& section : terms.Sections) {
        if (section.Id == "title") dialog.title = section.Text;
        if (section.Id == "body") dialog.message = section.Text;
        // Accepting is the dialog's only button and so has index 0, which Show tests for.
        if (section.Id == "button-accept") dialog.buttons = {section.Text};
        // Tested apart from the ids, so a title or body with a URL also becomes a link.
        if (!section.Url.empty()) dialog.links.push_back({section.Text, section.Url});
    }
    return dialog;
}

} // namespace

TosDialog::TosDialog(Session& session, const std::string& locale)
    : Service("TosDialog", &session), m_locale(DeviceInfo::LocaleOr(locale)), m_consents(session) {}

void TosDialog::Initialize(Delegate<void(TosState)> onSuccess, Delegate<void(ErrorCode, const std::string&)> onError) {
    const auto adopt = [=, this](const std::vector<Consents::Consent>& consents) {
        const auto terms = std::ranges::find(consents, "tos", &Consents::Consent::Id);
        // Without this section the dialog would have no button to accept with. A missing title or
        // body is let through.
        if (terms == consents.end() || !terms->FindSection("button-accept")) {
            return onError(ErrorCode::OtherError, "Missing or invalid tos consent!");
        }
        // A copy, because Show and Accept need the terms after this callback has returned.
        m_tos = *terms;
        onSuccess(StateOf(terms->Answer));
    };
    const auto fail = [=](Consents::ErrorCode code, const std::string& message) {
        onError(code == Consents::ErrorCode::NetworkError ? ErrorCode::NetworkError : ErrorCode::OtherError, message);
    };
    m_consents.GetConsents(m_locale, {this, adopt}, {this, fail});
}

void TosDialog::Show(Delegate<void(TosState)> onDismissed) {
    if (!m_tos) {
        // The caller hears TosStateUnknown in a later update, not within this call.
        return FailLater("Attempt to show without prior init",
                         [=](const Reply&) { onDismissed(TosState::TosStateUnknown); });
    }
    DeviceDialog dialog = DialogOf(*m_tos);
    dialog.linkNotOpened = m_session->DialogText("pageNotOpened");
    // Captures a copy of the locale and not this object, so the handler does not depend on the
    // service still being there.
    dialog.onLinkOpened = [locale = m_locale](const std::string&) {
        Analytics::LogGdprEvent("tos_dialog_url_opened", locale);
    };
    Analytics::LogGdprEvent("tos_dialog_shown", m_locale);
    Device::Current().ShowDialog(std::move(dialog), this, [=, this](int button) {
        if (button != 0) return onDismissed(TosState::TosStateNotAccepted);
        Accept(onDismissed);
    });
}

// The player has agreed even if the backend cannot be told now; it then asks again at the next login.
void TosDialog::Accept(Delegate<void(TosState)> onDismissed) {
    Analytics::LogGdprEvent("tos_dialog_accepted", m_locale);
    const auto accepted = [=] { onDismissed(TosState::TosStateAccepted); };
    const auto acceptedUnrecorded = [=](Consents::ErrorCode, const std::string& message) {
        Log::Warning("Failed to update answer: {0}", message);
        accepted();
    };
    // The id and version come from the same copy that filled the dialog, so the answer is recorded
    // for the text the player saw.
    m_consents.UpdateAnswer(m_tos->Id, m_tos->Version, Consents::Answer::Yes, {this, accepted},
                            {this, acceptedUnrecorded});
}

} // namespace Skerry
