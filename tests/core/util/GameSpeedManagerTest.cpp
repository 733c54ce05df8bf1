#include "core/util/runtime/GameSpeedManager.h"

#include "engine/scene/AssetLibrary.h"
#include "support/EngineTest.h"

using GameSpeedManagerTest = EngineTest;

TEST_F(GameSpeedManagerTest, AResumeDuringThePauseWaitsForItAndRestoresTheStep) {
    AssetLibrary::AddFile("Down.data.json", R"({"$type": "AnimationCurveVariable", "DefaultValue": [[0, 1], [1, 0]]})");
    AssetLibrary::AddFile("Up.data.json", R"({"$type": "AnimationCurveVariable", "DefaultValue": [[0, 0], [1, 1]]})");
    AssetLibrary::AddFile("Speed.data.json", R"({"$type": "GameSpeedManager", "SlowDown": "Down", "SpeedUp": "Up"})");
    const auto speed = AssetLibrary::Load<GameSpeedManager>("Speed");
    speed->PauseGame();
    RunFrames(30);
    speed->ResumeGame();
    EXPECT_EQ(speed->State(), GameSpeedManager::SpeedState::Pausing);
    EXPECT_NEAR(Time::Scale(), 0.5, 0.05);
    EXPECT_NEAR(Time::FixedDelta(), 0.011, 0.001);
    RunFrames(100);
    EXPECT_EQ(speed->State(), GameSpeedManager::SpeedState::Running);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedDelta(), 0.02f);
}
