#pragma once

#include "config/items/BoosterType.h"
#include "config/parameters/GameParameterDataBase.h"

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class IBoosterConfig;
class Button;
class CanvasGroup;
class IBoostersManager;
class IGenericSpriteMapping;
class Image;
class IngameProduct;
class Label;
class LocalizedRichText;
class Material;
class SceneObject;
class Sprite;

// One button of the booster menu, showing what the player has of its booster.
class UIBoosterElement : public Behaviour {
    DESCRIBED(UIBoosterElement, Behaviour)

public:
    void Setup(const IBoosterConfig& config);
    BoosterType Type() const;
    Ref<Button> GetButton() const { return m_button; }
    Ref<Sprite> Icon() const;
    // The character on the banner while it is selected.
    Ref<Sprite> BrisaIcon() const { return m_brisaIcon; }

    bool IsUnlocked() const;
    bool IsInStock() const;
    // Null unless some are for sale.
    const GameParameterDataBase::IngameProduct* Product() const;

    // The icon and the badges.
    void Refresh();
    // It is grey while it can be neither used nor bought.
    void RefreshCooldown();
    void ShowSelection(BoosterType selected);
    void ShowToolTip(bool shown);

private:
    Ref<Button> m_button;
    Ref<CanvasGroup> m_canvasGroup;
    // Gives way to the cancel icon while it is selected.
    Ref<SceneObject> m_boosterContent;
    Ref<SceneObject> m_cancelIcon;
    Ref<Image> m_boosterIcon;
    Ref<Image> m_boosterCooldown;
    Ref<SceneObject> m_lockedIcon;
    Ref<SceneObject> m_countIcon;
    Ref<Label> m_countText;
    Ref<SceneObject> m_infinityCountIcon;
    Ref<SceneObject> m_buyMoreIcon;
    Ref<SceneObject> m_toolTip;
    Ref<LocalizedRichText> m_toolTipText;
    Ref<Material> m_grayscale;
    Ref<Sprite> m_brisaIcon;
    Inject<IBoostersManager> m_boostersManager;
    Inject<IGenericSpriteMapping> m_genericSpriteMapping;

    Ref<const IBoosterConfig> m_config;
    bool m_isGray = false;
};
