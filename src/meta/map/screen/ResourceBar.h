#pragma once

#include "core/events/assets/GameEventListener.h"
#include "economy/bars/CoinCounter.h"
#include "economy/floaters/RewardObjectTargets.h"
#include "engine/base/Delegate.h"
#include "engine/base/TimeSpan.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Banner.h"

class Button;
class Inventory;
class Label;
class LifeManager;
class MetaGameParameters;
class SceneObject;
class TimeCounter;

// The lives and the coins at the top of the map, and the way to more of either.
class ResourceBar : public Banner {
    DESCRIBED(ResourceBar, Banner)

public:
    // Offers a refill, and calls back if the player has lives when the offer closes. With lives left it does nothing.
    void OpenLives(Delegate<> onLivesAvailable);
    void OpenLives() { OpenLives({}); }
    void OpenShop(Delegate<> onClosed, const std::string& landingScreen);
    void OpenShop();
    // Calls back when the player has left the shop, or has declined it.
    void OutOfCoins(Delegate<> callback);

    void UpdateValues();
    // What the two listeners call.
    void UpdateLivesValue() { UpdateValues(); }
    void UpdateCoinsValue() { UpdateValues(); }
    void SetButtonsInteractable(bool interactable);
    void OnLoadCoreLevel();
    void ShowOnlyCoins();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void RefreshLives();
    void UpdateLives(int added);
    // The item's end is the life manager's to tell, whatever the flight carried.
    void UpdateUnlimitedLives(int /*count*/) { UpdateValues(); }
    void UpdateTimer();
    void ShowCountdown(TimeSpan left, bool visible);
    bool PurchaseIconOnTheLeft() const;

    Ref<Label> m_lives;
    Ref<Label> m_coins;
    Ref<SceneObject> m_livesFull;
    Ref<SceneObject> m_unlimitedLifeText;
    Ref<SceneObject> m_lifePurchaseIcon;
    Ref<Button> m_livesButton;
    Ref<SceneObject> m_limitedLives;
    Ref<SceneObject> m_unlimitedLives;
    Ref<SceneObject> m_livesArea;
    Ref<TimeCounter> timeCounter;
    GameEventListener m_livesChangedEventListener;
    GameEventListener m_coinsChangedEventListener;
    GameEventListener m_loadLevelEventListener;
    Inject<RewardObjectTargets> m_rewardObjectTargets;
    Inject<Inventory> m_inventory;
    Inject<LifeManager> m_lifeManager;
    Inject<MetaGameParameters> m_metaGameParameters;

    CoinCounter m_coinCounter;
    RewardObjectTargets::Target m_livesTarget;
    RewardObjectTargets::Target m_unlimitedLivesTarget;
    // -1 while the lives are full.
    float secondsToNextLife = -1;
    int currentLivesCountShowing = 0;
    bool hadUnlimitedLives = false;
    // The countdown's upper right offset while it leaves room for the purchase icon.
    Vector2 m_timeContainerOriginalSize{0};
};
