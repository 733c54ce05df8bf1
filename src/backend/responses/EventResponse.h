#pragma once

#include "backend/responses/EventType.h"
#include "engine/reflect/Described.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A live event in the player state. Two records are the same event when their ids are equal, whatever their kinds.
struct EventResponse {
    DESCRIBED(EventResponse)

    struct EventConfiguration {
        DESCRIBED(EventConfiguration)

        std::string skin;
    };

    virtual ~EventResponse() = default;

    // Two absent records are equal too.
    static bool Equals(const EventResponse* first, const EventResponse* second);
    bool operator==(const EventResponse& other) const { return EventId == other.EventId; }
    // Agrees with ==: the id's.
    std::size_t GetHashCode() const { return std::hash<std::string>{}(EventId); }

    // These three carry only the id, the times and the kind.
    std::string Save() const;
    // Throws JsonError for a text that Save did not write.
    void Load(const std::string& text);
    void SetData(const EventResponse& other);

    std::string EventId;
    // Milliseconds since 1970, by the server's clock.
    std::int64_t Start = 0;
    std::int64_t End = 0;
    ::EventType Type = ::EventType::END_GAME;
    std::shared_ptr<EventConfiguration> EventSkinConfiguration;
};

// The "sourceData" of a bundle that an event has granted, as JSON text.
struct EventRewardSourceData {
    DESCRIBED(EventRewardSourceData)

    std::string EventId;
    std::string GroupId;
    std::string EventType;
    int PlayerPosition = 0;
};

// The same for a reward bought in the shop event.
struct ShopEventRewardSourceData {
    DESCRIBED(ShopEventRewardSourceData)

    std::string EventId;
    std::string EventType;
    int RewardIndex = 0;
};
