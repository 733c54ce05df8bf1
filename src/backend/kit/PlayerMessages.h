#pragma once

#include <string>
#include <vector>

namespace Skerry {

enum class ContentElementType { Link, Text, Reward, Asset, Survey, Custom };

// One typed piece of a player message.
struct ContentElement {
    std::string Name;
    ContentElementType Type = ContentElementType::Custom;
    // A text, a reward's or custom element's JSON, or a survey's id.
    std::string Value;
    // Of a link, a survey or a loadable asset.
    std::string Url;
    bool IsClaimed = false;
};

// A message from live operations: to this player alone, or published in a feed.
struct Message {
    std::string Id;
    // Both empty for a direct message.
    std::string FeedId;
    std::string FeedName;
    std::vector<ContentElement> ContentElements;

    bool IsDirect() const { return FeedName.empty(); }

    // In message order.
    std::vector<ContentElement> GetContentElements(ContentElementType type) const {
        std::vector<ContentElement> elements = ContentElements;
        std::erase_if(elements, [type](const ContentElement& element) { return element.Type != type; });
        return elements;
    }
};

struct Feed {
    std::string Id;
    std::string Name;
    std::string LastReadMessageId;
    std::vector<Message> Messages;
};

} // namespace Skerry
