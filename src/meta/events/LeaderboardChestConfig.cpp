/*
 * Finds a chest's picture by a linear search of the configured list, so the first entry wins if an
 * id appears twice.
 */
#include "meta/events/LeaderboardChestConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

DESCRIBE(LeaderboardChestConfig::ChestItem) {
    FIELDS(Id, Image);
}

DESCRIBE(LeaderboardChestConfig) {
    FIELDS(m_chests);
}

Ref<Sprite> LeaderboardChestConfig::GetChestImage(const std::string& id) const {
    const auto chest = std::ranges::find(m_chests, id, &ChestItem::Id);
    return chest == m_chests.end() ? nullptr : chest->Image;
}
