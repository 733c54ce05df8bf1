#pragma once

#include "backend/profile/PlayerMedalContainer.h"
#include "engine/scene/DataAsset.h"

class Sprite;

// The pictures of the medals that events award.
class MedalSpriteMapping : public DataAsset {
    DESCRIBED(MedalSpriteMapping, DataAsset)

public:
    struct MedalSpriteDefinition {
        DESCRIBED(MedalSpriteDefinition)

        MedalTypes type = MedalTypes::gold;
        Ref<Sprite> sprite;
        Ref<Sprite> spriteLarge;
    };

    // The first medal's small picture stands in for an unknown one. Names are read in any case.
    Ref<Sprite> GetMedalSprite(MedalTypes type, bool large) const;
    Ref<Sprite> GetMedalSprite(std::string_view typeName, bool large) const;

private:
    Ref<Sprite> StandIn() const;

    std::vector<MedalSpriteDefinition> medalSprites;
};
