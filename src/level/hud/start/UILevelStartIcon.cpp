/*
 * Shows what a player gets at the start of a level, an extra bird and a brewer booster, and plays
 * the icons away. The container decides which icons are on and which slot each takes, and has the
 * booster icon fetch its picture only when the brewer is active. The icon takes that picture from
 * the brewer's active booster. Animate starts a routine that reports through a callback, while
 * MoveToCenter only starts tweens and gives no sign when they end.
 */
#include "level/hud/start/UILevelStartIcon.h"

#include "config/items/BoosterType.h"
#include "economy/sprites/GenericSpriteMapping.h"
#include "level/hud/brewer/BrewerManager.h"
#include "ui/audio/AudioWrapper.h"

#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(UILevelStartIcon) {
    FIELDS(m_boosterIcon, m_canvasGroup);
    INJECTS(m_brewerManager, m_spriteMapping);
}

DESCRIBE(UILevelStartIconContainer) {
    FIELDS(m_extraBird, m_booster, m_iconSlots);
}

namespace {

constexpr float PopSeconds = 0.5f;
constexpr float FadeDelay = 0.4f;
constexpr float FadeSeconds = 0.3f;
constexpr float CenterDelay = 0.1f;
constexpr float CenterSeconds = 0.25f;

// Every booster other than the two tested here gets the flower sprout picture, so a new booster
// type needs a case of its own.
SpriteType SpriteTypeOf(BoosterType booster) {
    if (booster == BoosterType::ChillingWind) return SpriteType::ChillingWindBooster;
    return booster == BoosterType::DucklingRain ? SpriteType::DucklingRainBooster : SpriteType::FlowerSproutBooster;
}

} // namespace

void UILevelStartIcon::Setup() {
    m_boosterIcon->SetSprite(m_spriteMapping->GetSprite(SpriteTypeOf(m_brewerManager->ActiveBooster())));
}

void UILevelStartIcon::Animate(Delegate<> onDoneCallback) {
    AudioWrapper::Instance().PostEvent("ui_event_brewer_booster_activate");
    PopAndFadeOut(std::move(onDoneCallback)).Start(this);
}

// The pop starts from whatever scale the icon has, as only the end value 1 is given. The callback
// comes about 0.9 seconds after the start: 0.5 for the pop and 0.4 for the wait.
Routine UILevelStartIcon::PopAndFadeOut(Delegate<> onDoneCallback) {
    m_canvasGroup->SetAlpha(1);
    co_await Tween::Scale(this, 1, PopSeconds).Ease(Ease::Elastic::Out);
    co_await Seconds(FadeDelay);
    // Not awaited, so the caller can go on during the 0.3 seconds of the fade.
    Tween::Alpha(m_canvasGroup, 0, FadeSeconds);
    onDoneCallback();
}

void UILevelStartIconContainer::SetVisible(bool visible) {
    GetSceneObject()->SetActive(visible);
}

void UILevelStartIconContainer::Setup(bool hasExtraBird, bool brewerActive) {
    const bool both = hasExtraBird && brewerActive;
    SetVisible(true);
    m_extraBird->GetSceneObject()->SetActive(hasExtraBird);
    // Slot 0 is for an icon that stands alone. With both, the bird takes slot 1 and the booster
    // slot 2, so the list needs three entries. With only the bird, the booster is also put on slot
    // 0, but it is switched off.
    m_extraBird->GetTransform()->SetPosition(m_iconSlots.at(both ? 1 : 0)->Position());
    m_booster->GetSceneObject()->SetActive(brewerActive);
    m_booster->GetTransform()->SetPosition(m_iconSlots.at(both ? 2 : 0)->Position());
    if (brewerActive) m_booster->Setup();
}

void UILevelStartIconContainer::MoveToCenter() {
    // The container moves as well as its icons, so both icons end on the same spot, at the origin
    // of the container's parent. The move is over after 0.35 seconds, delay included.
    for (const Transform* part : {GetTransform(), m_extraBird->GetTransform(), m_booster->GetTransform()}) {
        Tween::MoveLocal(part, Vector3(0), CenterSeconds).Delay(CenterDelay);
    }
}
