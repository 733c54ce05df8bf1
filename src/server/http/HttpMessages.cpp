#include "server/http/HttpMessages.h"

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
    return std::move(*parsed);
}

Response Response::Of(const Json& body, Status status) {
    return {status, "application/json", body.Dump()};
}

Response Response::Done() {
    return Of(Json::Object());
}

Response Refusal::ToResponse() const {
    return Response::Of(Json::Object({{"error", what()}}), m_status);
}

} // namespace Server
