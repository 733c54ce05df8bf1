/*
 * Fills a reward's picture and amount, either together from ready values or separately from an
 * item id. The two id-based setters report failure and leave their part unchanged, so a caller can
 * react to each.
 */
#include "meta/events/UISmallRewardPreview.h"

#include "core/util/logging/Debug.h"
#include "economy/inventory/Inventory.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "ui/localization/Localizer.h"

DESCRIBE(UISmallRewardPreview) {
    FIELDS(m_image, m_amount);
}

void UISmallRewardPreview::SetData(const Ref<Sprite>& sprite, int amount) {
    m_image->SetSprite(sprite);
    m_amount->SetText(Kestrom::Localizer::Number(amount));
}

bool UISmallRewardPreview::SetSprite(const std::string& itemType, const std::string& itemId,
                                     const ShopSpriteMapping& spriteMapping) {
    std::string type = itemType;
    // A type given by the caller wins. If none is given and the id is unknown too, the type stays
    // empty and the mapping has just the id to go by.
    if (const auto known = Inventory::TryGetItemTypeFromId(itemId); type.empty() && known) type = EnumName(*known);
    const Ref<Sprite> sprite = spriteMapping.GetItemSprite(type, itemId);
    if (!sprite) {
        Debug::LogError("Could not find sprite for reward item: " + itemId);
        return false;
    }
    m_image->SetSprite(sprite);
    return true;
}

bool UISmallRewardPreview::SetAmountText(const std::string& itemId, int count) {
    const auto type = Inventory::TryGetItemTypeFromId(itemId);
    if (!type) return false;
    const std::string text = Inventory::GetItemCountText(*type, itemId, count);
    // Only ids without "Unlimited" get the "x"; the match is case-sensitive.
    m_amount->SetText(itemId.find("Unlimited") == std::string::npos ? "x" + text : text);
    return true;
}
