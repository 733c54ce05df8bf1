/*
 * Lists the player's support requests and files new ones. Both calls go through Service::Send and
 * end in either the success callback or the status and message of the failure. No list is kept
 * here, so each GetAllRequests asks the backend again.
 */
#include "backend/kit/SupportRequests.h"

#include "backend/kit/Session.h"

namespace Skerry {
namespace {

constexpr const char* ServiceName = "support/1";

} // namespace

SupportRequests::SupportRequests(Session& session) : Service("SupportRequests", &session) {}

void SupportRequests::GetAllRequests(Delegate<void(const std::vector<Request>&)> onSuccess, ErrorCallback onError) {
    Send({"GET", ServiceName, "requests"}, [=](const Reply& reply) {
        if (!reply.Succeeded()) return onError(reply.status, reply.message);
        std::vector<Request> requests;
        for (const Json& json : reply.body["requests"].Items()) {
            // The reference holds only until the next emplace_back may move the vector's contents,
            // so it is not kept beyond this pass. Missing fields become 0 or empty, and the entry
            // still counts.
            Request& request = requests.emplace_back();
            request.Id = json["id"].Int64Or(0);
            request.Subject = json["subject"].StringOr("");
            request.Description = json["description"].StringOr("");
            request.Created = json["created"].Int64Or(0);
            // The backend's own figure, which is not checked against the number of comments read
            // below.
            request.CommentCount = static_cast<int>(json["commentCount"].Int64Or(0));
            for (const Json& comment : json["comments"].Items()) {
                request.Comments.push_back({comment["body"].StringOr(""), comment["created"].Int64Or(0)});
            }
        }
        onSuccess(requests);
    });
}

void SupportRequests::CreateRequest(const std::string& subject, const std::string& description,
                                    const CustomFields& fields, Delegate<> onSuccess, ErrorCallback onError) {
    Json custom = Json::Object();
    for (const auto& [id, text] : fields) {
        // JSON keys are strings, so field 42 is sent as "42".
        custom.Set(std::to_string(id), text);
    }
    Send({"POST", ServiceName, "requests",
          Json::Object({{"subject", subject}, {"description", description}, {"customFields", std::move(custom)}})},
         [=](const Reply& reply) {
             if (reply.Succeeded()) return onSuccess();
             onError(reply.status, reply.message);
         });
}

} // namespace Skerry
