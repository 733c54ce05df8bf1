#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Skerry {

class Session;

// One request to the backend's REST interface.
struct Call {
    std::string method;
    std::string service; // With its version: "consent/1".
    std::string path;    // Empty when it could not be formed; the call then fails without being sent.
    Json body;           // Null for none.
};

// How a call ended. `status` is 0 when the backend was not reached.
struct Reply {
    int status = 0;
    Json body;
    std::string message;

    bool Succeeded() const { return status == 200 && body.IsObject(); }
    bool IsNetworkFailure() const { return status == 0; }
    // The backend's name for its refusal, such as "Banned".
    std::string Error() const { return body["error"].StringOr(""); }
};

// `before` + the id as one percent-encoded segment + `after`; empty for an id that cannot be a segment.
std::string PathWithId(const std::string& before, const std::string& id, const std::string& after);

// The base of the kit's services. Disposing one, or deleting it, aborts its requests and drops its callbacks; using it
// afterwards throws.
class Service : public Object {
public:
    using ReplyHandler = std::function<void(const Reply&)>;

    virtual void Dispose() { EndLifetime(); }

protected:
    Service(const char* name, Ref<Session> session) : m_session(std::move(session)), m_name(name) {}

    // Sends the call with the session's token, renewing that first if it has run out.
    void Send(Call call, ReplyHandler onReply);
    // An empty token sends the call unauthorised.
    void SendWithToken(const Call& call, const std::string& accessToken, ReplyHandler onReply);
    void PostEvent(std::function<void()> event, double delaySeconds = 0);
    // Fails in the next update, as a call does that could not be sent.
    void FailLater(const std::string& message, ReplyHandler onReply);

    Ref<Session> m_session;

private:
    const char* m_name;
};

} // namespace Skerry
