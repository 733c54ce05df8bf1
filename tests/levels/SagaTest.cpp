/*
 * Checks the saga's levels both as text and in play. As text, the files taken together must use
 * each word in a fixed list. In play, each file becomes one parameter of the fixture, which seeds
 * the driver, turns off outside help, puts the map at the level's number and opens its file. Three
 * tests then leave the level alone, let autoplay win it, and waste shots on the ground. The folder
 * is listed afresh wherever the levels are needed, so a new level file is tested without a change
 * here.
 */
#include "config/parameters/MetaGameParameters.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "level/birds/Bird.h"
#include "level/birds/sling/Sling.h"
#include "level/characters/firefly/FireflyComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/pigs/ParachuteComponent.h"
#include "level/presentation/camera/CameraArea.h"
#include "programs/slingcart-drive/play/Shooter.h"
#include "support/LevelTest.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {

constexpr const char* SagaFolder = "assets/levels/saga";

struct SagaLevel {
    int number;
    std::string path;

    // GoogleTest finds this through the argument's type, so a failure names the level by its
    // file's stem instead of dumping its bytes.
    friend void PrintTo(const SagaLevel& level, std::ostream* out) { *out << Files::StemOf(level.path); }
};

std::vector<SagaLevel> SagaLevels() {
    std::vector<std::string> paths = Files::ListRecursively(SagaFolder);
    // The order is that of text, not of numbers: "10.level" sorts before "9.level".
    std::ranges::sort(paths);
    std::vector<SagaLevel> levels;
    for (const std::string& path : paths) {
        // The suffix is tested first because stoi throws on a stem that does not begin with a
        // number. The listed paths are relative to the folder, hence the Join.
        if (path.ends_with(".level")) levels.push_back({std::stoi(Files::StemOf(path)), Files::Join(SagaFolder, path)});
    }
    return levels;
}

// A level names the seed with which autoplay wins it in a line "# seed N", unless that is 1.
std::uint64_t RecordedSeed(const SagaLevel& level) {
    constexpr std::string_view Mark = "# seed ";
    const std::string source = Files::Read(level.path);
    const size_t at = source.find(Mark);
    // The first mark counts, and stoull stops at the first character that is no digit, so the rest
    // of the file may stay in the substring: "# seed 42" and whatever follows it gives 42.
    return at == std::string::npos ? 1 : std::stoull(source.substr(at + Mark.size()));
}

// Every piece, mark, keyword and argument, without the comments.
void CollectWords(const SagaLevel& level, std::set<std::string>& words) {
    for (std::string line : Strings::Split(Files::Read(level.path), "\n")) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        // Anything but letters and digits separates words, so "plank1,roof" gives two. The
        // parameter is unsigned because isalnum is undefined for negative values. Case is kept,
        // and the list below must match it.
        std::ranges::replace_if(
            line, [](unsigned char letter) { return !std::isalnum(letter); }, ' ');
        for (const std::string& word : Strings::SplitNonEmpty(line, " ")) {
            words.insert(word);
        }
    }
}

TEST(SagaContentTest, TheLevelsUseAllThatTheGameHas) {
    std::set<std::string> words;
    for (const SagaLevel& level : SagaLevels()) {
        CollectWords(level, words);
    }
    // Neighbouring literals without a comma are joined, so the space at the end of "ball " keeps
    // it apart from "wheel".
    for (const char* kinds : {
             "VeryEasy Easy Average Tough Hard Extreme tag token",
             "wood glass stone jelly steel any fixed floating sticky hinge",
             "pebble cube slab plank1 plank2 plank3 plank4 plank6 roof gable spire dome eave arch wedge ramp ball "
             "wheel",
             "BigBlock Cloud storey sty tnt MaterialBox FloatyBox StickySpreaderBox MysteryBox Coin CoinTrap ExtraMove",
             "chick cage balloon IceHatchling FireflyCage FireflyMother Mask",
             "pig spotted ginger helmet JellyPig ParachutePig BubbleGumPig MagicianPig SummonerPig",
             "Rope Chain locked Key Joint WarningSign SawWheel RailPlatform RailHook EscortArea LightSource Reflector "
             "Smoke "
             "Vine",
             "BuilderBox SapperBox BalloonBox CagedBalloon Frog Duplicator",
             "ground island rock phantom bouncy",
         }) {
        for (const std::string& kind : Strings::Split(kinds, " ")) {
            // An EXPECT lets one run name all the words that are missing.
            EXPECT_TRUE(words.contains(kind)) << "No level has " << kind;
        }
    }
    EXPECT_FALSE(words.contains("escorted")) << "An escort is no goal that a level can count";
}

// Each level is played as by a player who has just reached it, with no brew, sunflower or win streak to help.
class SagaTest : public LevelTest, public testing::WithParamInterface<SagaLevel> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so the seed reaches the base
    // ahead of SetUp.
    SagaTest() : LevelTest(RecordedSeed(GetParam())) {}

    void SetUp() override {
        Run("server config GameParameterData.brewerConfig.enabled false");
        Run("server config GameParameterData.sunflowerConfig.enabled false");
        Run("server live-events off");
        Run("server config GameParameterData.WinStreakConfig.WinStreakEnabled false");
        // The same number is later compared with the unlock thresholds, so the place on the map
        // and the expected birds agree.
        Run(Format("map-at {0}", GetParam().number));
        Run("open-level " + GetParam().path);
    }

    // At 16:9; a narrower screen sees as far to the right, and more above.
    void ExpectAllIsInView(const Checkpoint& checkpoint) {
        constexpr float RightMargin = 0.7f;
        constexpr float HudShare = 0.15f;
        const CameraArea& view = *checkpoint.CameraArea();
        const float right = view.RightTopWorldPos().x - RightMargin;
        // With a view 10 high whose top is at y = 6, pieces must stay below 6 - 0.15 * 10 = 4.5.
        // The left and lower edges are not checked.
        const float top = view.RightTopWorldPos().y - HudShare * view.Size().y;
        for (const Ref<LevelObject>& object : checkpoint.LevelObjects()) {
            // References can be null here; those are skipped, as are objects without a collider or
            // physics.
            const auto collision = object ? object->GetLevelComponent<CollisionComponent>() : nullptr;
            if (!collision || !collision->Collider2D() || !object->HasLevelComponent<PhysicsComponent>()) continue;
            const Rect bounds = collision->Collider2D()->Bounds();
            EXPECT_TRUE(bounds.XMax() < right && bounds.YMax() < top)
                << object->Name() << " at x = " << PlaceOf(object).x << " of checkpoint " << checkpoint.Index();
        }
    }

    // The unlocks are listed in the order of the birds' letters, by the number of levels that must be won.
    void ExpectOnlyUnlockedBirds(const Checkpoint& checkpoint) {
        // Letters, Birds and the unlocks are parallel lists joined by index, so a new bird needs
        // its entry at the same place in all three.
        constexpr std::string_view Letters = "KFUTG";
        constexpr std::array Birds{BirdType::Cobb, BirdType::Flick, BirdType::Tumbo, BirdType::Tansy, BirdType::Quist};
        const std::vector<int>& unlocks = Service<MetaGameParameters>()->Data().UnlockBirdsLevelNumber;
        for (size_t index = 0; index < Birds.size(); ++index) {
            // The comparison is strict: a bird with threshold 5 is first expected in level 6.
            const bool isUnlocked = GetParam().number > unlocks[index];
            EXPECT_EQ(checkpoint.GetBirdWithType(Birds[index]) != nullptr, isUnlocked) << EnumName(Birds[index]);
            // An unlocked bird need not be among the predefined ones, but a locked one must not
            // be.
            EXPECT_TRUE(isUnlocked || !Strings::Contains(checkpoint.PredefinedBirds(), Letters.substr(index, 1)));
        }
    }

    void ExpectNothingHasFallen(const Checkpoint& checkpoint) {
        constexpr float Sag = 0.3f;
        for (const Ref<LevelObject>& object : checkpoint.LevelObjects()) {
            const bool wasPlaced = object && !object->Data().templateGuid.empty() && !object->Data().HasParent();
            // Pieces with a parachute or a firefly are left out, so that their own motion does not
            // count as a fall.
            const bool isHeld = wasPlaced && object->HasLevelComponent<PhysicsComponent>() &&
                                !object->HasLevelComponent<ParachuteComponent>() &&
                                !object->HasLevelComponent<FireflyComponent>();
            if (isHeld) {
                // Only a drop counts: a piece placed at y = 2 may settle to 1.75 but not to 1.65.
                EXPECT_GT(PlaceOf(object).y, object->Data().position.y - Sag)
                    << object->Name() << " at x = " << object->Data().position.x << " of checkpoint "
                    << checkpoint.Index();
            }
        }
    }
};

TEST_P(SagaTest, StandsStill) {
    // Each round checks one checkpoint after ten seconds without a shot, and the last one ends the
    // loop.
    while (true) {
        const Ref<Checkpoint> checkpoint = Game().CurrentCheckpoint();
        RunSeconds(10);
        Picture(Format("saga-{0:D2}-{1}", GetParam().number, checkpoint->Index()));
        ExpectNothingHasFallen(*checkpoint);
        ExpectAllIsInView(*checkpoint);
        ExpectOnlyUnlockedBirds(*checkpoint);
        // With no goals the loop below would check nothing and pass.
        ASSERT_FALSE(checkpoint->InitialGoals().empty());
        for (const auto& [goal, count] : checkpoint->InitialGoals()) {
            // A lower count would mean that the level had met part of a goal by itself.
            EXPECT_GE(checkpoint->GetGoalCount(goal), count) << "in checkpoint " << checkpoint->Index();
        }
        if (!Game().NextCheckpoint()) break;
        Run("next-checkpoint");
    }
}

TEST_P(SagaTest, AutoplayWins) {
    // This holds for the recorded seed only; a changed level may need another in its "# seed"
    // line.
    EXPECT_EQ(Run("autoplay"), "won");
}

// A bird shot straight into the ground before the cart misses: no level is won by such shots alone. A tutorial's
// sling may refuse them, and then the level cannot be won that way either.
TEST_P(SagaTest, ShotsIntoTheGroundLose) {
    constexpr std::array Shots{std::pair(-30.f, 1.f), std::pair(-60.f, 0.6f), std::pair(-30.f, 0.4f)};
    constexpr int MostRefusals = 3;
    Shooter shooter(m_driver);
    // The loop ends when no further turn comes or after three refusals in a row, as a shot that is
    // taken sets the count back to 0.
    for (int shot = 0, refusals = 0; refusals < MostRefusals && shooter.AwaitTurn(); ++shot) {
        // The bird is fetched before the shot, since the sling may hold another one afterwards.
        const Ref<Bird> bird = Game().Sling()->CurrentBird();
        const auto [degrees, pull] = Shots[shot % Shots.size()];
        shooter.Shoot(shooter.AimFor(degrees, pull));
        refusals = bird && bird->Locked() ? refusals + 1 : 0;
    }
    EXPECT_FALSE(shooter.HasWon());
}

// The names must be unique, so two files with the same number cannot both be registered. Level 7
// becomes "Level07".
INSTANTIATE_TEST_SUITE_P(, SagaTest, testing::ValuesIn(SagaLevels()),
                         [](const auto& info) { return Format("Level{0:D2}", info.param.number); });

} // namespace
