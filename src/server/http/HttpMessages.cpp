/*
 * Turns the raw parts of a request into values that a route can use, and results or refusals into
 * JSON answers. A route that finds its input wrong throws a Refusal, which carries a status and a
 * code until ToResponse makes an answer of them.
 */
#include "server/http/HttpMessages.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

#include "engine/base/Json.h"

namespace Server {
namespace {

std::string ValueOrEmpty(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

} // namespace

std::string Request::Header(const std::string& lowerCaseName) const {
    return ValueOrEmpty(headers, lowerCaseName);
}

std::string Request::Value(const std::string& name) const {
    return ValueOrEmpty(values, name);
}

Json Request::BodyObject() const {
    std::optional<Json> parsed = Json::TryParse(body);
    if (!parsed || !parsed->IsObject()) throw Refusal(Status::BadRequest, "InvalidParameters");
    // The move is spelled out because what the optional holds would otherwise be copied.
    return std::move(*parsed);
}

Response Response::Of(const Json& body, Status status) {
    return {status, "application/json", body.Dump()};
}

Response Response::Done() {
    return Of(Json::Object());
}

std::string NetworkOf(const std::string& address) {
    std::array<unsigned char, 16> bytes{};
    // Plain IPv4 text does not parse as IPv6, so it leaves here unchanged, as does unreadable
    // text.
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) return address;
    constexpr std::array<unsigned char, 12> MappedV4 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (std::equal(MappedV4.begin(), MappedV4.end(), bytes.begin())) {
        inet_ntop(AF_INET, bytes.data() + MappedV4.size(), text.data(), text.size());
        return text.data();
    }
    // Clearing the last 8 of 16 bytes leaves the /64: "2001:db8:1:2:3:4:5:6" becomes
    // "2001:db8:1:2::/64".
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
    return std::string(text.data()) + "/64";
}

Response Refusal::ToResponse() const {
    return Response::Of(Json::Object({{"error", what()}}), m_status);
}

} // namespace Server
