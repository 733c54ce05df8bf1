/*
 * Times the waits a player sits through, against upper limits in unscaled seconds. SecondsOf takes
 * the clock around one driver script, so a limit covers only the wait left over from the step
 * before it, and nothing may be run between that step and the measurement.
 */
#include "level/objects/pigs/PigComponent.h"
#include "support/LevelTest.h"

#include "engine/scene/Time.h"
#include "engine/ui/text/Label.h"
#include "programs/slingcart-drive/Finger.h"

namespace {

// How long the player waits. Each limit is the wait as tuned, and a little more.
class PaceTest : public LevelTest {
protected:
    // By the clock on the wall, whatever the time scale.
    double SecondsOf(const std::string& script) {
        const double start = Time::UnscaledNow();
        Run(script);
        return Time::UnscaledNow() - start;
    }
};

TEST_F(PaceTest, ARollAndAWinKeepNobodyWaiting) {
    Run("map-at 7");
    Open("two-stops");
    Break(At<PigComponent>(16, 0.5));
    EXPECT_LT(SecondsOf("wait-until GameManager.gameState RollToNextCheckpoint"), 2);
    // Counted from the moment the roll began, so break to next turn may take up to 2 + 2.8 = 4.8
    // seconds.
    EXPECT_LT(SecondsOf("wait-until GameManager.gameState PlayerTurn"), 2.8);
    Break(At<PigComponent>(16, 0.5));
    EXPECT_LT(SecondsOf("wait LevelCompletePopup"), 2);

    const Ref<Label> hint = Finger::FindShown("TapText").at(0)->GetComponent<Label>();
    const std::string whileCounting = hint->Text();
    EXPECT_TRUE(RunUntil([&] { return hint->Text() != whileCounting; }, 5));
}

TEST_F(PaceTest, AMissSoonBringsTheNextBirdOrTheOffer) {
    Run("map-at 7");
    Open("open-field");
    // The flight's start is awaited outside the measurement, so the clock starts at BirdAttack.
    Run("aim 30 1\nlet-go\nwait-until GameManager.gameState BirdAttack");
    EXPECT_LT(SecondsOf("wait-until GameManager.gameState PlayerTurn"), 3.6);
    Open("out-of-reach");
    Run("aim 45 1\nlet-go");
    EXPECT_LT(SecondsOf("wait OutOfMovesPopup"), 9);
}

} // namespace
