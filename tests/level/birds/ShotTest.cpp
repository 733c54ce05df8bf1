/*
 * Plays shots against loaded levels, through script commands given to Run or through raw pointer
 * calls on the sling's input, and checks the aim line, the move counter, the order of birds and
 * the band's sound. The helpers ask the sling afresh, so a test that follows one bird takes its
 * reference before letting go. The two tests at the end need no level and check the aiming maths
 * directly.
 */
#include <algorithm>
#include <vector>

#include "core/util/scene/MiscUtils.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Waveform.h"
#include "engine/base/Math.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/lines/LineRenderer.h"
#include "level/birds/Bird.h"
#include "level/birds/flight/TrajectoryUtils.h"
#include "level/birds/input/AimShape.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/BirdType.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "support/LevelTest.h"

namespace {

class ShotTest : public LevelTest {
protected:
    Ref<Bird> Loaded() const { return Game().Sling()->CurrentBird(); }
    // Refers to the renderer's own points, so a test that compares against them after the release
    // takes a copy first.
    const std::vector<Vector2>& Line() const { return Game().Sling()->AimHelperLineRenderer()->Points(); }
};

TEST_F(ShotTest, TheBirdFollowsTheLineIntoAThinPost) {
    Open("sling");
    const Ref<Bird> bird = Loaded();
    Run("aim 12 1");
    Picture("sling-aim");
    EXPECT_GT(Game().Sling()->RubberbandFront()->LocalScale().x, 2);
    const std::vector<Vector2> line = Line();
    EXPECT_NEAR(line.back().x, InWorld({21, 0}).x, 0.6f);

    Run("let-go");
    float farthestOff = 0;
    ASSERT_TRUE(RunUntil([&] {
        const auto distance = [&bird](Vector2 point) { return Math::Distance(point, bird->Position()); };
        // Takes the line point nearest to the bird at this moment and keeps the worst such
        // distance of the flight. Distances are to points, not to the segments between them, so
        // the limit has to allow for their spacing.
        farthestOff = std::max(farthestOff, distance(std::ranges::min(line, {}, distance)));
        return bird->HasCollided();
    }));
    EXPECT_LT(farthestOff, 0.9f);
    EXPECT_NEAR(PlaceOf(bird).x, 21.25f, 0.5f);
}

TEST_F(ShotTest, OnlyARealShotCostsAMoveAndTheBirdsComeInTheirOrder) {
    Open("sling");
    // The loop below matches the first five letters to their types in order, and the weak pull
    // before it must not use one up.
    Run("set Checkpoint.predefinedBirds FUGTKL?U");
    const int moves = Game().MovesLeft();
    Run("shoot 20 0.2");
    EXPECT_EQ(Game().MovesLeft(), moves);

    for (const BirdType type : {BirdType::Flick, BirdType::Tumbo, BirdType::Quist, BirdType::Tansy, BirdType::Cobb}) {
        ASSERT_EQ(Loaded()->birdType, type);
        Run("shoot 40 1");
    }
    EXPECT_EQ(Game().MovesLeft(), moves - 5);

    // The next two letters name no bird that there is.
    Run("shoot 40 1");
    Run("shoot 40 1");
    // Seven full shots have used seven letters, so the eighth, U, is loaded, and the loop has
    // already matched U with Tumbo.
    EXPECT_EQ(Loaded()->birdType, BirdType::Tumbo);
}

TEST_F(ShotTest, TheBackWallReturnsTheLineAndTheBird) {
    Open("open-field");
    const Ref<Bird> bird = Loaded();
    Run("aim 30 1");
    Picture("back-wall");
    const std::vector<Vector2> back = Game().Sling()->BackwardAimHelperLineRenderer()->Points();
    ASSERT_GT(back.size(), 2u);
    EXPECT_LT(back.back().x, back.front().x - 2);

    Run("let-go");
    ASSERT_TRUE(RunUntil([&bird] { return bird->HasCollided(); }));
    EXPECT_FALSE(bird->IsFlyingRight());
    EXPECT_LT(Math::Distance(bird->Position(), back.back()), 1.2f);
}

TEST_F(ShotTest, APressThatNeverMovesShootsNothing) {
    Open("sling");
    // A full shot first, so that there is an old drag end which the motionless press could wrongly
    // reuse.
    Run("shoot 40 1");
    const int moves = Game().MovesLeft();
    IInputTypeImplementation& input = *Game().Sling()->InputImplementation();
    input.OnPointerDown({600, 400});
    input.OnStartDrag({600, 400});
    input.OnEndDrag({600, 400});
    EXPECT_EQ(Game().MovesLeft(), moves) << "it went from where the last drag ended";
}

TEST_F(ShotTest, ASlipFromThePouchItselfShootsNothing) {
    Open("sling");
    const Ref<Bird> bird = Loaded();
    const int moves = Game().MovesLeft();
    IInputTypeImplementation& input = *Game().Sling()->InputImplementation();
    // Scales the configured offset by the camera's factor, so that it can be added to the pointer
    // positions below.
    const float slack = Container::Current().Resolve<GameDatabase>()->Config().AimDragStartOffset *
                        MiscUtils::GetInputNormalizationFactor(*Camera::Main());
    input.OnPointerDown({600, 400});
    input.OnStartDrag({600, 400});
    // The last place where the finger is steady is the one that pulls nothing. The jerk after it counts as a slip.
    RunSeconds(0.2);
    input.OnDrag({600 + slack, 400});
    RunFrames();
    input.OnDrag({600 + slack, 401});
    RunFrames();
    input.OnDrag({300, 400});
    // The band is stretched when the finger lifts, so the unspent move cannot be put down to a
    // short pull.
    ASSERT_GT(Game().Sling()->RubberbandFront()->LocalScale().x, 2);
    input.OnEndDrag({300, 400});
    RunSeconds(0.5);
    EXPECT_EQ(Game().MovesLeft(), moves);
    EXPECT_FALSE(bird->IsFlying());

    Run("shoot 40 1");
    EXPECT_EQ(Game().MovesLeft(), moves - 1);
}

TEST_F(ShotTest, TheSlingIsFilledThoughThereIsNoBirdToDraw) {
    Open("sling");
    // No level file gets this past the loader.
    for (const BirdTemplateConfig& entry : Game().CurrentCheckpoint()->BirdTemplates()) {
        // With all weights at zero the random draw has nothing to pick, which the assertion on
        // GetRandomBird confirms before any shot.
        const_cast<BirdTemplateConfig&>(entry).weight = 0;
    }
    Run("set Checkpoint.predefinedBirds K");
    ASSERT_FALSE(Game().CurrentCheckpoint()->GetRandomBird(BlockColor::None));
    const int moves = Game().MovesLeft();
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(Loaded());
        Run("shoot 40 1");
    }
    EXPECT_EQ(Game().MovesLeft(), moves - 3);
}

TEST_F(ShotTest, TheBandCreaksForAsLongAsItIsHeldAndNoLonger) {
    Open("sling");
    // Music and ambience would add to the recorded peak and hide whether the band itself is
    // silent.
    Mixer::SetState("MuteMusic", "muted");
    Mixer::SetState("MuteAmbience", "muted");
    const auto peak = [this](double seconds) {
        Mixer::StartRecording();
        RunSeconds(seconds);
        return Mixer::StopRecording().Peak();
    };
    IInputTypeImplementation& input = *Game().Sling()->InputImplementation();
    input.OnPointerDown({600, 400});
    input.OnStartDrag({600, 400});
    RunFrames();
    input.OnDrag({300, 420});
    // Waits well into the pull before measuring, so a sound made just at its start would not pass.
    RunSeconds(2.5);
    EXPECT_GT(peak(0.5), 0.01f) << "a long pull went quiet";
    input.OnPointerUp({300, 420});
    input.OnEndDrag({300, 420});
    EXPECT_EQ(std::ranges::count(Mixer::PlayingEvents(), "game_sling_pull_loop"), 0);

    // A tap posts no stop.
    Run("wait-turn");
    RunSeconds(1);
    input.OnPointerDown({600, 400});
    RunSeconds(0.5);
    input.OnPointerUp({600, 400});
    RunSeconds(0.5);
    EXPECT_LT(peak(0.5), 0.01f) << "after a tap";
}

TEST(AimShapeTest, AShortSteepPullKeepsItsAngleInAFlatBox) {
    CoreLevelConfig config;
    config.AimBoxSizeX = 0.2f;
    config.AimBoxSizeY = 0.1f;
    // At 72 degrees a pull of 0.02 rises 0.019 and one of 0.19 rises 0.18, past AimBoxSizeY, yet
    // both must come out at 56 degrees.
    for (const float length : {0.02f, 0.09f, 0.14f, 0.19f}) {
        EXPECT_NEAR(Math::AngleOf(AimShape::Clamp(Math::Direction(72) * length, 1, config, Curve::Constant(1))), 56,
                    0.01f)
            << length;
    }
}

TEST(TrajectoryUtilsTest, FindsBothArcsOrNone) {
    TrajectoryResultData low;
    TrajectoryResultData high;
    // With speed and gravity both 10 the range is 10 * sin(2 * angle). A range of 5 needs a sine
    // of 0.5, which gives 15 and 75 degrees.
    ASSERT_EQ(TrajectoryUtils::CalculateTrajectory({0, 0}, 10, {5, 0}, 10, low, high), 2);
    EXPECT_NEAR(low.Angle * Math::RadToDeg, 15, 0.01f);
    EXPECT_NEAR(high.Angle * Math::RadToDeg, 75, 0.01f);
    // The longest reach at this speed is 10, at 45 degrees, so a target at 11 has no arc.
    EXPECT_EQ(TrajectoryUtils::CalculateTrajectory({0, 0}, 10, {11, 0}, 10, low, high), 0);
}

} // namespace
