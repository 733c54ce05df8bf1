#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/kit/Service.h"
#include "engine/base/Delegate.h"
#include "engine/reflect/Enum.h"

namespace Skerry {

// Uploads a report made of files, such as a log and a screenshot.
class GameLogs : public Service {
public:
    enum class ErrorCode { NetworkError, OtherError };
    friend ENUM_NAMES(ErrorCode, NetworkError, OtherError);

    struct Item {
        std::string description;
        std::string fileName;
        std::string contentType;
        std::string content; // Bytes; they travel as Base64.
    };

    explicit GameLogs(Session& session);

    void Post(const std::string& description, const std::vector<Item>& items, Delegate<void(std::int64_t id)> onSuccess,
              Delegate<void(ErrorCode, const std::string&)> onError);
};

} // namespace Skerry
