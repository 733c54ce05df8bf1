#include "backend/kit/ErasureDialog.h"

#include "backend/kit/Analytics.h"
#include "backend/kit/DeviceInfo.h"
#include "backend/kit/Session.h"
#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "ui/localization/ILocalizer.h"

namespace Skerry {

ErasureDialog::ErasureDialog(Session& session, const std::string& locale)
    : Service("ErasureDialog", &session), m_desiredLocale(DeviceInfo::LocaleOr(locale)) {}

void ErasureDialog::Initialize(Delegate<> onSuccess, Delegate<void(ErrorCode, const std::string&)> onError) {
    Send({"GET", "consent/1", "player/erasure"}, [=, this](const Reply& reply) {
        if (!reply.Succeeded()) {
            const ErrorCode code = reply.IsNetworkFailure() ? ErrorCode::NetworkError : ErrorCode::OtherError;
            return onError(code, "failed to get erasure state");
        }
        if (reply.body["erased"].BoolOr(false))
            return onError(ErrorCode::AlreadyErasedError, "Player was already erased");
        m_scheduledErasure = reply.body["scheduledErasure"].Int64Or(0);
        if (m_scheduledErasure == 0) return onError(ErrorCode::NotScheduledError, "Not scheduled");
        onSuccess();
    });
}

void ErasureDialog::Show(Delegate<> onDismissed) {
    if (m_scheduledErasure == 0 || !m_session) {
        return FailLater("Attempt to show without prior init", [=](const Reply&) { onDismissed(); });
    }
    m_locale = m_session->DialogTextLanguage("erasureBody", m_desiredLocale);
    const DateTime localTime = DateTime::FromUnixSeconds(m_scheduledErasure).AddSeconds(DeviceInfo::UtcOffsetSeconds());
    DeviceDialog dialog{
        .title = m_session->DialogText("erasureTitle", m_locale),
        .message = Strings::Replace(m_session->DialogText("erasureBody", m_locale), "{time}",
                                    DateAndTime(m_locale, localTime)),
        .buttons = {m_session->DialogText("close", m_locale)},
    };
    Analytics::LogGdprEvent("erasure_dialog_shown", m_desiredLocale);
    Device::Current().ShowDialog(std::move(dialog), this, [=](int) { onDismissed(); });
}

} // namespace Skerry
