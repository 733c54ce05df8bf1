/*
 * Picks a medal's small or large picture by type or by name, and falls back to StandIn when the
 * type isn't listed or the name can't be parsed.
 */
#include "economy/sprites/MedalSpriteMapping.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <optional>

DESCRIBE(MedalSpriteMapping::MedalSpriteDefinition) {
    type.Field("type", &Self::type);
    FIELDS(sprite, spriteLarge);
}

DESCRIBE(MedalSpriteMapping) {
    FIELDS(medalSprites);
}

Ref<Sprite> MedalSpriteMapping::GetMedalSprite(MedalTypes type, bool large) const {
    const auto found = std::ranges::find(medalSprites, type, &MedalSpriteDefinition::type);
    if (found == medalSprites.end()) return StandIn();
    return large ? found->spriteLarge : found->sprite;
}

Ref<Sprite> MedalSpriteMapping::GetMedalSprite(std::string_view typeName, bool large) const {
    const std::optional<MedalTypes> type = ParseEnum<MedalTypes>(typeName, true);
    return type ? GetMedalSprite(*type, large) : StandIn();
}

Ref<Sprite> MedalSpriteMapping::StandIn() const {
    // Calling front() on an empty list would be undefined, so an empty list gives null.
    return medalSprites.empty() ? Ref<Sprite>() : medalSprites.front().sprite;
}
