#include "backend/kit/PlayerMessages.h"

#include "engine/base/Json.h"

namespace Skerry {
namespace {

MessageProperties ReadProperties(const Json& json) {
    MessageProperties properties;
    for (const auto& [key, value] : json["properties"].Members()) {
        properties[key] = value.StringOr("");
    }
    return properties;
}

std::optional<std::int64_t> ReadTime(const Json& json) {
    return json.IsInteger() ? std::optional(json.AsInt64()) : std::nullopt;
}

// A type that this version does not know counts as custom data.
AnyContentElement ReadElement(const Json& json) {
    const auto text = [&json](const char* key) { return json[key].StringOr(""); };
    const ContentElement base{text("name"), ReadProperties(json)};
    const std::string type = text("type");

    if (type == "Link") return LinkContentElement{base, text("url")};
    if (type == "Text") return TextContentElement{base, text("text")};
    if (type == "Survey") return SurveyContentElement{base, text("id"), text("url"), ReadTime(json["completed"])};
    if (type == "Asset")
        return AssetContentElement{base, text("id"), json["size"].Int64Or(0), text("url"), text("mimeType"), {}};
    if (type == "Reward") {
        return RewardContentElement{base, text("product"), json["quantity"].Int64Or(0), json["claimable"].BoolOr(false),
                                    ReadTime(json["claimed"])};
    }
    return CustomContentElement{base};
}

} // namespace

void Message::Read(const Json& json) {
    Id = json.At("id").AsString();
    Name = json["name"].StringOr("");
    if (const Json& times = json["schedule"]; times.IsObject())
        Schedule = {times["start"].Int64Or(0), times["end"].Int64Or(0)};
    for (const Json& element : json["elements"].Items()) {
        ContentElements.push_back(ReadElement(element));
    }
}

void FeedInfo::Read(const Json& json) {
    Name = json.At("name").AsString();
    Id = json.At("id").AsString();
    Properties = ReadProperties(json);
}

} // namespace Skerry
