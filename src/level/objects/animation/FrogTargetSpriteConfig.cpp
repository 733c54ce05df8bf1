/*
 * Looks up the pictures for a target type in a configured list, where the tint sprite may be left
 * out.
 */
#include "level/objects/animation/FrogTargetSpriteConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

#include <algorithm>

DESCRIBE(FrogTargetSpriteConfig::SpriteItem) {
    FIELDS(FullSprite);
    OPTIONAL_FIELDS(TintSprite);
}

DESCRIBE(FrogTargetSpriteConfig::SpriteData) {
    FIELDS(TargetType, Sprites);
}

DESCRIBE(FrogTargetSpriteConfig) {
    FIELDS(sprites);
}

std::vector<FrogTargetSpriteConfig::SpriteItem> FrogTargetSpriteConfig::GetSprites(TargetType targetType) const {
    // The first entry wins when a type is listed twice. The result is a copy.
    const auto found = std::ranges::find(sprites, targetType, &SpriteData::TargetType);
    return found == sprites.end() ? std::vector<SpriteItem>() : found->Sprites;
}
