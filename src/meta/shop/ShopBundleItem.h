#pragma once

#include <vector>

#include "economy/rules/ShopConfigData.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Image;
class Label;
class ShopSpriteMapping;
class Sprite;

// The icon and the amount of one item in a bundle or an offer.
class ShopBundleItem : public Behaviour {
    DESCRIBED(ShopBundleItem, Behaviour)

public:
    // Another picture for an item, from some amount on. Of several that apply, the lowest threshold wins.
    struct IconOverride {
        DESCRIBED(IconOverride)

        std::string itemId;
        Ref<Sprite> sprite;
        int amountThreshold = 0;
    };

    // Without a format, what can be counted gets an "x" in front.
    void SetData(const ShopProductItem& item, const std::vector<IconOverride>& overrides = {},
                 const std::string& countFormat = {});

private:
    Ref<Sprite> GetItemSprite(const ShopProductItem& item, const std::vector<IconOverride>& overrides) const;

    Ref<Image> m_icon;
    Ref<Label> m_amount;
    Inject<ShopSpriteMapping> m_shopSpriteMapping;
};
