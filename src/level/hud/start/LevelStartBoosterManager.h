#pragma once

#include "level/flow/IGameManager.h"

#include "engine/async/Observable.h"
#include "engine/async/Task.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class BrewerManager;
class IBoostersManager;
class IInputTypeImplementation;
class Inventory;
class ISLTEventManager;
class UIBoosterMenu;

// Applies what a level starts with, once its banner has gone: the extra bird and the brewer's booster. The player can
// neither shoot nor use a booster meanwhile.
class LevelStartBoosterManager : public Object, public ILevelStartAction {
    DESCRIBED(LevelStartBoosterManager, Object)

public:
    bool HasExtraBird() const;
    // Not in a level that was started from the popup of the SLT event.
    bool BrewerApplies() const;
    bool HasAnyBooster() const { return HasExtraBird() || BrewerApplies(); }

    int Priority() const override { return 1; }
    Observable<> Action() override;

private:
    Routine ApplyBoosters();
    static Observable<> ShowPopup();

    Inject<IInputTypeImplementation> m_input;
    Inject<UIBoosterMenu> m_boosterMenu;
    Inject<BrewerManager> m_brewerManager;
    Inject<IBoostersManager> m_boostersManager;
    Inject<ISLTEventManager> m_sltManager;
    Inject<Inventory> m_inventory;
};
