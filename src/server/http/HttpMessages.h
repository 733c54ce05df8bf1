#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class Json;

namespace Server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    Gone = 410,
    PayloadTooLarge = 413,
    TooManyRequests = 429,
    InternalError = 500,
    ServiceUnavailable = 503,
    InsufficientStorage = 507,
};

// One request as a route sees it. Everything in it comes from outside and is unchecked.
struct Request {
    std::string method;
    std::string target;                         // The path and query as sent, still percent-encoded.
    std::map<std::string, std::string> headers; // By lower-case name.
    std::map<std::string, std::string> values;  // The route's {placeholders} and the query's parameters, decoded.
    std::string body;
    // The address that the connection came from.
    std::string peer;

    // Both are empty when absent.
    std::string Header(const std::string& lowerCaseName) const;
    std::string Value(const std::string& name) const;

    // The address at which this client reaches a path of this server.
    std::string UrlOf(const std::string& path) const { return "http://" + Header("host") + path; }

    // Refuses the request unless its body is a JSON object.
    Json BodyObject() const;
};

struct Response {
    Status status = Status::Ok;
    std::string contentType = "text/plain";
    std::string body;
    // Sent in place of the body when set: bytes that many answers may hold at once, as a served file's, kept once.
    std::shared_ptr<const std::string> sharedBody;
    // Above 0, the answer's bytes leave bit by bit over this many milliseconds, as over a slow line.
    std::int64_t trickleMilliseconds = 0;

    static Response Of(const Json& body, Status status = Status::Ok);
    // A success with nothing to tell: the empty object.
    static Response Done();
};

// What one party holds of the addresses: an IPv4 address is its own, and an IPv6 one stands for its /64, which a
// household or a machine is given whole and may draw new addresses from at will. An address that cannot be read is
// its own.
std::string NetworkOf(const std::string& address);

// Thrown by a route to answer {"error": code} with a failing status. Whatever the route had stored is rolled back.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& code) : std::runtime_error(code), m_status(status) {}

    Response ToResponse() const;

private:
    Status m_status;
};

} // namespace Server
