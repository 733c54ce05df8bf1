#pragma once

#include "config/items/InventoryItems.h"
#include "core/util/runtime/DisposableDataAsset.h"

// The inventory's vocabulary.
class InventoryBase : public DisposableDataAsset, public ItemIds {
public:
    using ItemType = ::ItemType;
    using CurrencyItemID = ::CurrencyItemID;
    using PowerUpItemID = ::PowerUpItemID;
    using ProgressItemID = ::ProgressItemID;
    using PreLevelBoosterID = ::PreLevelBoosterID;
    using TimedItemID = ::TimedItemID;
};
