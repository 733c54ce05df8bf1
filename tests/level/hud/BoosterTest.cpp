/*
 * Fires the boosters in real levels and checks what they do to blocks, pigs and joints, what they
 * cost the inventory, and what the buttons show. Most tests go through OpenWithTwo, which stocks
 * two of a booster and opens a level, and then Fire, which selects and activates it through the
 * HUD. Purchases and claims are compared with the server after a Sync. Effects play out over time,
 * so the waits between steps are part of what is checked.
 */
#include "economy/inventory/Inventory.h"
#include "engine/base/Math.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "level/flow/GameManager.h"
#include "level/hud/boosters/BoosterController.h"
#include "level/hud/boosters/BoostersManager.h"
#include "level/hud/boosters/ducklings/DucklingComponent.h"
#include "level/hud/boosters/flowers/FlowerComponent.h"
#include "level/hud/boosters/wind/ChillingWindBooster.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/light/LightReflectorComponent.h"
#include "level/objects/light/LightTargetComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/pigs/PigComponent.h"
#include "meta/shop/PurchaseHandler.h"
#include "programs/slingcart-drive/Finger.h"
#include "support/LevelTest.h"

#include <map>
#include <set>

namespace {

class BoosterTest : public LevelTest {
protected:
    // Runs ahead of each test's body, so the setting is in place before a level is opened.
    BoosterTest() { Run("server config CoreGameParameterData.RandomizationSystemConfig.EnabledSystem false"); }

    static int Held(PowerUpItemID booster) { return Service<Inventory>()->GetPowerUpCount(booster); }
    // Highlights that are present but fully transparent are left out, so a deselected booster
    // counts 0 even if its objects stay in the scene.
    static size_t Highlights() {
        return std::ranges::count_if(Finger::FindShown("Highlight"), [](const Ref<SceneObject>& highlight) {
            return highlight->GetComponent<SpriteRenderer>()->Alpha() > 0;
        });
    }

    // Stocking two leaves one after a single use, which tells a booster that was spent once from
    // one that was spent twice or not at all.
    void OpenWithTwo(const std::string& booster) {
        Run("to-map\nserver inventory PowerUp " + booster + " 2\nmap-at 22");
        Open("booster-yard");
    }
    // Returns right after the activating tap, so the caller sees the booster at its start and has
    // to run the level on for its effect.
    void Fire(const std::string& booster) {
        Run("tap Buttons/" + booster + "\nseconds 0.6");
        Picture(booster + "-selected");
        Run("tap ActivateBooster");
    }
};

TEST_F(BoosterTest, TheWindGlazesWhatItHighlighted) {
    OpenWithTwo("ChillingWind");
    Run("tap Buttons/ChillingWind");
    EXPECT_EQ(Highlights(), 7);
    // A second tap on the same button takes the selection back, and the highlights with it.
    Run("tap Buttons/ChillingWind");
    EXPECT_EQ(Highlights(), 0);

    // The cast gives null if the configuration is of another type, and the assertion stops the
    // test before it is used.
    const auto* wind = dynamic_cast<const ChillingWindBoosterConfig*>(
        Service<IBoostersManager>()->GetBoosterConfig(BoosterType::ChillingWind));
    ASSERT_TRUE(wind);
    const auto gradient = [](const Material& material) {
        return Vector2(material.GetFloat("_GradWorldPosX"), material.GetFloat("_GradWorldPosY"));
    };
    // Puts a leftover value in the material, as if an earlier wipe had ended there. The zero
    // expected after Fire then proves that the booster resets it.
    wind->m_dissolveMaterial->SetFloat("_GradWorldPosX", 7);
    Fire("ChillingWind");
    // The wipe starts from nothing and waits for the cloud to set out.
    EXPECT_EQ(gradient(*wind->m_dissolveMaterial), Vector2());
    EXPECT_EQ(gradient(*wind->m_pigDissolveMaterial), Vector2());
    EXPECT_EQ(Held(PowerUpItemID::ChillingWind), 1);
    // The change of material is already there when the wipe has yet to start. One block has turned
    // to glass, while an indestructible one and a wooden one keep their material.
    EXPECT_EQ(At<MaterialComponent>(18, 2)->BlockMaterial(), BlockMaterial::Glass);
    EXPECT_EQ(At<MaterialComponent>(19, 1.5)->BlockMaterial(), BlockMaterial::Indestructible);
    EXPECT_EQ(At<MaterialComponent>(10, 0.5)->BlockMaterial(), BlockMaterial::Wood);
    RunSeconds(1.1);
    Picture("wind");
    // Counted from the end of Fire, the button is still gray after 1.1 + 0.7 = 1.8 seconds and no
    // longer after 2.2.
    Run("seconds 0.7\nexpect UIBoosterElement.isGray true\nseconds 0.4\nexpect UIBoosterElement.isGray false");
    RunSeconds(1);
    Picture("wind-after");
    // Once the cloud is gone the blocks' wipe stays where it left, and the pigs' goes back.
    const auto& waypoints = Service<BoosterController>()->ChillingWindWaypoints();
    EXPECT_LT(Math::Distance(gradient(*wind->m_dissolveMaterial), waypoints.back()->Position2D()), 0.01f);
    EXPECT_EQ(gradient(*wind->m_pigDissolveMaterial), Vector2());
}

// A pause is no choice: the booster that was picked, and the band it would sweep, wait for the player's return.
TEST_F(BoosterTest, APauseKeepsThePickedBooster) {
    OpenWithTwo("ChillingWind");
    Run("tap Buttons/ChillingWind");
    ASSERT_EQ(Highlights(), 7);
    Run("tap Pause\nseconds 0.5\ntap Resume\nseconds 0.5");
    EXPECT_EQ(Highlights(), 7);
    Run("expect-shown ActivateBooster\ntap ActivateBooster");
    EXPECT_EQ(Held(PowerUpItemID::ChillingWind), 1);
}

// While a shot is hurried the boosters' row only fades: the ring of a booster's wait stands still until it is over.
TEST_F(BoosterTest, AHurriedShotHoldsTheBoostersAsTheyWere) {
    Run("server config CoreGameParameterData.BoostersCooldown 30");
    OpenWithTwo("ChillingWind");
    // One second longer than the 30 of the cooldown set above.
    RunSeconds(31);
    Fire("ChillingWind");
    // With the moves set to 1 this is the last shot, and the button to hurry it appears.
    Run("seconds 1\nset CoreLevelManager.m_movesAmount 1\naim -30 1\nlet-go\nwait-tappable FastForwardButton");
    Run("tap FastForwardButton\nframes 2");
    // Looked up afresh for both readings, and at(0) throws if the ring is not shown, so the ring
    // must also stay visible.
    const auto ring = [] {
        return Finger::FindShown("ChillingWind/BoosterContent/BoosterCooldown").at(0)->GetComponent<Image>();
    };
    // Read after the two frames that follow the tap, so that the hurrying has begun. An exact
    // comparison is right here, as the ring must not move at all.
    const float before = ring()->FillAmount();
    RunFrames(30);
    EXPECT_EQ(ring()->FillAmount(), before);
}

TEST_F(BoosterTest, FiveDucklingsHurtAndLoosen) {
    OpenWithTwo("DucklingRain");
    // The shelf and its hitpoints are taken before the booster is fired, for comparison at the
    // end.
    const Ref<PhysicsComponent> shelf = At<PhysicsComponent>(21, 8);
    const Ref<DamageComponent> shelfDamage = shelf->GetComponent<DamageComponent>();
    const float hitpoints = shelfDamage->Hitpoints();
    ASSERT_TRUE(shelf->IsImmovable());
    Fire("DucklingRain");

    std::map<int, int> columnOfDuckling;
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames();
        for (const auto& duckling : All<DucklingComponent>()) {
            // emplace keeps the first entry for an id, so a duckling counts by the column where it
            // was first seen. One first seen at x = 14.6 stays in column 15, even if it bounces to
            // 17 later.
            columnOfDuckling.emplace(duckling->InstanceId(), std::lround(PlaceOf(duckling).x));
        }
        if (frame == 95) Picture("ducklings");
    }
    // The set drops duplicates. Five ducklings over five columns means that no two came down in
    // the same one.
    std::set<int> columns;
    for (const auto& [duckling, column] : columnOfDuckling) {
        columns.insert(column);
    }
    EXPECT_EQ(columnOfDuckling.size(), 5);
    EXPECT_EQ(columns.size(), 5);
    // The shelf may have been destroyed altogether. That case is asked first, so that a dead
    // reference is never followed; a shelf that survived must be both loose and damaged.
    EXPECT_TRUE(!shelf || (!shelf->IsImmovable() && shelfDamage->Hitpoints() < hitpoints));
}

TEST_F(BoosterTest, FlowersRiseFromTheSlopeAndUpsetATower) {
    OpenWithTwo("FlowerSprout");
    // Kept by reference, since the block may have moved from this place by the time it is checked.
    const Ref<LevelObject> top = At(23, 2.5);
    const Vector2 topPlace = top->Position();
    ASSERT_EQ(All<JointComponent>().size(), 1);
    Fire("FlowerSprout");
    RunSeconds(2);
    Picture("flowers");

    // At this point the tower's joint is gone but its top block still exists. Only after the
    // flowers have left may it be destroyed as well.
    EXPECT_TRUE(top && All<JointComponent>().empty());
    EXPECT_EQ(All<FlowerComponent>().size(), 6);
    // The ground climbs at about 25 degrees there, and a flower may lean by 8.
    EXPECT_NEAR(At<FlowerComponent>(14.7, 0.5)->GetTransform()->Rotation(), 25, 10);
    EXPECT_NEAR(At<FlowerComponent>(21, 1)->GetTransform()->Rotation(), 0, 8);
    EXPECT_TRUE(RunUntil([this] { return All<FlowerComponent>().empty(); }));
    Picture("flowers-after");
    // Either outcome counts as upset: the block is gone, or it lies more than 1 unit from where it
    // stood.
    EXPECT_TRUE(!top || Math::Distance(top->Position(), topPlace) > 1);
}

// The lamp's reflectors and its frozen hatchling hang where the level puts them: were a duckling to set them free,
// they would fall out of the beam and the level could no longer be won.
TEST_F(BoosterTest, DucklingsLeaveTheLightPuzzleWhereItIs) {
    Run("to-map\nserver inventory PowerUp DucklingRain 2\nmap-at 22");
    Open("light");
    // Remembers the parts with their places before the booster is fired. The target joins the
    // reflectors, so one loop checks them all.
    std::vector<std::pair<Ref<PhysicsComponent>, Vector2>> parts;
    for (const auto& reflector : All<LightReflectorComponent>())
        parts.emplace_back(reflector->GetComponent<PhysicsComponent>(), PlaceOf(reflector));
    const auto target = At<LightTargetComponent>(24, 1);
    parts.emplace_back(target->GetComponent<PhysicsComponent>(), PlaceOf(target));
    Fire("DucklingRain");
    RunSeconds(4);
    Picture("ducklings-on-the-light");
    for (const auto& [part, place] : parts) {
        // A destroyed part ends the test here, before the lines below would use it.
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->IsImmovable()) << "at " << place.x << "," << place.y;
        EXPECT_LT(Math::Distance(PlaceOf(part), place), 0.01f) << "at " << place.x << "," << place.y;
    }
}

TEST_F(BoosterTest, AnEmptyBoosterIsBoughtAndTheServerAgrees) {
    Run("map-at 12");
    Open("booster-yard");
    // The tooltip names 21 and the map stands at 12, so this booster is locked. The tests that
    // fire it put the map at 22.
    Run("tap Buttons/DucklingRain\nseconds 0.5\nexpect-text ToolTip 21");
    Picture("booster-locked");
    Run("tap Buttons/ChillingWind\nwait-tappable Buy\nseconds 0.5");
    Picture("booster-purchase");
    Run("tap Buy\nseconds 3\nexpect-text Buttons/ChillingWind/BoosterContent/CountIcon 3");
    // The purchase has to reach the server before the restart, as both sides are compared
    // afterwards.
    ASSERT_TRUE(Sync());

    Run("restart\nto-map");
    EXPECT_EQ(Held(PowerUpItemID::ChillingWind), 3);
    EXPECT_EQ(ServerCount("PowerUp", "ChillingWind"), 3);
    // Three boosters cost 15 coins out of 50, which leaves 35 in the game and on the server alike.
    EXPECT_EQ(Service<Inventory>()->GetCoins(), 50 - 15);
    EXPECT_EQ(ServerCount("Currency", "HardCoin"), 50 - 15);
}

// The buttons count what the player holds only when they are told, so a claim from the store must tell them: a
// bundle that a sync brings in the middle of a level, and a free product claimed through the offers.
TEST_F(BoosterTest, BoostersClaimedFromTheStoreShowOnTheirButtons) {
    OpenWithTwo("ChillingWind");
    Run("expect-text Buttons/ChillingWind/BoosterContent/CountIcon 2\nserver bundle IAP PowerUp ChillingWind 3");
    ASSERT_TRUE(Sync());
    // While the popup is up the button still reads 2. Closing it brings the count to 2 + 3 = 5.
    Run("wait-tappable ShopIAPBoughtPopup/Panel/Ok\nexpect-text Buttons/ChillingWind/BoosterContent/CountIcon 2");
    Picture("booster-store-claim");
    Run("tap ShopIAPBoughtPopup/Panel/Ok\nwait-gone ShopIAPBoughtPopup");
    Run("expect-text Buttons/ChillingWind/BoosterContent/CountIcon 5");

    Run("server bundle FreeShopProduct PowerUp ChillingWind 1");
    ASSERT_TRUE(Sync());
    // The free bundle has to be asked for after the sync. Once claimed, it adds 1 to the 5.
    Service<PurchaseHandler>()->CheckForUnclaimedFreeBundle();
    Run("wait-tappable ShopIAPBoughtPopup/Panel/Ok\ntap ShopIAPBoughtPopup/Panel/Ok\nwait-gone ShopIAPBoughtPopup");
    Run("expect-text Buttons/ChillingWind/BoosterContent/CountIcon 6");
}

TEST_F(BoosterTest, TheExtraBirdAndTheBrewComeBeforeTheFirstShot) {
    Run("to-map\nserver inventory PreLevelBooster ExtraBird 1\nserver inventory PowerUp DucklingRain 2\nmap-at 25");
    Picture("brewer-map");
    Run("tap BrewerButton\nwait BrewerPopup\nseconds 1");
    Picture("brewer-popup");
    // Opening the brewer's popup was enough to have the brew recorded in the server's state.
    Run("to-map\nserver state\nexpect-output brew_1\nuse-level booster-yard\ntap PlayButton\nseconds 2");
    Picture("brewer-pre-level");
    Run("tap StartButton\nwait LevelStartPopup\nseconds 1.5");
    Picture("brewer-banner");
    // Read before the extra bird joins, as the comparison below needs the level's own number.
    const int moves = Game().MovesLeft();
    // The boosters are locked while the start boosters play, and a drag across the sling must not
    // launch a bird.
    Run("expect UIBoosterMenu.lockCounter 1\ndrag 600 300 300 330\nexpect GameManager.gameState PlayerTurn");
    Run("wait BoosterActivation\nseconds 0.45");
    Picture("extra-bird");
    Run("wait-turn");
    EXPECT_EQ(Game().MovesLeft(), moves + 1);
    EXPECT_TRUE(RunUntil([this] { return !All<DucklingComponent>().empty(); }, 1));
    // The ducklings that fall here come from the brew, so the two in the inventory are untouched.
    EXPECT_EQ(Held(PowerUpItemID::DucklingRain), 2);

    for (const auto& pig : All<PigComponent>()) {
        Break(pig);
    }
    Run("wait-until GameManager.gameState Win");
    ASSERT_TRUE(Sync());
    // After the win the brew is used up, and so is the extra bird, while the two DucklingRain
    // remain.
    Run("server state\nexpect-output brew_1 0");
    EXPECT_EQ(ServerCount("PreLevelBooster", "ExtraBird"), 0);
    EXPECT_EQ(ServerCount("PowerUp", "DucklingRain"), 2);
}

TEST_F(BoosterTest, TheWindPassesOverWhatIsDestroyedMeanwhile) {
    OpenWithTwo("ChillingWind");
    Fire("ChillingWind");
    // Both are destroyed right after the booster is fired and before the cloud is awaited, so the
    // wind has to pass over targets that no longer exist. The cloud and its overlay must still
    // come to their end.
    Break(At<PigComponent>(19, 4));
    Break(At<MaterialComponent>(18, 2));
    Run("wait WindCloud\nwait-gone WindCloud\nexpect-gone WindOverlay");
}

TEST_F(BoosterTest, ABoosterEndsWithItsLevel) {
    for (const char* booster : {"DucklingRain", "FlowerSprout"}) {
        Run("restart");
        OpenWithTwo(booster);
        Fire(booster);
        // The level changes immediately after the activating tap, while the booster has yet to
        // drop or grow anything.
        Run("open-level one-move");
        // Watches the new level for the whole limit. False means that no duckling or flower turned
        // up in it.
        EXPECT_FALSE(
            RunUntil([this] { return All<DucklingComponent>().size() + All<FlowerComponent>().size() > 0; }, 5));
    }
}

TEST_F(BoosterTest, ABrewWithoutItsConfigurationGivesTheSlingBack) {
    Run("map-at 25\ntap BrewerButton\nwait BrewerPopup\nto-map\nuse-level booster-yard\ntap PlayButton");
    // The configurations are emptied once the banner is up and before the turn begins, so the brew
    // is due but finds nothing to start with.
    Run("tap StartButton\nwait LevelStartPopup\nset BoostersManager.boosterConfigs []\nwait-turn");
    EXPECT_FALSE(RunUntil([this] { return !All<DucklingComponent>().empty(); }, 3));
    // The lock must have been released even though the booster never ran. The shot proves that the
    // sling works again.
    Run("expect UIBoosterMenu.lockCounter 0\nshoot 30 1");
}

TEST_F(BoosterTest, WithoutItsProductTheExtraBirdIsNotOfferedButStillUsed) {
    Run("server config GameParameterData.ingameProducts []\nto-map\nserver inventory PreLevelBooster ExtraBird 1");
    Run("map-at 9\nuse-level one-move\ntap PlayButton\nwait-tappable StartButton\nexpect-gone ExtraBirdPanel\nplay");
    // The extra bird adds one move to the level's single one, though its panel was not offered.
    EXPECT_EQ(Game().MovesLeft(), 2);
}

} // namespace
