#pragma once

#include "config/parameters/GameParameterDataBase.h"
#include "engine/base/Delegate.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "services/analytics/IExtraBirdToggles.h"

class MetaGameParameters;
class ClientOperationManager;
class CoreLevelManager;
class CoreProgressBase;
class IUserPrefs;
class Inventory;
struct PreLevelExtraBirdConfig;

// The offer of one more bird for the coming level. Its panel sets the flags, and the offer is settled when the player
// leaves the popup.
class PreLevelExtraBirdManager : public Object, public IStartable, public IExtraBirdToggles {
    DESCRIBED(PreLevelExtraBirdManager, Object)

public:
    static constexpr const char* TUTORIAL_PLAYER_PREFS_KEY = "tutorial_shown_TUTORIAL_PRE_LEVEL_EXTRA_BIRD";

    void OnContextStart() override;

    // Null when there is none.
    const PreLevelExtraBirdConfig* Config() const;
    const GameParameterDataBase::IngameProduct* Product() const;
    // There is a product whenever this is true.
    bool IsExtraBirdEnabled() const;
    bool ShowPopup() const;
    bool IsAlreadyUnlocked() const;
    bool IsFree() const;
    bool HasTutorialBeenShown() const;
    void SetHasTutorialBeenShown(bool shown);
    // Spares a returning player the tutorial.
    void CheckIfAlreadyUnlocked();

    void Equipt();
    // Grants, refunds or buys the bird. Only a purchase calls back.
    void HandlePurchase(Delegate<> onSuccess = {});
    void OnLevelCompleted() { ToggleCount = 0; }
    int ToggleCountSinceWin() const override { return ToggleCount; }

    bool IsEquipped = false;
    // A paid bird was put back since the offer was last settled.
    bool IsCancelled = false;
    // The panel found the offer free.
    bool IsFreeNow = false;
    // Paid birds equipped since the last win.
    int ToggleCount = 0;

private:
    bool Buy();

    Inject<CoreLevelManager> m_coreLevelManager;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<IUserPrefs> m_userPrefs;
    Inject<Inventory> m_inventory;
    Inject<ClientOperationManager> m_operationManager;
};
