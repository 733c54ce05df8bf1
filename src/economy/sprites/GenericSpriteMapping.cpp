/*
 * Finds pictures by sprite type in a configured list, and translates item ids into those types.
 * The getters share Find, so an unlisted type gives empty references, not an error.
 */
#include "economy/sprites/GenericSpriteMapping.h"

#include "config/items/ItemIds.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

DESCRIBE(GenericSpriteMapping::SpriteMapping) {
    type.Field("type", &Self::type);
    FIELDS(sprite);
    // An entry may leave these out, and they then stay null.
    OPTIONAL_FIELDS(qxSprite, animatedSprite);
}

DESCRIBE(GenericSpriteMapping) {
    FIELDS(m_spriteMapping);
}

SpriteType GenericSpriteMapping::GetSpriteTypeFromItemType(std::string_view itemId) const {
    // Built once, on the first call. An item that needs a picture by id has to be added here too.
    static const OrderedMap<std::string_view, SpriteType> types{
        {ItemIds::CurrencyHardCoin, SpriteType::HardCoin},
        {ItemIds::PowerUpChillingWind, SpriteType::ChillingWindBooster},
        {ItemIds::PowerUpFallingDuckling, SpriteType::DucklingRainBooster},
        {ItemIds::PowerUpFlowerSprout, SpriteType::FlowerSproutBooster},
        {ItemIds::PlayerXP, SpriteType::SunToken},
        {ItemIds::TimedUnlimitedLives, SpriteType::UnlimitedLives}};
    return types.GetOr(itemId, SpriteType::None);
}

Ref<Sprite> GenericSpriteMapping::GetQXSprite(SpriteType type, bool alternative) const {
    // A missing alternative gives null and doesn't fall back to the normal sprite.
    return alternative ? Find(type).qxSprite : GetSprite(type);
}

GenericSpriteMapping::SpriteMapping GenericSpriteMapping::Find(SpriteType type) const {
    const auto found = std::ranges::find(m_spriteMapping, type, &SpriteMapping::type);
    return found == m_spriteMapping.end() ? SpriteMapping() : *found;
}
