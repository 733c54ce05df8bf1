#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Image;
class Label;
class ShopSpriteMapping;
class Sprite;

// One item of a reward: its picture and its amount.
class UISmallRewardPreview : public Behaviour {
    DESCRIBED(UISmallRewardPreview, Behaviour)

public:
    void SetData(const Ref<Sprite>& sprite, int amount);
    // An empty type is taken from a known id. False, and the picture left, when none is mapped.
    bool SetSprite(const std::string& itemType, const std::string& itemId, const ShopSpriteMapping& spriteMapping);
    // "x5", or the item's own text for unlimited lives. False, and the text left, for an unknown id.
    bool SetAmountText(const std::string& itemId, int count);

private:
    Ref<Image> m_image;
    Ref<Label> m_amount;
};
