#pragma once

#include "engine/scene/DataAsset.h"
#include "level/model/components/TargetComponent.h"

#include <vector>

class Sprite;

// What each kind of target looks like in a frog's mouth.
class FrogTargetSpriteConfig : public DataAsset {
    DESCRIBED(FrogTargetSpriteConfig, DataAsset)

public:
    struct SpriteItem {
        DESCRIBED(SpriteItem)

        Ref<Sprite> FullSprite;
        Ref<Sprite> TintSprite;
    };

    struct SpriteData {
        DESCRIBED(SpriteData)

        ::TargetType TargetType = ::TargetType::Pig;
        std::vector<SpriteItem> Sprites;
    };

    // Empty for a kind that is not listed.
    std::vector<SpriteItem> GetSprites(TargetType targetType) const;

private:
    std::vector<SpriteData> sprites;
};
