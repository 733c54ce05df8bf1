#pragma once

#include "app/scenes/LandingScreen.h"
#include "config/build/SceneContainer.h"
#include "economy/inventory/Inventory.h"
#include "engine/base/Json.h"
#include "engine/scene/Scenes.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "level/session/ICloudTransitionPopup.h"
#include "support/GameTest.h"

// The game on its map, with the sun chest out of reach unless a test moves it.
class MapTest : public GameTest {
protected:
    static int Coins() { return Service<Inventory>()->GetCoins(); }
    static bool IsLocked() { return !Service<LandingScreen>()->ButtonsInteractable(); }

    MapTest() { SetSunThresholds(7000, 8000, 9000); }

    void SetSunThresholds(int firstCoin, int secondCoin, int chest) {
        const auto range = [](int xp) { return Json::Object({{"minValue", xp}, {"maxValue", xp + 1}}); };
        const Json coins = Json::Object({{"firstCoinRange", range(firstCoin)}, {"secondCoinRange", range(secondCoin)}});
        m_driver.ServerControl({"config", "GameParameterData.coinXpThresholds", "[" + coins.Dump() + "]"});
        m_driver.ServerControl({"config", "GameParameterData.chestXpThreshold", std::to_string(chest)});
    }
    void Begin(int level) { Run(level == 1 ? "to-map" : "map-at " + std::to_string(level)); }
    // The map is loaded anew behind the clouds, as after a level.
    void ReturnToMap() {
        Service<IEventConfigurationManager>()->ShowCloudTransition()->Open(
            [] { Scenes::Load(SceneContainer::MapSceneName); });
        const Ref<LandingScreen> old = Service<LandingScreen>();
        m_driver.RunUntil([old] { return !old; }, "the map to load");
        m_driver.RunFrames(2);
    }
    void OpenChest(const std::string& picture) {
        Run("wait-tappable TapToOpenButton\nseconds 1");
        Picture(picture + "-closed");
        Run("tap TapToOpenButton\nseconds 2");
        Picture(picture + "-open");
        Run("wait-tappable ClaimButton\nseconds 0.5");
        Picture(picture + "-claim");
    }
};
