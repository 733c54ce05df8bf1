/*
 * Plays the start of a level's boosters: OnOpen decides which of two parts appear, then Present
 * runs them in turn. The bird's flight comes first, and the inventory and the move counter change
 * only when it lands. The booster icon follows and closes the popup through a callback; without
 * it, Present closes the popup itself.
 */
#include "level/hud/start/LevelStartBoosterActivationPopup.h"

#include "backend/operations/OperationResult.h"
#include "config/items/ItemIds.h"
#include "config/items/ItemType.h"
#include "economy/inventory/Inventory.h"
#include "level/flow/GameManager.h"
#include "level/hud/LevelUI.h"
#include "level/hud/UIBirdCount.h"
#include "level/hud/start/LevelStartBoosterManager.h"
#include "level/hud/start/UILevelStartIcon.h"
#include "ui/audio/AudioWrapper.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "engine/animation/animator/Animator.h"
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <string>

DESCRIBE(LevelStartBoosterActivationPopup) {
    FIELDS(m_extraMoveEffectAnimator, m_boosterIcon);
    INJECTS(m_ui, m_gameManager, m_inventory, m_startBoosters);
}

namespace {

constexpr float FlightDelay = 0.5f;
constexpr float FlightSeconds = 0.35f;
constexpr float ShrinkDelay = 0.2f;
constexpr float ShrinkSeconds = 0.45f;

} // namespace

void LevelStartBoosterActivationPopup::OnOpen() {
    Super::OnOpen();
    const bool brewerActive = m_startBoosters->BrewerApplies();
    // The flight also shows when there is neither a held bird nor a brewer: HasExtraBird is false,
    // but !brewerActive is true. With the brewer alone both sides are false, and only the icon
    // appears.
    const bool showExtraBird = m_startBoosters->HasExtraBird() || !brewerActive;
    m_extraMoveEffectAnimator->GetSceneObject()->SetActive(showExtraBird);
    m_boosterIcon->GetSceneObject()->SetActive(brewerActive);
    m_boosterIcon->Setup();
    AudioWrapper::Instance().PostEvent("ui_resource_powerup_receive");
    // Not cut short by the back key: the bird is paid for.
    Present(showExtraBird, brewerActive).Start(this);
}

Routine LevelStartBoosterActivationPopup::Present(bool showExtraBird, bool brewerActive) {
    if (showExtraBird) co_await AnimateExtraBird();
    if (brewerActive) {
        m_boosterIcon->Animate({this, &LevelStartBoosterActivationPopup::Close});
    } else {
        Close();
    }
}

Routine LevelStartBoosterActivationPopup::AnimateExtraBird() {
    const Ref<Transform> effect = m_extraMoveEffectAnimator->GetTransform();
    m_extraMoveEffectAnimator->SetTrigger("Activate");
    co_await Seconds(FlightDelay);
    // Runs beside the flight: it begins 0.2 s in and needs 0.45 s, while the flight ends at 0.35
    // s. The effect therefore lands while still shrinking.
    const Tween shrink = Tween::Scale(effect, 0, ShrinkSeconds).Delay(ShrinkDelay);
    co_await Tween::Move(effect, m_ui->UIBirdCount()->GetTransform()->Position(), FlightSeconds);

    ConsumeExtraBird();
    m_ui->UIBirdCount()->AddBird();
    // Must come before the scale is reset, or the unfinished shrink would go on writing over it.
    // The resets leave the effect ready for another opening.
    shrink.Cancel();
    effect->GetSceneObject()->SetActive(false);
    effect->SetLocalPosition(Vector3(0));
    effect->SetLocalScale(Vector3(1));
}

void LevelStartBoosterActivationPopup::ConsumeExtraBird() {
    // A borrowed flight ends here, with no bird to take. Otherwise the move is granted only once
    // the inventory has given up one bird.
    if (!m_inventory->HasPreLevelExtraBird()) return;
    const std::string id = EnumName(PreLevelBoosterID::ExtraBird);
    if (m_inventory->ApplyInventoryOperation(ItemType::PreLevelBooster, -1, id) !=
        ClientOperations::OperationResult::Succeed)
        return;
    m_gameManager->CollectExtraMove();
    EventManager::Send(SimpleEvent::PreLevelExtraBirdUsed);
}
