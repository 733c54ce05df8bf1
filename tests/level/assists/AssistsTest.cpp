/*
 * Plays levels to see when a struggling player is helped with stronger hits on blocks, and checks
 * the tables behind that help. Two helpers are told apart: the safety net, which grows with failed
 * tries, and the loss optimizer, which looks at the checkpoint and the birds left. ImpactDamage
 * measures the effect on a block, while SafetyAddend and BlocksAreHelped read what has been
 * assigned. Fail ends on the map, from where a test can open the level again.
 */
#include "config/parameters/SafetyNetConfig.h"
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/rules/LevelDifficulty.h"
#include "core/util/rules/LevelType.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "level/assists/FineTuner.h"
#include "level/assists/ISafetyNetTryCount.h"
#include "level/assists/InstigatorDamageAddendSetter.h"
#include "level/assists/LossOptimizerManager.h"
#include "level/assists/SafetyNet.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreLevel.h"
#include "level/objects/damage/DamageComponent.h"
#include "support/LevelTest.h"

namespace {

class AssistsTest : public LevelTest {
protected:
    // What the block takes when it is tossed up, always at one speed, and lands.
    float ImpactDamage() {
        const auto block = At<DamageComponent>(25, 0.5f);
        const float before = block->Hitpoints();
        FirstHit();
        block->GetComponent<PhysicsBody>()->SetVelocity({0, 5});
        RunSeconds(2);
        return before - block->Hitpoints();
    }
    // One block stands for the rest, and an addend from either helper counts, so a test of one has
    // to switch the other off.
    bool BlocksAreHelped() const { return At<DamageComponent>(25, 0.5f)->HasInstigatorDamageAddends(); }
    void ClearCheckpoint() {
        ShootAt({12, 0.5f});
        Run("wait-turn");
        FinishTurn();
    }
    void Fail() {
        // Wastes the birds that are left; the popups appear only once no move remains.
        while (Game().MovesLeft() > 0)
            Run("shoot 88 1");
        Run("wait-tappable OutOfMovesPopup/Panel/Close\nback\nwait LevelFailPopup\ntap "
            "LevelFailPopup/Panel/Close\nwait PlayButton");
    }
    float SafetyAddend() { return Service<IInstigatorDamageAddendSetter>()->AssignedAddends().safetyNetAddend; }
};

TEST_F(AssistsTest, FailuresPastTheFirstCheckpointStrengthenBlocksUntilAWin) {
    // The table is read by the number of counted tries: 0 gives 0, 1 gives 0.2, and 2 would give 3
    // but is held to the cap of 0.5.
    Run("server config GameParameterData.safetyNet.m_easy [0,0.2,3]\nmap-at 7");
    Open("falling-blocks");
    const float unaided = ImpactDamage();
    // With no damage to begin with, the comparisons below would say nothing.
    ASSERT_GT(unaided, 0);
    Fail();

    // The failure above came before the first checkpoint was cleared and does not count, so the
    // first addend is still 0. Each round then adds one try that does.
    for (const float addend : {0.0f, 0.2f}) {
        Open("falling-blocks");
        EXPECT_EQ(SafetyAddend(), addend);
        ClearCheckpoint();
        Fail();
    }
    Open("falling-blocks");
    EXPECT_EQ(SafetyAddend(), 0.5f) << "the cap";
    EXPECT_GT(ImpactDamage(), unaided * 1.1f);

    Run("autoplay\nexpect-output won");
    Run("to-map");
    Open("falling-blocks");
    EXPECT_FLOAT_EQ(ImpactDamage(), unaided);
}

TEST_F(AssistsTest, AnAttemptLeftPastTheFirstCheckpointCountsAtTheNextStartAndOneLeftBeforeItDoesNot) {
    const auto tries = [] { return Service<ISafetyNetTryCount>()->GetTryCount(LevelType::Saga); };
    Run("map-at 7");
    // A checkpoint that is gone by the time its start is heard is passed over.
    EXPECT_NO_THROW(EventManager::Send(Event_OnCheckpointStarted()));
    const int before = tries();
    Open("falling-blocks");
    ClearCheckpoint();
    Run("kill\nto-map");
    EXPECT_EQ(tries(), before + 1);
    Open("falling-blocks");
    Run("kill\nto-map");
    // Still one more than before: the second attempt was left too early, and the first is not
    // counted twice.
    EXPECT_EQ(tries(), before + 1);
}

TEST_F(AssistsTest, TheLossOptimizerHelpsOnlyAMiddleCheckpointWithFewBirdsLeft) {
    const auto serve = [this](int birdLimit) {
        std::string configs;
        for (int index = 0; index < 3; ++index) {
            // Each entry after the first closes the one before it; the last is closed by the text
            // added behind the loop.
            configs += Format(R"({0}"checkpoint_number":{1},"cut_off_point":{2},"initial_instigator_damage":0.4)",
                              index > 0 ? "},{" : "{", index, birdLimit);
        }
        m_driver.ServerControl(
            {"put-file", "lossOptimiser.json",
             R"({"loss_optimiser_configs":[{"level_name":"falling-blocks","configs":[)" + configs + "}]}]}"});
    };
    const auto helpedCheckpoints = [this] {
        Run("restart");
        Open("falling-blocks");
        // The first checkpoint is read before anything is cleared, so the three answers stand for
        // checkpoints 0, 1 and 2.
        std::vector helped{BlocksAreHelped()};
        for (int next = 1; next < 3; ++next) {
            ClearCheckpoint();
            helped.push_back(BlocksAreHelped());
        }
        return helped;
    };
    Run("server config GameParameterData.safetyNet.m_enabled false\nmap-at 7");
    serve(2);
    EXPECT_EQ(helpedCheckpoints(), (std::vector{false, false, false}));
    // Three birds is a high enough limit for the middle checkpoint, where two was not. The first
    // and last are in the file with the same limit and still get no help.
    serve(3);
    EXPECT_EQ(helpedCheckpoints(), (std::vector{false, true, false}));
    // After a restart without the network the file served last has to hold.
    Run("network off");
    EXPECT_EQ(helpedCheckpoints(), (std::vector{false, true, false}));
}

TEST(SafetyNetTest, TheAddendFollowsTheTableUnderTheCap) {
    const SafetyNetConfig config{.m_enabled = true, .m_safetyNetCap = 0.5f, .m_easy = {0.125f, 0.375f}};
    EXPECT_EQ(SafetyNet::TryGetAddend(config, LevelDifficulty::Easy, 0, 0), 0.125f);
    // Tries past the end of the table use its last entry.
    EXPECT_EQ(SafetyNet::TryGetAddend(config, LevelDifficulty::Easy, 9, 0), 0.375f);
    // The last argument is what has been added already: of the cap of 0.5 only 0.25 is left, so
    // 0.375 is cut to that.
    EXPECT_EQ(SafetyNet::TryGetAddend(config, LevelDifficulty::Easy, 9, 0.25f), 0.25f);
    EXPECT_EQ(SafetyNet::TryGetAddend(config, LevelDifficulty::Hard, 1, 0), std::nullopt);
    EXPECT_EQ(SafetyNet::TryGetAddend(config, static_cast<LevelDifficulty>(6), 1, 0), std::nullopt);
}

TEST_F(AssistsTest, TheShippedTablesCoverTheSaga) {
    Run("level 45");
    const std::string name = Service<CoreLevel>()->CurrentLevelName();
    const int last = static_cast<int>(Service<CoreLevel>()->CheckpointInstances().size()) - 1;
    EXPECT_GT(Service<FineTuner>()->TryGetAddend("tutorial_first_shot.json").value_or(0), 0);
    EXPECT_FALSE(Service<FineTuner>()->TryGetAddend(name));
    // The checkpoint before the last is a middle one, and its limit is inclusive: four birds left
    // still bring help, five do not.
    EXPECT_TRUE(Service<ILossOptimizerManager>()->TryGetDamageAddend(name, last - 1, 4));
    EXPECT_FALSE(Service<ILossOptimizerManager>()->TryGetDamageAddend(name, last - 1, 5));
}

} // namespace
