/*
 * Declares the shop's picture lists and the lookups over them. The entry types build on one
 * another, from an id with a sprite up to one with a second sprite and a type, so one search
 * template serves all the lists that go by id. Item lookups use type and id together where the
 * type is known.
 */
#pragma once

#include "economy/rewards/Reward.h"
#include "engine/scene/DataAsset.h"

// The narrow view for code that needs no more than the picture of a reward.
class IShopSpriteMapping {
public:
    virtual ~IShopSpriteMapping() = default;
    virtual Ref<Sprite> GetItemSprite(const RewardItem& item) const = 0;
};

// The pictures of items, chests and store products. A lookup gives the first match, or nothing.
class ShopSpriteMapping : public DataAsset, public IShopSpriteMapping {
    DESCRIBED(ShopSpriteMapping, DataAsset)

public:
    // Selects which list GetTypeIds reads its ids from.
    enum class IdType { Box, ProductIcon };

    struct IdSprite {
        DESCRIBED(IdSprite)

        std::string id;
        Ref<Sprite> sprite;
    };

    // Adds a second picture, for items and wrappers that are shown with two.
    struct IdSpriteTuple : IdSprite {
        DESCRIBED(IdSpriteTuple, IdSprite)

        Ref<Sprite> secondary;
    };

    // Adds the type name that boxes are found by, and items together with their id.
    struct IdSpriteDefinition : IdSpriteTuple {
        DESCRIBED(IdSpriteDefinition, IdSpriteTuple)

        std::string type;
    };

    // Ignores the type: if two types share an id, the entry listed first is returned.
    Ref<Sprite> GetItemSprite(std::string_view itemId) const;
    Ref<Sprite> GetItemSprite(std::string_view typeName, std::string_view itemId) const;
    Ref<Sprite> GetItemSprite(const RewardItem& item) const override;
    Ref<Sprite> GetItemSprite(const InventoryItemStacked& item) const;
    Ref<Sprite> GetItemSecondarySprite(std::string_view typeName, std::string_view itemId) const;
    Ref<Sprite> GetItemSecondarySprite(const RewardItem& item) const;
    Ref<Sprite> GetItemSecondarySprite(const InventoryItemStacked& item) const;
    RewardForm FormOf(const RewardItem& item) const;

    Ref<Sprite> GetBoxSprite(std::string_view typeName) const;
    // The enum's name has to equal the `type` of a box definition.
    Ref<Sprite> GetBoxSprite(ChestType type) const { return GetBoxSprite(EnumName(type)); }
    Ref<Sprite> GetIAPProductIcon(std::string_view id) const { return GetSprite(id, iapProductIcons); }
    Ref<Sprite> GetPowerUpShopSprite(std::string_view id) const { return GetSprite(id, m_powerUpShopSprites); }
    Ref<Sprite> GetPreLevelBoosterShopSprite(std::string_view id) const {
        return GetSprite(id, m_preLevelBoosterShopSprites);
    }
    // The first pair stands in for an unknown name.
    std::pair<Ref<Sprite>, Ref<Sprite>> GetWrapperSprite(std::string_view name) const;
    // The ids that a configuration may name.
    std::vector<std::string> GetTypeIds(IdType type) const;

    // Entry may be any type derived from IdSprite. Binding to the base reads id and sprite without
    // copying the entry.
    template <class Entry>
    static Ref<Sprite> GetSprite(std::string_view id, const std::vector<Entry>& entries) {
        for (const IdSprite& entry : entries) {
            if (entry.id == id) return entry.sprite;
        }
        return {};
    }

private:
    const IdSpriteDefinition* FindItem(std::string_view typeName, std::string_view itemId) const;

    // Searched by `type`, not by `id`.
    std::vector<IdSpriteDefinition> boxDefinitions;
    std::vector<IdSpriteDefinition> itemSprites;
    std::vector<IdSprite> iapProductIcons;
    std::vector<IdSpriteDefinition> m_powerUpShopSprites;
    std::vector<IdSpriteDefinition> m_preLevelBoosterShopSprites;
    // The order matters, since the first wrapper is the fallback.
    std::vector<IdSpriteTuple> m_wrapperSprites;
};
