/*
 * Applies a level's starting boosters as one step that a caller can wait on. Action completes at
 * once when there is nothing to apply, and otherwise runs ApplyBoosters. That routine locks input,
 * waits for the banner and then for the activation popup, and only then activates the brewer's
 * booster and unlocks.
 */
#include "level/hud/start/LevelStartBoosterManager.h"

#include "backend/operations/ISLTEventManager.h"
#include "config/items/BoosterType.h"
#include "economy/inventory/Inventory.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/hud/boosters/BoostersManager.h"
#include "level/hud/boosters/menu/UIBoosterMenu.h"
#include "level/hud/brewer/BrewerManager.h"
#include "level/hud/start/LevelStartBoosterActivationPopup.h"
#include "level/hud/start/LevelStartPopup.h"
#include "ui/inlevel/PopupManager.h"

#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(LevelStartBoosterManager) {
    INJECTS(m_input, m_boosterMenu, m_brewerManager, m_boostersManager, m_sltManager, m_inventory);
}

bool LevelStartBoosterManager::HasExtraBird() const {
    return m_inventory->HasPreLevelExtraBird();
}

bool LevelStartBoosterManager::BrewerApplies() const {
    return !m_sltManager->LevelStartedFromPopup() && m_brewerManager->Active();
}

Observable<> LevelStartBoosterManager::Action() {
    return HasAnyBooster() ? ApplyBoosters().AsObservable() : Streams::Just();
}

Routine LevelStartBoosterManager::ApplyBoosters() {
    constexpr float BoosterHeadStart = 1;
    // Both locks are taken before the first wait and released after the last, so a new exit from
    // this routine has to release them too.
    m_input->LockInput();
    m_boosterMenu->LockInput();
    // The banner no longer counts as open while it slides out.
    const Ref<LevelStartPopup> banner = PopupManager::GetPopup<LevelStartPopup>();
    if (banner->GetSceneObject()->IsActive()) co_await banner->CloseObservable().First();

    co_await ShowPopup();
    // An applying brewer can still have no booster, and then both the activation and the
    // one-second wait are skipped.
    if (BrewerApplies() && m_brewerManager->ActiveBooster() != BoosterType::None) {
        m_boostersManager->ActivateBooster(m_brewerManager->ActiveBooster(), false);
        co_await Seconds(BoosterHeadStart);
    }
    m_input->ReleaseInput();
    m_boosterMenu->ReleaseLock();
}

Observable<> LevelStartBoosterManager::ShowPopup() {
    // The close is subscribed to only after opening, so this relies on the popup not closing
    // within Open.
    PopupManager::Open<LevelStartBoosterActivationPopup>();
    return PopupManager::GetPopup<LevelStartBoosterActivationPopup>()->CloseObservable().First();
}
