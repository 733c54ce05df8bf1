#pragma once

#include "core/services/IInitializable.h"
#include "core/services/IUnlockableFeature.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/async/Observable.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "level/hud/boosters/IPowerUpUnlocks.h"

class MetaGameParameters;
class CoreProgressBase;
class IUserPrefs;
class Inventory;

// Introduces each power-up at the level where it unlocks, and after that level offers the free ones that the server
// grants.
class UnlockPowerUpManager : public DisposableDataAsset,
                             public IInitializable,
                             public IUnlockableFeature,
                             public IPowerUpUnlocks {
    DESCRIBED(UnlockPowerUpManager, DisposableDataAsset)

public:
    static constexpr const char* UNLOCK_POPUP_SHOWN = "power_up_unlock_shown";
    static constexpr const char* UNLOCK_POWERUP_BUNDLE = "UnlockPowerupBundle";

    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void Reset() override {}

    // The ids for the level to play next and for the one just won; empty when there is none.
    std::string GetPowerUpToUnlock() const;
    std::string GetLastUnlockedPowerUp() const;
    bool HasAnyPowerUpToUnlock() const override { return !GetPowerUpToUnlock().empty(); }
    bool IsUserInteractionRequired() const { return !GetLastUnlockedPowerUp().empty(); }
    bool NowUnlocked() const { return HasAnyPowerUpToUnlock(); }
    bool LastUnlocked() const { return IsUserInteractionRequired(); }
    // Whether the gift waits in the inventory.
    bool HasUnlockablePowerUp() const override;

    int GetUnlockLevel(std::string_view powerUpId) const override;
    bool IsUnlocked(std::string_view powerUpId) const override;
    bool IsUnlockedNow(std::string_view powerUpId) const override;

    bool Unlocked() const override { return HasAnyPowerUpToUnlock(); }
    bool UnlockPopupShown() const override;
    Observable<> ShowUnlockPopup() override;
    // Ends when the gift, if there is one, has been claimed.
    Routine CheckFreePowerUps();

private:
    std::string PowerUpAt(int level) const;
    std::string UnlockPopupKey() const { return UNLOCK_POPUP_SHOWN + GetPowerUpToUnlock(); }
    std::string GiftBundleId() const;

    Inject<IUserPrefs> m_userPrefs;
    Inject<CoreProgressBase> m_progress;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<Inventory> m_inventory;

    bool m_isInit = false;
};
