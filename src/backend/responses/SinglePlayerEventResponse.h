/*
 * Holds a shop or SLT event as plain data: rewards with a price, rewards for completion and the
 * player's progress.
 */
#pragma once

#include "backend/responses/EventResponse.h"
#include "config/items/InventoryItems.h"

#include <vector>

struct SinglePlayerEventProgressResponse {
    DESCRIBED(SinglePlayerEventProgressResponse)

    int Score = 0;
    // Indices of priced rewards.
    std::vector<int> RewardsPurchased;
};

// A shop or SLT event.
struct SinglePlayerEventResponse : EventResponse {
    DESCRIBED(SinglePlayerEventResponse, EventResponse)

    struct PricedReward {
        DESCRIBED(PricedReward)

        int Price = 0;
        std::vector<InventoryItemStacked> Items;
    };

    struct CompletionReward {
        DESCRIBED(CompletionReward)

        // The item's id.
        std::string ItemType;
        int Amount = 0;
    };

    // The leading :: is needed because the string member below hides the enum's name inside this
    // struct. Type starts as SHOP, so an SLT event has to replace it.
    SinglePlayerEventResponse() { Type = ::EventType::SHOP; }

    std::string EventType;
    int RequiredSagaLevel = 0;
    // Held by value, so it needs no null check and starts with a score of 0 and nothing bought.
    SinglePlayerEventProgressResponse Progress;
    std::vector<PricedReward> PricedRewards;
    std::vector<CompletionReward> CompletionRewards;
};
