#pragma once

#include <memory>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class CoreManagerCasual;
class ILevelShop;
class IntroManager;
class Inventory;
class LifeManager;
class MetaGameParameters;
class OutOfMovesPopup;
struct LevelStatus;

// The popups by which a player who lacks moves, lives or coins may go on, and what their buttons do. Part of the
// level session.
class LevelContinueFlows : public Object {
    DESCRIBED(LevelContinueFlows, Object)
public:
    explicit LevelContinueFlows(Ref<CoreManagerCasual> session) : m_session(std::move(session)) {}

    void OutOfMoves(const std::shared_ptr<const LevelStatus>& levelStatus);
    // Runs one of the two once the player has decided.
    void OutOfLives(const Delegate<>& negative, const Delegate<>& positive);
    // Calls back once the player has left the shop, or has declined it.
    void OutOfCoins(const std::string& landingScreen, const Delegate<>& callback);
    void ShowLevelFail();
    void CloseResultPopups() const;

private:
    void ReturnToOffer();
    void BuyMoves();
    void GiveUp();
    void CloseToFail();
    void OnMovesVideo(bool success);
    void BuyLives(const Delegate<>& negative, const Delegate<>& positive);
    void DecideOnRetry();
    void Retry();

    Ref<CoreManagerCasual> m_session;
    Ref<OutOfMovesPopup> m_outOfMovesPopup;
    std::shared_ptr<const LevelStatus> m_levelStatus;

    Inject<IntroManager> m_introManager;
    Inject<Inventory> m_inventory;
    Inject<LifeManager> m_lifeManager;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<ILevelShop> m_shop;
};
