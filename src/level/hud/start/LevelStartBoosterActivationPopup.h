#pragma once

#include "ui/inlevel/LevelPopup.h"

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"

class Animator;
class GameManager;
class Inventory;
class LevelStartBoosterManager;
class LevelUI;
class UILevelStartIcon;

// Flies an extra bird into the move counter, and pops the brewer's booster. An extra-move block borrows the flight, and
// adds its own move afterwards.
class LevelStartBoosterActivationPopup : public Lumo::Popup {
    DESCRIBED(LevelStartBoosterActivationPopup, Lumo::Popup)

    void OnOpen() override;
    Routine Present(bool showExtraBird, bool brewerActive);
    Routine AnimateExtraBird();
    void ConsumeExtraBird();

    Ref<Animator> m_extraMoveEffectAnimator;
    Ref<UILevelStartIcon> m_boosterIcon;
    Inject<LevelUI> m_ui;
    Inject<GameManager> m_gameManager;
    Inject<Inventory> m_inventory;
    Inject<LevelStartBoosterManager> m_startBoosters;
};
