/*
 * Plain value types for the messages and feeds that live operations send to a player. A Message
 * keeps its content elements, of whatever kind, in one vector of variants, so their order
 * survives, and the typed getters filter copies out of that vector through ElementsOf. Direct and
 * feed messages share this base; the feed kind adds its feed's id and its place there.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class Json;

// What live operations send to players. Times are milliseconds since 1970.
namespace Skerry {

using MessageProperties = std::map<std::string, std::string>;

struct ContentElement {
    std::string Name;
    MessageProperties Properties;
};

struct LinkContentElement : ContentElement {
    std::string Url;
};

struct TextContentElement : ContentElement {
    std::string Text;
};

struct RewardContentElement : ContentElement {
    std::string ProductName;
    std::int64_t ProductQuantity = 0;
    bool IsClaimable = false;
    // Its presence alone marks the reward as claimed, so a time of 0 counts too. IsClaimable is a
    // separate flag that IsClaimed does not consult.
    std::optional<std::int64_t> ClaimTime;

    bool IsClaimed() const { return ClaimTime.has_value(); }
};

struct AssetContentElement : ContentElement {
    std::string Id;
    std::int64_t Size = 0;
    std::string CdnUrl;
    std::string MimeType;
    // Empty until the asset is loaded.
    std::string FilePath;

    bool IsLoadable() const { return !CdnUrl.empty(); }
};

struct SurveyContentElement : ContentElement {
    std::string Id;
    std::string Url;
    std::optional<std::int64_t> CompletionTime;
};

// Adds no fields, but needs its own type so that the variant and ElementsOf can tell it from the
// other kinds.
struct CustomContentElement : ContentElement {};

using AnyContentElement = std::variant<LinkContentElement, TextContentElement, RewardContentElement,
                                       AssetContentElement, SurveyContentElement, CustomContentElement>;

struct Schedule {
    std::int64_t Start = 0;
    std::int64_t End = 0;
};

// The base of DirectMessage and FeedMessage. The getters keep the message's order.
struct Message {
    std::string Id;
    std::string Name;
    // The type is written with its namespace because the member takes the same name inside the
    // class. Empty means that the message carries no schedule.
    std::optional<Skerry::Schedule> Schedule;
    std::vector<AnyContentElement> ContentElements;

    virtual ~Message() = default;

    // Throws JsonError for a message without an id.
    void Read(const Json& json);

    auto GetLinkContentElements() const { return ElementsOf<LinkContentElement>(); }
    auto GetRewardContentElements() const { return ElementsOf<RewardContentElement>(); }
    auto GetAssetContentElements() const { return ElementsOf<AssetContentElement>(); }
    auto GetSurveyContentElements() const { return ElementsOf<SurveyContentElement>(); }
    auto GetCustomContentElements() const { return ElementsOf<CustomContentElement>(); }

    // For the elements text, reward, link, reward, asking for RewardContentElement gives the two
    // rewards in that order, and an empty vector if there are none. Element must be exactly one of
    // the variant's types, or std::get_if does not compile. Changing the returned copies leaves
    // the message as it was.
    template <class Element>
    std::vector<Element> ElementsOf() const {
        std::vector<Element> elements;
        for (const AnyContentElement& any : ContentElements) {
            if (const auto* element = std::get_if<Element>(&any)) elements.push_back(*element);
        }
        return elements;
    }
};

// To this player alone.
struct DirectMessage : Message {};

struct FeedMessage : Message {
    std::string FeedId;
    std::int64_t FeedPosition = 0;
    std::int64_t CreationTime = 0;
};

struct FeedInfo {
    std::string Name;
    std::string Id;
    MessageProperties Properties;

    // Throws JsonError for a feed without an id or a name.
    void Read(const Json& json);
};

} // namespace Skerry
