#pragma once

#include <optional>
#include <string>

#include "backend/kit/Consents.h"

namespace Skerry {

// Asks for the player's agreement to the terms of service, in the device's own dialog.
class TosDialog : public Service {
public:
    enum class TosState { TosStateUnknown, TosStateNotAccepted, TosStateAccepted };
    enum class ErrorCode { NetworkError, OtherError };

    TosDialog(Session& session, const std::string& locale);

    void Initialize(Delegate<void(TosState)> onSuccess, Delegate<void(ErrorCode, const std::string&)> onError);
    void Show(Delegate<void(TosState)> onDismissed);

private:
    void Accept(Delegate<void(TosState)> onDismissed);

    std::string m_locale;
    Consents m_consents;
    std::optional<Consents::Consent> m_tos;
};

} // namespace Skerry
