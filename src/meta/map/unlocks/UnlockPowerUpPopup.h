#pragma once

#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Image;
class LocalizedRichText;
class ShopSpriteMapping;

// Introduces a power-up that has just unlocked.
class UnlockPowerUpPopup : public UI::Popup {
    DESCRIBED(UnlockPowerUpPopup, UI::Popup)

public:
    // In the player's language.
    static std::string NameOf(const std::string& powerUpId);

    void Setup(const std::string& powerUpId);
    void PlayAppearAnimation() override;

private:
    Ref<Image> m_powerUpIcon;
    Ref<LocalizedRichText> m_powerUpNameText;
    Inject<ShopSpriteMapping> m_spriteMapping;
};
