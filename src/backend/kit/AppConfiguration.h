#pragma once

#include <string>

#include "backend/kit/Service.h"
#include "engine/base/Delegate.h"

namespace Skerry {

// Fetches the app's configuration document and checks its signature.
class AppConfiguration : public Service {
public:
    enum class ErrorCode { ErrorSignatureMismatch, ErrorOther, ErrorInvalidParameters, ErrorNetwork };

    explicit AppConfiguration(Session& session);

    void Fetch(Delegate<void(const std::string& json)> onSuccess,
               Delegate<void(ErrorCode, const std::string&)> onError);
    // Of the document last fetched.
    const std::string& Signature() const { return m_signature; }

private:
    std::string m_signature;
};

} // namespace Skerry
