#include "engine/audio/Mixer.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/RawImage.h"
#include "level/birds/anger/GrumbleMeterManager.h"
#include "level/flow/GameManager.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/presentation/blur/BlurMaker.h"
#include "level/presentation/camera/CameraController.h"
#include "level/presentation/camera/CameraShake.h"
#include "level/presentation/cheers/BlockDestructionCalloutEffect.h"
#include "level/presentation/postprocess/PostProcessingStack.h"
#include "level/presentation/scenery/parallax/LevelParallax.h"
#include "support/LevelTest.h"
#include "ui/popups/PopupHost.h"

#include <set>

namespace {

class LevelPresentationTest : public LevelTest {
protected:
    static Ref<Camera> View() { return Scenes::FindComponent<CameraController>()->CurrentCamera(); }
    static Vector2 PositionOf(const std::string& name) { return Scenes::Find(name)->GetTransform()->Position2D(); }
    static bool Shows(const std::string& name) { return Scenes::Find(name).IsAlive(); }

    void BreakAllBlocks() {
        FirstHit();
        for (const Ref<BlockComponent>& block : All<BlockComponent>()) {
            Break(block);
        }
    }
};

TEST_F(LevelPresentationTest, TheWholeAreaShowsAtEveryAspect) {
    for (const Vector2Int size : {Vector2Int(1280, 720), Vector2Int(960, 720), Vector2Int(900, 720)}) {
        SCOPED_TRACE(size.x);
        Screen::SetSize(size);
        Open("one-move");
        Picture("aspect-" + std::to_string(size.x));
        const Rect view = View()->View();
        EXPECT_LE(view.x, InWorld({0.1f, 0}).x);
        EXPECT_GE(view.XMax(), InWorld({28.2f, 0}).x);
        EXPECT_GE(view.height, 15.9f);
        EXPECT_EQ(View()->Viewport().height < 0.99f, size.x == 900);
        EXPECT_NEAR(PositionOf("LeftEdge").x, view.x, 0.05f);
        EXPECT_NEAR(PositionOf("RightEdge").x, view.XMax(), 0.05f);
        EXPECT_LT(PositionOf("BottomEdge").y, view.y);
        EXPECT_GT(PositionOf("BottomEdge").y, view.y - 5);
    }
}

TEST_F(LevelPresentationTest, LayersSlideAtTheirOwnSpeedsInARoll) {
    Open("two-stops");
    const auto layers = All<LevelParallaxElement>();
    std::vector<float> before;
    for (const auto& layer : layers) {
        before.push_back(layer->GetTransform()->Position().x);
    }
    while (Game().GameState() == GameState::PlayerTurn && Game().NextCheckpoint()) {
        ShootAt(PlaceOf(At(20, 0.5f)));
        FinishTurn();
    }
    Picture("rolled");
    std::set<long> distances;
    for (size_t index = 0; index < layers.size(); ++index) {
        if (layers[index]) distances.insert(std::lround(layers[index]->GetTransform()->Position().x - before[index]));
    }
    EXPECT_GE(distances.size(), 5u);
}

TEST_F(LevelPresentationTest, ALevelIsPlayedInTheFirstBiomeWhenItsOwnCannotBeHad) {
    Run("to-map");
    Run("allow-error Biome");
    Run("allow-error Bundle");
    Run("server down");
    for (const char* biome : {"Beach01", "Nowhere01"}) {
        Open(std::string("one-move ") + biome);
        Run("expect-shown RuinsFar");
        EXPECT_EQ(Game().GameState(), GameState::PlayerTurn);
    }
}

TEST_F(LevelPresentationTest, LikeBlocksShareTheirDebrisAndRaiseThePitch) {
    Open("woodpile");
    BreakAllBlocks();
    RunFrames(3);
    EXPECT_EQ(Mixer::Parameter("pitch_destruction"), 10);

    std::vector<Ref<ParticleSystem>> shared = All<ParticleSystem>();
    const auto holderOf = [](const Ref<ParticleSystem>& system) {
        const Transform* parent = system->GetTransform()->Parent();
        return parent ? parent->Name() : "";
    };
    std::erase_if(shared, [&](const auto& system) {
        return !holderOf(system).ends_with("-container") || !system->ParticleCount();
    });
    ASSERT_FALSE(shared.empty());
    std::set<std::string> names;
    for (const Ref<ParticleSystem>& system : shared) {
        EXPECT_TRUE(names.insert(holderOf(system)).second);
    }
    const int early = shared[0]->ParticleCount();
    RunFrames(9);
    Picture("debris");
    EXPECT_GT(shared[0]->ParticleCount(), 2 * early);

    RunSeconds(1.7);
    EXPECT_EQ(Mixer::Parameter("pitch_destruction"), 10);
    RunSeconds(0.3);
    EXPECT_EQ(Mixer::Parameter("pitch_destruction"), 0);
}

TEST_F(LevelPresentationTest, AComboOfTenIsCalledOutAndChargesTheMeter) {
    Run("map-at 11");
    Open("woodpile");
    const auto meter = Container::Current().Resolve<GrumbleMeterManager>();
    const auto blocks = All<BlockComponent>();
    FirstHit();
    Run("set GrumbleMeterManager.grumbleMeterChargeDisabled false");
    std::vector<float> gains;
    for (const Ref<BlockComponent>& block : blocks) {
        const float points = meter->TotalGrumbleMeterPoints();
        Break(block);
        RunFrames(2);
        gains.push_back(meter->TotalGrumbleMeterPoints() - points);
    }
    Picture("combo");
    EXPECT_EQ(All<BlockDestructionCalloutEffect>().size(), 10u);
    EXPECT_GT(gains[9], gains[8] + 5);
    RunSeconds(0.7);
    Picture("combo-flight");
    RunSeconds(3);
    EXPECT_TRUE(All<BlockDestructionCalloutEffect>().empty());
}

TEST_F(LevelPresentationTest, AOneBirdClearIsFlawlessBeforeTheResult) {
    Run("map-at 11");
    Open("one-move");
    ShootAt({24, 0.5f});
    ASSERT_TRUE(RunUntil([] { return Shows("Flawless"); }));
    RunSeconds(0.5);
    Picture("flawless");
    EXPECT_FALSE(Shows("LevelCompletePopup"));
    Run("wait LevelCompletePopup");
    EXPECT_FALSE(Shows("Flawless"));
}

TEST_F(LevelPresentationTest, ABlastBendsThePictureAndShakesTheCameraBackToItsPlace) {
    Run("map-at 11");
    Open("woodpile");
    const auto shake = Scenes::FindComponent<CameraShake>();
    const Vector2 rest = View()->GetTransform()->Position2D();
    ShootAt({16, 1.5f});
    ASSERT_TRUE(RunUntil([shake] { return shake->IsShaking(); }));
    RunFrames(8);
    Picture("blast");
    EXPECT_EQ(Scenes::FindComponent<PostProcessingStack>()->FilteredEffects().size(), 1u);
    EXPECT_NE(View()->GetTransform()->Position2D(), rest);
    ASSERT_TRUE(RunUntil([shake] { return !shake->IsShaking(); }));
    EXPECT_EQ(View()->GetTransform()->Position2D(), rest);
}

TEST_F(LevelPresentationTest, EachBlurHandsOverAPictureOfTheLevel) {
    Open("one-move");
    const auto showsSkyAboveSoil = [](const RawImage& image) {
        const Bitmap picture = image.GetTexture()->ReadPixels();
        const Color high = picture.Sample(0.35f, 0.9f);
        const Color low = picture.Sample(0.5f, 0.1f);
        return high.b > high.r && low.r > low.b;
    };
    const Ref<RawImage> shade = PopupHost::Instance()->ShadeImage();
    for (const std::string effect : {"BlurEffect", "BlurEffectAsync"}) {
        shade->SetTexture(nullptr);
        Run("call " + effect + ".ApplyBlurWithUI");
        RunFrames(3);
        EXPECT_TRUE(showsSkyAboveSoil(*shade)) << effect;
    }

    const Ref<BlurMaker> maker = Instantiate(AssetLibrary::Load<SceneObject>("BlurMaker"))->GetComponent<BlurMaker>();
    maker->SetTarget(shade);
    maker->CreateTexture();
    RunFrames(2);
    EXPECT_FALSE(maker.IsAlive());
    EXPECT_TRUE(showsSkyAboveSoil(*shade));
}

} // namespace
