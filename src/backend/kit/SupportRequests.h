#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/kit/Service.h"
#include "engine/base/Delegate.h"

namespace Skerry {

// The player's requests to customer support, and the answers of its agents.
class SupportRequests : public Service {
public:
    struct Comment {
        std::string Body;
        std::int64_t Created = 0;
    };

    struct Request {
        std::int64_t Id = 0;
        std::string Subject;
        std::string Description;
        std::int64_t Created = 0;
        int CommentCount = 0;
        std::vector<Comment> Comments;
    };

    // The code is the HTTP status, 0 when there was none.
    using ErrorCallback = Delegate<void(int code, const std::string& message)>;
    // By the desk's field id.
    using CustomFields = std::map<std::int64_t, std::string>;

    explicit SupportRequests(Session& session);

    void GetAllRequests(Delegate<void(const std::vector<Request>&)> onSuccess, ErrorCallback onError);
    void CreateRequest(const std::string& subject, const std::string& description, const CustomFields& fields,
                       Delegate<> onSuccess, ErrorCallback onError);
};

} // namespace Skerry
