/*
 * Shows the icon and localized name of one power-up, and plays a sound on appearing. The content
 * comes from Setup, which UnlockPowerUpManager calls right after opening the popup.
 */
#include "meta/map/unlocks/UnlockPowerUpPopup.h"

#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(UnlockPowerUpPopup) {
    FIELDS(m_powerUpIcon, m_powerUpNameText);
    INJECTS(m_spriteMapping);
}

// UnlockPowerUpManager also uses this, for the text of the free gift.
std::string UnlockPowerUpPopup::NameOf(const std::string& powerUpId) {
    return Kestrom::Localizer::Localize("RESOURCES/" + powerUpId);
}

void UnlockPowerUpPopup::Setup(const std::string& powerUpId) {
    m_powerUpIcon->SetSprite(m_spriteMapping->GetPowerUpShopSprite(powerUpId));
    m_powerUpNameText->SetArgument("BoosterName", NameOf(powerUpId));
}

void UnlockPowerUpPopup::PlayAppearAnimation() {
    Super::PlayAppearAnimation();
    PlaySound("ui_meta_progress_unlock_booster");
}
