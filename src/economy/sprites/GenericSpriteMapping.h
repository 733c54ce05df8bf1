/*
 * Declares the sprite types and the lookup from a type to its pictures. Users can hold the
 * interface alone, while the asset behind it answers from one configured list, in which the first
 * entry of a type counts.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/DataAsset.h"

// Forward declarations are enough for the references below; the source file includes the full
// types.
class SceneObject;
class Sprite;

enum class SpriteType {
    // At -1, so that the real types count from 0.
    None = -1,
    WinStreakToken,
    SunToken,
    BonfireToken,
    ChillingWindBooster,
    DucklingRainBooster,
    FlowerSproutBooster,
    ShopEventToken,
    SLTLifeToken,
    StarProgress,
    SunChest,
    StarChest,
    HardCoin,
    UnlimitedLives,
    TeamVsTeamEventToken,
    SpecialStarChest,
    EggChest,
    SnippetToken,
    EpisodeToken,
    ChapterToken
};
// Repeats the enumerators by hand. A new type has to be added to both lists, or it has no name to
// be read or written by.
ENUM_NAMES(SpriteType, None, WinStreakToken, SunToken, BonfireToken, ChillingWindBooster, DucklingRainBooster,
           FlowerSproutBooster, ShopEventToken, SLTLifeToken, StarProgress, SunChest, StarChest, HardCoin,
           UnlimitedLives, TeamVsTeamEventToken, SpecialStarChest, EggChest, SnippetToken, EpisodeToken, ChapterToken)

class IGenericSpriteMapping {
public:
    virtual ~IGenericSpriteMapping() = default;
    virtual Ref<SceneObject> GetAnimatedSprite(SpriteType type) const = 0;
    virtual Ref<Sprite> GetSprite(SpriteType type) const = 0;
    virtual SpriteType GetSpriteTypeFromItemType(std::string_view itemId) const = 0;
    virtual Ref<Sprite> GetQXSprite(SpriteType type, bool alternative) const = 0;
};

// The pictures of tokens, boosters and chests: each has a sprite, and perhaps an alternative and an animated template.
class GenericSpriteMapping : public DataAsset, public IGenericSpriteMapping {
    DESCRIBED(GenericSpriteMapping, DataAsset)

public:
    using SpriteType = ::SpriteType;

    // One entry of the configured list, with `type` as its key.
    struct SpriteMapping {
        DESCRIBED(SpriteMapping)

        SpriteType type = SpriteType::None;
        Ref<Sprite> sprite;
        Ref<Sprite> qxSprite;
        Ref<SceneObject> animatedSprite;
    };

    Ref<SceneObject> GetAnimatedSprite(SpriteType type) const override { return Find(type).animatedSprite; }
    Ref<Sprite> GetSprite(SpriteType type) const override { return Find(type).sprite; }
    SpriteType GetSpriteTypeFromItemType(std::string_view itemId) const override;
    Ref<Sprite> GetQXSprite(SpriteType type, bool alternative) const override;

private:
    // Returns a copy, so that an unlisted type can be answered with a default entry.
    SpriteMapping Find(SpriteType type) const;

    std::vector<SpriteMapping> m_spriteMapping;
};
