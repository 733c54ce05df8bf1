/*
 * Describes the fields of reward items by name and formats an item as text.
 */
#include "economy/rewards/Reward.h"

#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"

DESCRIBE(RewardItem) {
    type.Field("type", &Self::itemType).Field("id", &Self::itemID).Field("amount", &Self::amount);
}

// The sprite is left out, so it needs setting separately.
DESCRIBE(RewardForm) {
    type.Field("type", &Self::itemType).Field("id", &Self::itemId).Field("amount", &Self::amount);
}

std::string RewardItem::ToString() const {
    return Format("{0} {1} {2}", EnumName(itemType), itemID, amount);
}
