#pragma once

#include "config/items/BoosterType.h"
#include "config/items/ItemIds.h"
#include "config/parameters/GameParameterDataBase.h"

#include "engine/assets/AssetHandle.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

class BoosterConfigBase;
class BoosterFactory;
class CoreGameParameters;
class IBoosterConfig;
class IBoosterImpl;
class IGameManager;
class Inventory;
class LevelObject;
class MetaGameParameters;
class IPowerUpUnlocks;
struct Event_OnBoosterClicked;
struct Event_OnBoosterTargetZoneUpdated;

// The boosters that a level offers. They share one cooldown.
class IBoostersManager {
public:
    virtual ~IBoostersManager() = default;

    // The last one that was looked at or used.
    virtual BoosterType SelectedBooster() const = 0;
    // In the order of their buttons; None past the end.
    virtual BoosterType GetActiveBoosterAtIndex(int index) const = 0;
    // Null until it is loaded.
    virtual const IBoosterConfig* GetBoosterConfig(BoosterType boosterType) const = 0;
    // Free of charge, and whatever the cooldown.
    virtual void ActivateBooster(BoosterType boosterType, bool includeInAnalytics) = 0;

    virtual bool IsBoosterReadyToActivate() const = 0;
    // From 0, just after a use, to 1.
    virtual float GetNormalizedBoosterCooldownTime() const = 0;

    virtual bool AnyBoosterUnlocked() const = 0;
    virtual bool IsUnlocked(PowerUpItemID boosterId) const = 0;
    virtual int GetUnlockLevel(PowerUpItemID boosterId) const = 0;
    // In the level that unlocks it.
    virtual bool HasInfiniteAmount(PowerUpItemID boosterId) const = 0;
    virtual int GetBoosterAmount(PowerUpItemID boosterId) const = 0;
    // Null when it is not for sale.
    virtual const GameParameterDataBase::IngameProduct* GetIngameProduct(const std::string& productId) const = 0;
};

// Loads the boosters' tuning, highlights what a selected one would hit, and has one paid for and fired when the menu
// asks for that over the bus.
class BoostersManager : public Behaviour, public IBoostersManager, public IStartable, public IDisposable {
    DESCRIBED(BoostersManager, Behaviour)

public:
    static Vector2 GetSelectedTargetZoneRange(const IBoosterConfig& config);

    void OnContextStart() override;
    void Dispose() override { m_handles.Release(); }

    BoosterType SelectedBooster() const override { return m_selectedBooster; }
    BoosterType GetActiveBoosterAtIndex(int index) const override;
    const IBoosterConfig* GetBoosterConfig(BoosterType boosterType) const override;
    void ActivateBooster(BoosterType boosterType, bool includeInAnalytics) override;
    bool IsBoosterReadyToActivate() const override;
    float GetNormalizedBoosterCooldownTime() const override;
    bool AnyBoosterUnlocked() const override;
    bool IsUnlocked(PowerUpItemID boosterId) const override;
    int GetUnlockLevel(PowerUpItemID boosterId) const override;
    bool HasInfiniteAmount(PowerUpItemID boosterId) const override;
    int GetBoosterAmount(PowerUpItemID boosterId) const override;
    const GameParameterDataBase::IngameProduct* GetIngameProduct(const std::string& productId) const override;

private:
    void LoadBoosterConfigs();
    void OnBoosterClicked(const Event_OnBoosterClicked& click);
    void OnBoosterTargetZoneUpdated(const Event_OnBoosterTargetZoneUpdated& update);
    std::shared_ptr<IBoosterImpl> Select(BoosterType boosterType);
    bool Pay(PowerUpItemID boosterId);
    void ResetSelection();

    std::string m_boosterConfigLabel;
    std::vector<BoosterType> m_activeBoosters;
    Inject<IGameManager> m_gameManager;
    Inject<BoosterFactory> m_boosterFactory;
    Inject<Inventory> m_inventory;
    Inject<IPowerUpUnlocks> m_unlockPowerUpManager;
    Inject<CoreGameParameters> m_coreGameParameters;
    Inject<MetaGameParameters> m_metaGameParameters;

    AssetHandleOf<std::vector<Ref<BoosterConfigBase>>> m_handles;
    std::vector<Ref<BoosterConfigBase>> m_boosterConfigs;
    std::vector<Ref<LevelObject>> m_selectedObjects;
    BoosterType m_selectedBooster = BoosterType::None;
    double m_boosterActivatedTime = 0;
};
