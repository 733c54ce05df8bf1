#pragma once

#include <cstdint>
#include <string>

#include "backend/kit/Service.h"
#include "engine/base/Delegate.h"

namespace Skerry {

// Tells a player whose data is going to be erased when that will be, in the device's own dialog.
class ErasureDialog : public Service {
public:
    enum class ErrorCode { NetworkError, NotScheduledError, AlreadyErasedError, OtherError };

    ErasureDialog(Session& session, const std::string& locale);

    // Succeeds only when an erasure is scheduled.
    void Initialize(Delegate<> onSuccess, Delegate<void(ErrorCode, const std::string&)> onError);
    void Show(Delegate<> onDismissed);

private:
    // The locale asked for, and the one whose texts the dialog shows.
    std::string m_desiredLocale;
    std::string m_locale;
    std::int64_t m_scheduledErasure = 0; // Seconds since 1970.
};

} // namespace Skerry
