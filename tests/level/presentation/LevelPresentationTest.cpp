/*
 * Checks what a player sees, hears and feels in a level: framing, scenery, debris, callouts,
 * sounds, haptics, blur and screen effects. Tests steer the game with text commands and direct
 * calls, then read camera rectangles, mixer values, particles or the colours of a captured screen.
 * Assets are replaced, screen sizes set and the server cut off before the level opens, because the
 * level is built from them. Sounds and haptics are compared with a count or flag set up
 * beforehand, so the listener or the baseline has to come before the action.
 */
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/geometry/MathUtils.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/async/Wait.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/KeyValueStore.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Label.h"
#include "level/birds/anger/GrumbleMeterManager.h"
#include "level/flow/GameManager.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/components/AudioComponent.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/presentation/blur/BlurMaker.h"
#include "level/presentation/camera/CameraController.h"
#include "level/presentation/camera/CameraShake.h"
#include "level/presentation/cheers/BlockDestructionCalloutEffect.h"
#include "level/presentation/effects/AnimationHelpers.h"
#include "level/presentation/postprocess/PostProcessingStack.h"
#include "level/presentation/scenery/parallax/LevelParallax.h"
#include "services/settings/HapticManager.h"
#include "support/LevelTest.h"
#include "ui/popups/PopupHost.h"

#include <set>

namespace {

class LevelPresentationTest : public LevelTest {
protected:
    // Camera and objects are looked up anew on each call, so the helpers still hold after a test
    // has opened another level.
    static Ref<Camera> View() { return Scenes::FindComponent<CameraController>()->CurrentCamera(); }
    static Vector2 PositionOf(const std::string& name) { return Scenes::Find(name)->GetTransform()->Position2D(); }
    // Unlike PositionOf, which needs the object to exist, this may be asked about a name that is
    // not in the scene.
    static bool Shows(const std::string& name) { return Scenes::Find(name).IsAlive(); }

    void BreakAllBlocks() {
        FirstHit();
        // No frames are run between the breaks, so the whole heap goes at one moment and whatever
        // spreads the work over frames has to do so by itself.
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
        // The sizes have aspect ratios of about 1.78, 1.33 and 1.25. Comparing the two conditions
        // demands both that the narrowest gets a viewport shorter than the screen and that the
        // other two fill it.
        EXPECT_EQ(View()->Viewport().height < 0.99f, size.x == 900);
        EXPECT_NEAR(PositionOf("LeftEdge").x, view.x, 0.05f);
        EXPECT_NEAR(PositionOf("RightEdge").x, view.XMax(), 0.05f);
        // The bottom edge has to lie out of sight, yet less than 5 below the view.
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
        // A layer can disappear on the way, so dead ones are skipped while the index keeps the
        // others matched to their starting positions. Shifts are rounded to whole units: 3.2 and
        // 3.4 both count as 3, so tiny differences do not pass for different speeds.
        if (layers[index]) distances.insert(std::lround(layers[index]->GetTransform()->Position().x - before[index]));
    }
    EXPECT_GE(distances.size(), 5u);
}

TEST_F(LevelPresentationTest, ALevelIsPlayedInTheFirstBiomeWhenItsOwnCannotBeHad) {
    Run("to-map");
    // The errors that the failed loading will log are allowed beforehand, as they are expected
    // here.
    Run("allow-error Biome");
    Run("allow-error Bundle");
    Run("server down");
    // Beach01 can be shown while the server answers, as another test does. With the server down,
    // it and the second name must both end up showing RuinsFar.
    for (const char* biome : {"Beach01", "Nowhere01"}) {
        Open(std::string("one-move ") + biome);
        Run("expect-shown RuinsFar");
        EXPECT_EQ(Game().GameState(), GameState::PlayerTurn);
    }
}

TEST_F(LevelPresentationTest, ALevelIsPlayedWithoutSceneryWhenNoBiomeCanBeHad) {
    Run("to-map\nallow-error Biome");
    Json biomes = Json::Parse(*AssetStore::Current().Read("data", "BiomeManager"));
    // The table keeps a single entry, which gives the first biome the bundle of the beach. With
    // the server down that cannot be fetched either, so there is nothing left to fall back on.
    biomes["biomes"] = Json::Parse(R"([["AncientRuins01", "BeachBiome"]])");
    AssetLibrary::AddFile("BiomeManager.data.json", biomes.Dump());
    Run("allow-error Bundle\nserver down");
    Open("one-move");
    Picture("no-scenery");
    EXPECT_TRUE(All<LevelParallaxElement>().empty());
    // Playing the level through shows that missing scenery does not hold up the game itself.
    Run("autoplay");
}

TEST_F(LevelPresentationTest, EachBiomeShowsARiverInAPitAndItsBackdropMoves) {
    Run("map-at 35");
    std::set<int> soils;
    for (const std::string biome : {"AncientRuins01", "Beach01", "Snow01"}) {
        SCOPED_TRACE(biome);
        Open("ravine " + biome);
        Picture(biome);
        // The screen is captured once, when the lambda is made, so both colours come from the same
        // picture. A level place is turned into a fraction of the view before it is sampled.
        const auto colorAt = [&, picture = Graphics::CaptureScreen()](Vector2 place) {
            const Vector2 point = View()->WorldToViewport(InWorld(place));
            return picture.Sample(point.x, point.y);
        };
        const Color river = colorAt({12.7f, -2.7f});
        EXPECT_GT(river.b, river.r + 0.1f);
        // The red of the soil is kept in tenths, so 0.57 and 0.62 both become 6. Three entries in
        // the end mean that the biomes' soils differ visibly and not just by noise.
        soils.insert(Math::RoundToInt(colorAt({22, 1.2f}).r * 10));

        std::set<float> phases;
        for (const auto& idler : All<IdleAnimationRandomStartTime>()) {
            phases.insert(idler->GetComponent<Animator>()->NormalizedTime());
        }
        // Had all the idle animations started together, they would share one phase and the set
        // would hold a single value.
        EXPECT_GE(phases.size(), 3u);
    }
    EXPECT_EQ(soils.size(), 3u);
}

TEST_F(LevelPresentationTest, LikeBlocksShareTheirDebrisOneAFrameAndRaiseThePitch) {
    Open("woodpile");
    // The places are noted before the break, since afterwards there are no blocks left to ask.
    std::vector<Vector2> places;
    for (const Ref<BlockComponent>& block : All<BlockComponent>()) {
        places.push_back(block->GetTransform()->Position2D());
    }
    ASSERT_EQ(places.size(), 10u);
    BreakAllBlocks();
    ASSERT_TRUE(RunUntil([] { return Shows("WoodDebris"); }, 0.1));
    EXPECT_EQ(Mixer::Parameter("pitch_destruction"), 10);

    // Each frame's newborn chips lie around one of the places that have had none.
    const auto debris = Scenes::Find("WoodDebris")->GetComponent<ParticleSystem>();
    // The frame is run in the loop's last clause, so the first pass looks at the frame in which
    // the debris was found and each later pass at the next one.
    for (int frame = 0, before = 0; frame < 10; ++frame, RunFrames()) {
        // The exchange returns the previous count and stores the present one. If there were 12
        // chips before and there are 24 now, the span starts at index 12. This relies on new chips
        // being appended and on none dying during these ten frames.
        const auto newborn = std::span(debris->Particles()).subspan(std::exchange(before, debris->ParticleCount()));
        ASSERT_FALSE(newborn.empty()) << frame;
        const auto isAmongThem = [&](Vector2 place) {
            return Math::Distance(place, debris->GetTransform()->Position2D()) < 0.1f &&
                   std::ranges::all_of(newborn,
                                       [&](const Particle& chip) { return Math::Distance(chip.position, place) < 1; });
        };
        // A place is erased once it has had its chips, so exactly one must match in each frame,
        // and ten frames use up the ten places without a repeat.
        EXPECT_EQ(std::erase_if(places, isAmongThem), 1u) << frame;
    }
    Picture("debris");
    EXPECT_EQ(std::ranges::count(All<ParticleSystem>(), "WoodDebris", [](const auto& each) { return each->Name(); }),
              1);

    // The two waits bracket the reset of the pitch: it is still 10 after 1.75 seconds and back at
    // 0 after another 0.2.
    RunSeconds(1.75);
    EXPECT_EQ(Mixer::Parameter("pitch_destruction"), 10);
    RunSeconds(0.2);
    EXPECT_EQ(Mixer::Parameter("pitch_destruction"), 0);
}

// A block that goes in a timer, after the frame's updates, has its chips played by the next frame's update.
TEST_F(LevelPresentationTest, DebrisQueuedAfterTheUpdatesFliesFromTheNextFrame) {
    Open("woodpile");
    FirstHit();
    const Ref<BlockComponent> block = All<BlockComponent>().front();
    bool broken = false;
    const Subscription breaking = After(Owner::Run(), NextFrame(), [&] {
        Break(block);
        broken = true;
    });
    const auto chips = [] {
        const Ref<SceneObject> debris = Scenes::Find("WoodDebris");
        // Before the first debris the object may not exist at all, which counts as no chips.
        return debris ? debris->GetComponent<ParticleSystem>()->ParticleCount() : 0;
    };
    RunFrames();
    // This rules out the trivial reason for a count of zero, namely that the block has not been
    // broken yet.
    ASSERT_TRUE(broken);
    EXPECT_EQ(chips(), 0);
    RunFrames();
    EXPECT_GT(chips(), 0);
}

TEST_F(LevelPresentationTest, AComboOfTenIsCalledOutAndChargesTheMeter) {
    Run("map-at 11");
    Open("woodpile");
    const auto meter = Container::Current().Resolve<GrumbleMeterManager>();
    const auto blocks = All<BlockComponent>();
    FirstHit();
    // The meter is only allowed to charge from here on, so that the gains noted below belong to
    // the blocks.
    Run("set GrumbleMeterManager.grumbleMeterChargeDisabled false");
    std::vector<float> gains;
    for (const Ref<BlockComponent>& block : blocks) {
        const float points = meter->TotalGrumbleMeterPoints();
        Break(block);
        // Two frames after each break let the meter take in the points before the gain is worked
        // out, so each entry belongs to one block.
        RunFrames(2);
        gains.push_back(meter->TotalGrumbleMeterPoints() - points);
    }
    Picture("combo");
    std::multiset<std::string> callouts;
    for (const auto& callout : All<BlockDestructionCalloutEffect>()) {
        callouts.insert(callout->GetComponentInChildren<Label>()->Text());
    }
    // All ten callouts must still be there together, each once; a multiset would show a repeated
    // number that a set would hide. The tenth has a sprite in place of a number.
    EXPECT_EQ(callouts, std::multiset<std::string>({"1", "2", "3", "4", "5", "6", "7", "8", "9", "<sprite=2>"}));
    // The tenth block has to bring over 5 points more than the ninth, which sets the bonus for the
    // combo apart from ordinary differences.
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
    // The cheer and the result must not overlap: the popup is absent while the cheer shows, and
    // the cheer is gone once the popup has come.
    EXPECT_FALSE(Shows("LevelCompletePopup"));
    Run("wait LevelCompletePopup");
    EXPECT_FALSE(Shows("Flawless"));
}

TEST_F(LevelPresentationTest, EveryOneBirdClearIsFlawlessOnceEvenAcrossAPause) {
    Run("map-at 11");
    Open("two-stops");
    int cheers = 0;
    Lifetime listening;
    // The comparison adds 1 for a matching event and 0 for any other, so a cheer posted twice
    // would be noticed.
    Mixer::Posted().Add(listening, [&](const std::string& event) { cheers += event == "ui_game_feedback_flawless"; });
    for (const int expected : {1, 2}) {
        // The pause falls 0.2 seconds after the bird is let go, in the middle of the turn. It must
        // neither swallow the cheer nor cause a second one.
        Run("aim 60 0.5\nlet-go\nseconds 0.2\ntap Pause\nseconds 0.5\ntap Resume");
        for (const Ref<LevelGoalComponent>& goal : All<LevelGoalComponent>()) {
            // Only the goals in view belong to the present stop. Breaking those further on as well
            // would end the level in the first round.
            if (View()->View().Contains(goal->GetTransform()->Position2D())) Break(goal);
        }
        Run(expected == 1 ? "wait Flawless\nwait-turn\nwait-gone Flawless" : "wait LevelCompletePopup");
        EXPECT_EQ(cheers, expected);
    }
}

TEST_F(LevelPresentationTest, APlayerWhoNeverTouchedTheMuteHearsTheCloudsClose) {
    Run("to-map");
    // The test is about the default, so it is worthless if the setting has already been stored.
    ASSERT_FALSE(KeyValueStore::HasKey("MuteSFX"));
    bool heard = false;
    Lifetime listening;
    // The sound is posted while the level is being entered, so listening has to begin before the
    // play command. Once heard, the flag stays set whatever follows.
    Mixer::Posted().Add(listening, [&](const std::string& event) { heard |= event == "ui_gen_transition_level_in"; });
    Run("play\nwait-turn");
    EXPECT_TRUE(heard);
}

// A feature whose trigger is configured empty asks for a trigger all the same, which leaves the tune alone.
TEST_F(LevelPresentationTest, OnlyAStingerWithoutATriggerStopsTheTune) {
    Run("to-map\nseconds 1");
    ASSERT_EQ(Mixer::State("Track"), "theme");
    EventManager::Send(Event_PlayStinger("None", "", true, true, 0));
    EXPECT_EQ(Mixer::State("Track"), "theme");
    // The same state does change for this second event, which shows that the unchanged value above
    // was not just a state that never moves.
    EventManager::Send(Event_PlayStinger("None", {}, true, false, 0));
    EXPECT_EQ(Mixer::State("Track"), "stinger");
}

TEST_F(LevelPresentationTest, GoalsAreFeltUntilThePlayerSwitchesHapticsOffForGood) {
    const auto felt = [] { return DesktopDevice::Current().Asked().haptics.size(); };
    const auto breakGoalsInView = [this] {
        for (const Ref<LevelGoalComponent>& goal : All<LevelGoalComponent>()) {
            if (View()->View().Contains(goal->GetTransform()->Position2D())) Break(goal);
        }
    };
    Run("map-at 11");
    Open("two-stops");
    FirstHit();
    // The baseline is taken after the first hit, so that only what the goals cause is counted.
    size_t before = felt();
    breakGoalsInView();
    RunSeconds(1);
    EXPECT_GT(felt(), before);

    Run("wait-turn\ntap Pause\nseconds 0.5\ntap Haptics\ntap Resume");
    // The count is read again after the menu taps, so anything felt during them does not matter.
    before = felt();
    breakGoalsInView();
    Run("wait LevelCompletePopup");
    EXPECT_EQ(felt(), before);
    // The restart shows that the choice was stored and did not just live in the running game.
    Run("restart\nto-map");
    EXPECT_FALSE(Service<HapticManager>()->HapticsEnabled());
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
    // The positions are compared without a tolerance: a shake that left even a small remainder
    // would move the camera a little further with each blast.
    EXPECT_EQ(View()->GetTransform()->Position2D(), rest);

    // The development key tries the test shake, which also ends where it began.
    Run("wait-turn");
    // The resting place is measured again, as the new turn need not leave the camera where it was
    // before the shot.
    const Vector2 still = View()->GetTransform()->Position2D();
    Run("key K");
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_NE(View()->GetTransform()->Position2D(), still);
    ASSERT_TRUE(RunUntil([shake] { return !shake->IsShaking(); }));
    EXPECT_EQ(View()->GetTransform()->Position2D(), still);
}

// The mean colour, and the largest change from `other`, in a square of the picture around a point.
std::pair<Color, float> Patch(const Bitmap& picture, const Bitmap& other, Vector2 centre, float radius) {
    // Twelve samples a side include both borders. With a radius of 0.06 the spacing is 0.12 / 11,
    // so index 0 lies at -0.06 from the centre and index 11 at +0.06.
    constexpr int Steps = 12;
    Color sum(0, 0, 0, 0);
    float change = 0;
    for (int i = 0; i < Steps; ++i) {
        for (int j = 0; j < Steps; ++j) {
            const Vector2 point = centre + Vector2(i, j) * (2 * radius / (Steps - 1)) - Vector2(radius);
            const Color here = picture.Sample(point.x, point.y);
            const Color there = other.Sample(point.x, point.y);
            // Each of the 144 samples carries an equal share, so the sum is already the mean when
            // the loops end.
            sum = sum + here * (1.f / (Steps * Steps));
            // Only red and green are compared, so a change in blue alone would go unnoticed.
            change = std::max({change, std::abs(here.r - there.r), std::abs(here.g - there.g)});
        }
    }
    return {sum, change};
}

TEST_F(LevelPresentationTest, AScreenEffectBendsThePictureWhereItIsAndTheRightWayUp) {
    Open("one-move");
    RunSeconds(5);
    const auto stack = Scenes::FindComponent<PostProcessingStack>();
    // The name is read from the effect's template, so the test does not have to repeat it.
    const std::string blast =
        AssetLibrary::Load<SceneObject>("BlastEffect")->GetComponent<PostProcessingEffect>()->EffectName();
    const Bitmap before = Graphics::CaptureScreen();
    // Elsewhere is the ground, where nothing drifts by.
    const Vector2 sky{0.2f, 0.64f}, mirrored{0.2f, 0.36f}, elsewhere{0.75f, 0.1f};

    // The effect takes its place in a range from -1 to 1, while pictures are sampled from 0 to 1:
    // (0.2, 0.64) becomes (-0.6, 0.28).
    stack->AddEffect(blast, sky * 2.f - 1.f);
    RunFrames(6);
    Picture("bend");
    const Bitmap during = Graphics::CaptureScreen();
    const float bending = Patch(during, before, sky, 0.06f).second;
    EXPECT_GT(bending, 0.05f);
    EXPECT_LT(Patch(during, before, elsewhere, 0.06f).second, 0.05f);
    // Upside down, it would show the hills below in the sky.
    const Color middle = Patch(during, during, sky, 0.01f).first;
    // For a mean colour alone, the same picture is passed twice and the change, which is then
    // zero, is ignored.
    const Color unbent = Patch(before, before, sky, 0.01f).first;
    EXPECT_LT(ColorExtensions::Distance(middle, unbent),
              ColorExtensions::Distance(middle, Patch(before, before, mirrored, 0.01f).first) - 0.1f);
}

// How much neighbouring pixels differ, at the most, down through the turf.
float Sharpness(const Bitmap& picture) {
    // In a picture 720 pixels high a step is about two pixels. A crisp edge shows up as one large
    // jump in green, whereas blur spreads it over many steps, each of them small.
    constexpr float Step = 0.003f;
    float sharpest = 0;
    for (float y = 0.15f; y < 0.23f; y += Step) {
        sharpest = std::max(sharpest, std::abs(picture.Sample(0.86f, y).g - picture.Sample(0.86f, y + Step).g));
    }
    return sharpest;
}

TEST_F(LevelPresentationTest, TheLevelIsBlurredBehindThePauseMenuAndBehindPopups) {
    const auto expectBlurredLevel = [this](const std::string& where) {
        Picture("blur-" + where);
        const Bitmap picture = Graphics::CaptureScreen();
        EXPECT_LT(Sharpness(picture), 0.04f) << where;
        // A plain cover would pass for blurred too, so the upper part of the picture must still be
        // clearly greener in value than the lower, as it is in the level.
        EXPECT_GT(picture.Sample(0.15f, 0.65f).g, picture.Sample(0.2f, 0.05f).g + 0.15f) << where;
    };
    Run("map-at 11");
    Open("hopeless");
    // If the level were not sharp to begin with, the low values below would prove nothing.
    ASSERT_GT(Sharpness(Graphics::CaptureScreen()), 0.08f);

    // The second round makes sure that the blur works again after a resume and not just the first
    // time.
    for (int time = 0; time < 2; ++time) {
        Run("tap Pause\nseconds 0.5");
        expectBlurredLevel("pause");
        EXPECT_TRUE(All<BlurMaker>().empty());
        // A level x is divided by 28.3 to give a fraction of the width, so 26 lands at about 0.92
        // and 24 at 0.85. The pig's place must stay redder than the spot beside it, so its colour
        // survives the blur.
        const Color pig = Graphics::CaptureScreen().Sample(26 / 28.3f, 0.25f);
        EXPECT_GT(pig.r, Graphics::CaptureScreen().Sample(24 / 28.3f, 0.25f).r + 0.04f);
        Run("tap Resume\nseconds 0.5");
    }
    Run("aim 45 0.4\nlet-go\nwait OutOfMovesPopup\nseconds 1");
    expectBlurredLevel("popup");
    Run("tap 640 686\nseconds 1");
    Picture("blur-peek");
    // After the tap the level is sharp again, judged by the same limit as at the start.
    EXPECT_GT(Sharpness(Graphics::CaptureScreen()), 0.08f);
}

TEST_F(LevelPresentationTest, TheSplashIsBlurredBehindItsPopups) {
    Run("to-map\nserver ban\nrestart\nwait Splash");
    Graphics::CaptureScreen();
    ASSERT_TRUE(RunUntil(PopupHost::AnyPopupVisible));
    RunSeconds(1);
    Picture("blur-splash");
    // Here the texture on the shade is checked instead of the pixels, since the sharpness measure
    // is made for a level's turf.
    EXPECT_TRUE(PopupHost::Instance()->ShadeImage()->GetTexture());
}

TEST_F(LevelPresentationTest, HeapsOfScreenEffectsAreThinnedOutAndAFullScreenOneCoversThem) {
    // This shader turns each colour into its opposite, so a covered pixel can be predicted exactly
    // from the uncovered one.
    AssetStore::Current().Add(
        "glsl", "invert", "vec4 Shade() { return vec4(1.0 - MainTexture(gl_FragCoord.xy / _ViewPixels).rgb, 1.0); }");
    AssetStore::Current().Add("material", "Invert", R"({"shader": "invert"})");
    AssetLibrary::AddFile("Negative.template.json",
                          R"({"PostProcessingEffectFullScreen": {"effectName": "Negative", "material": "Invert"}})");
    // The camera's own template is extended by inserting the new effect before an existing key, so
    // its other settings stay as they are. This must be done before the level opens and creates
    // the camera.
    AssetLibrary::AddFile(
        "LevelCamera.template.json",
        Strings::Replace(*AssetStore::Current().Read("template", "LevelCamera"), R"("copyEffectTemplate")",
                         R"("fullScreenEffectTemplates": ["@Negative"], "copyEffectTemplate")"));
    Open("one-move");
    const auto stack = Scenes::FindComponent<PostProcessingStack>();
    const std::string blast =
        AssetLibrary::Load<SceneObject>("BlastEffect")->GetComponent<PostProcessingEffect>()->EffectName();
    const Color sky = Graphics::CaptureScreen().Sample(0.3f, 0.95f);

    // The twin is dropped, and so is the smallest, which would lie over three others.
    for (const float size : {1.f, 1.f, 0.8f, 0.6f, 0.4f}) {
        stack->AddEffect(blast, {0.3f, -0.3f}, size);
    }
    // Sizes 1, 0.8 and 0.6 are left of the five.
    EXPECT_EQ(stack->FilteredEffects().size(), 3u);
    stack->SetFullScreenEffect("Negative", 1);
    RunFrames(3);
    // A sky with a green of 0.7 has to come out as 0.3. The tolerance leaves no room for the
    // blasts to show through.
    EXPECT_NEAR(Graphics::CaptureScreen().Sample(0.3f, 0.95f).g, 1 - sky.g, 0.03f);
    RunSeconds(1.1);
    // Once the effects have run out, the layer must switch itself off.
    EXPECT_FALSE(Scenes::FindComponent<PostProcessingLayer>()->IsEnabled());
}

// Damage is kept for the destroy sound of a block or of an object with a sound of its own, and for nothing else.
TEST_F(LevelPresentationTest, OnlyAnObjectWithADestroySoundKeepsItsLastDamage) {
    Open("one-move");
    // Each case pairs an object template with the value expected after damage of 20. Where damage
    // is kept, it reads 1 and not 20.
    const std::pair<const char*, float> cases[] = {
        {R"({"AudioComponent": {}})", 0},
        {R"({"AudioComponent": {"destroySoundTrigger": "cha_pig_destroy"}})", 1},
        {R"({"MaterialComponent": "Wood", "AudioComponent": {}})", 1},
    };
    int made = 0;
    for (const auto& [objectTemplate, kept] : cases) {
        SCOPED_TRACE(objectTemplate);
        // Every case gets a name of its own, so that loading cannot return the template of the
        // case before.
        const std::string name = "Sounding" + std::to_string(++made);
        AssetLibrary::AddFile(name + ".template.json", objectTemplate);
        const Ref<AudioComponent> audio = Container::Current()
                                              .Instantiate(AssetLibrary::Load<SceneObject>(name).Get())
                                              ->GetComponent<AudioComponent>();
        audio->Initialize();
        audio->OnDamageReceived(20);
        EXPECT_EQ(audio->LastDamageValue(), kept);
    }
}

} // namespace
