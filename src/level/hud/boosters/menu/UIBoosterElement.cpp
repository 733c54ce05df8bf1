#include "level/hud/boosters/menu/UIBoosterElement.h"

#include "economy/sprites/GenericSpriteMapping.h"
#include "level/hud/boosters/BoostersManager.h"
#include "level/hud/boosters/IBoosterConfig.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

#include <utility>

DESCRIBE(UIBoosterElement) {
    FIELDS(m_brisaIcon, m_button, m_canvasGroup, m_boosterContent, m_cancelIcon, m_boosterIcon, m_boosterCooldown,
           m_lockedIcon, m_countIcon, m_countText, m_infinityCountIcon, m_buyMoreIcon, m_toolTip, m_toolTipText,
           m_grayscale);
    STATE(m_isGray);
    INJECTS(m_boostersManager, m_genericSpriteMapping);
    METHODS(ShowToolTip);
}

void UIBoosterElement::Setup(const IBoosterConfig& config) {
    m_config = &config;
    GetSceneObject()->SetName(EnumName(Type()));
    m_boosterIcon->SetSprite(m_genericSpriteMapping->GetSprite(config.UiIcon()));
    Refresh();
}

BoosterType UIBoosterElement::Type() const {
    return m_config->BoosterType();
}

Ref<Sprite> UIBoosterElement::Icon() const {
    return m_boosterIcon->GetSprite();
}

bool UIBoosterElement::IsUnlocked() const {
    return m_boostersManager->IsUnlocked(m_config->BoosterId());
}

bool UIBoosterElement::IsInStock() const {
    return m_boostersManager->HasInfiniteAmount(m_config->BoosterId()) ||
           m_boostersManager->GetBoosterAmount(m_config->BoosterId()) > 0;
}

const GameParameterDataBase::IngameProduct* UIBoosterElement::Product() const {
    const auto* product = m_boostersManager->GetIngameProduct(EnumName(m_config->BoosterId()));
    return product && product->amount > 0 ? product : nullptr;
}

void UIBoosterElement::Refresh() {
    const bool unlocked = IsUnlocked();
    const bool infinite = m_boostersManager->HasInfiniteAmount(m_config->BoosterId());
    m_boosterIcon->SetEnabled(unlocked);
    m_lockedIcon->SetActive(!unlocked);
    m_infinityCountIcon->SetActive(infinite);
    m_countIcon->SetActive(unlocked && IsInStock() && !infinite);
    m_buyMoreIcon->SetActive(unlocked && !IsInStock() && Product());
    m_countText->SetText(ToText(m_boostersManager->GetBoosterAmount(m_config->BoosterId())));
    RefreshCooldown();
}

void UIBoosterElement::RefreshCooldown() {
    m_boosterCooldown->SetFillAmount(m_boostersManager->GetNormalizedBoosterCooldownTime());
    const bool gray = !m_boostersManager->IsBoosterReadyToActivate() || !(IsInStock() || Product());
    if (std::exchange(m_isGray, gray) == gray) return;
    for (const Ref<Image>& image : m_boosterContent->GetComponentsInChildren<Image>(Inactive::Include)) {
        image->SetMaterial(gray ? m_grayscale : nullptr);
    }
}

void UIBoosterElement::ShowSelection(BoosterType selected) {
    constexpr float SetAsideAlpha = 0.5f;
    const bool isSelected = selected == Type();
    const bool isSetAside = !isSelected && selected != BoosterType::None;
    m_canvasGroup->SetAlpha(isSetAside ? SetAsideAlpha : 1);
    m_canvasGroup->SetInteractable(!isSetAside);
    m_boosterContent->SetActive(!isSelected);
    m_cancelIcon->SetActive(isSelected);
    ShowToolTip(false);
}

void UIBoosterElement::ShowToolTip(bool shown) {
    if (shown) m_toolTipText->SetArgument("level", m_boostersManager->GetUnlockLevel(m_config->BoosterId()));
    m_toolTip->SetActive(shown);
}
