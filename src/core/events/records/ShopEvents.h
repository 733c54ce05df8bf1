/*
 * Records for offers, store purchases and inventory changes, sent through the EventManager with no
 * logic of their own. The offer events carry the id by which a listener tells offers apart, and
 * the store and inventory events carry no offer id. Default construction leaves an empty id or the
 * item type whose value is 0.
 */
#pragma once

#include "core/events/EventManager.h"

// The shop, offers and the inventory.

enum class ItemType;

struct Event_SpecialOfferBeginPurchase : EventManager::Event {
    Event_SpecialOfferBeginPurchase() = default;
    explicit Event_SpecialOfferBeginPurchase(std::string offerId) : offerId(std::move(offerId)) {}

    std::string offerId;
};

struct Event_SpecialOfferPurchaseFailed : EventManager::Event {
    Event_SpecialOfferPurchaseFailed() = default;
    explicit Event_SpecialOfferPurchaseFailed(std::string offerId) : offerId(std::move(offerId)) {}

    std::string offerId;
};

struct Event_SpecialOfferPurchased : EventManager::Event {
    Event_SpecialOfferPurchased() = default;
    explicit Event_SpecialOfferPurchased(std::string offerId) : offerId(std::move(offerId)) {}

    std::string offerId;
};

// A store purchase is over, whether or not it succeeded.
struct Event_StorePurchaseCompleted : EventManager::Event {};

struct Event_InventoryItemChanged : EventManager::Event {
    Event_InventoryItemChanged() = default;
    explicit Event_InventoryItemChanged(ItemType itemType) : itemType(itemType) {}

    ItemType itemType{};
};
