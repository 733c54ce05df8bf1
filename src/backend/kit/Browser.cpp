/*
 * Opens web pages through the current device, either over the game with its showing and hiding
 * reported back as a State, or outside it at an address built from the session's server URL.
 */
#include "backend/kit/Browser.h"

#include "backend/kit/DeviceInfo.h"
#include "backend/kit/Session.h"
#include "engine/device/Device.h"

namespace Skerry {

void Browser::Open(const std::string& url, Delegate<void(State)> onStateChanged) {
    Device::Current().OpenBrowser(url, Owner::Run(),
                                  [=](bool shown) { onStateChanged(shown ? State::Shown : State::Hidden); });
}

std::string PrivacyWeb::Address(const Session& session, const std::string& locale, HttpFields arguments) {
    // Goes after the caller's own fields, so callers need not pass a locale.
    arguments.emplace_back("locale", DeviceInfo::LocaleOr(locale));
    return session.Parameters().ServerUrl + "/pages/privacy-centre?" + Url::EncodeFields(arguments);
}

bool PrivacyWeb::Open(const Session& session, const std::string& locale, HttpFields arguments) {
    return Device::Current().OpenUrl(Address(session, locale, std::move(arguments)));
}

} // namespace Skerry
