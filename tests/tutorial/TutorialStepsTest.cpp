#include "backend/save/IUserPrefs.h"
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/runtime/TimeManager.h"
#include "support/LevelTest.h"
#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/TutorialInputBlocker.h"
#include "tutorial/TutorialManager.h"

#include "engine/scene/AssetLibrary.h"

namespace {

// Tutorials in a real level, with the level's own runner and services.
// A runner that has once run out of tutorials takes no more, so the first ones come with the level.
class TutorialStepsTest : public LevelTest {
protected:
    Ref<SceneObject> Graph(const std::string& name, const std::string& steps, const std::string& children) {
        AssetLibrary::AddFile(name + ".template.json",
                              R"({"name": ")" + name + R"(", "TAGraph": {"steps": [)" + steps + "]}" + children + "}");
        return Container::Current().Instantiate(AssetLibrary::Load<SceneObject>(name).Get());
    }

    // As the level's runner brings it along.
    void OpenWith(const std::string& name, const std::string& steps, const std::string& children) {
        AssetLibrary::AddFile(
            "TutorialManager.template.json",
            R"({"TutorialManager": {}, "/)" + name + R"(": {"TAGraph": {"steps": [)" + steps + "]}" + children + "}}");
        Open("booster-yard");
    }
};

TEST_F(TutorialStepsTest, AGatedTutorialPlaysOnceAndThenWaitsOnItsOwnMarker) {
    const std::string steps = R"(
        , "/gate": {"TANotPreviouslyShownBehaviour": {"actionDef": {"uniqueId": "FIRST"}}}
        , "/turn": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "PlayerTurn"}}}
        , "/first": {"TAWaitForCheckpointBehaviour": {"actionDef": {"Checkpoint": 0}}}
        , "/mark": {"TARuntimeMarkerBehaviour": {"actionDef": {"uniqueId": "BUSY"}}}
        , "/pause": {"TAPauseGameBehaviour": {"actionDef": {"Pause": true}}}
        , "/wait": {"TAWaitForSecondsBehaviour": {"actionDef": {"Seconds": 0.5}}}
        , "/resume": {"TAPauseGameBehaviour": {"actionDef": {"Pause": false}}}
        , "/others": {"TAWaitForOtherTutorialsToFinishBehaviour": {}})";
    OpenWith("Once", R"("gate", "turn", "first", "mark", "pause", "wait", "resume", "others")", steps);
    const Ref<TutorialManager> manager = Service<TutorialManager>();
    EXPECT_TRUE(Service<IUserPrefs>()->GetBool("tutorial_shown_FIRST"));
    EXPECT_TRUE(manager->IsMarkerActive("BUSY"));
    EXPECT_FALSE(Lumo::TimeManager::IsPaused());
    ASSERT_EQ(manager->ActiveTutorials().size(), 1);
    EXPECT_EQ(manager->ActiveTutorials()[0]->Current().ActionDefinition().Id(), "TAWaitForOtherTUtorialsToFinish");

    Graph("Again", R"("gate")",
          R"(, "/gate": {"TANotPreviouslyShownBehaviour": {"actionDef": {"uniqueId": "FIRST"}}})");
    RunFrames(5);
    ASSERT_EQ(manager->ActiveTutorials().size(), 2);
    EXPECT_FALSE(manager->ActiveTutorials()[1]->Current().IsDone());
}

TEST_F(TutorialStepsTest, AParkedTutorialGoesOnWhenStartedAndReleasesItsStarterWhenCleared) {
    OpenWith("Parked", R"("park", "reserve", "clear")", R"(
        , "/park": {"TACreatePendingTutorialBehaviour": {"actionDef": {"StartId": "SHOP"}}}
        , "/reserve": {"TutorialReserveUIBehaviour": {}}
        , "/clear": {"TAClearPendingTutorialBehaviour": {"actionDef": {"StartId": "SHOP"}}})");
    const Ref<TutorialManager> manager = Service<TutorialManager>();
    RunFrames(5);
    ASSERT_TRUE(manager->HasPendingTutorial("SHOP"));
    bool reserved = false;
    manager->UIReserved().Subscribe(manager.Get(), [&](bool value) { reserved = value; });
    EXPECT_FALSE(reserved);
    bool released = false;
    manager->StartPendingTutorial("SHOP").Subscribe(manager.Get(), [&] { released = true; });
    RunFrames(10);
    EXPECT_TRUE(reserved);
    EXPECT_TRUE(released);
    EXPECT_FALSE(manager->HasPendingTutorial("SHOP"));
}

TEST_F(TutorialStepsTest, ALockLetsOnlyTheListedElementsBeTouchedUntilItIsLifted) {
    OpenWith("Locked", R"("lock", "shot", "unlock")", R"(
        , "/lock": {"TABlockInputBehaviour": {"actionDef": {"BlockInput": true,
                                                            "WhiteListElements": [{"Name": "SlingInput"}]}}}
        , "/shot": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "BirdAttack"}}}
        , "/unlock": {"TABlockInputBehaviour": {"actionDef": {"BlockInput": false}}})");
    EXPECT_TRUE(TutorialInputBlocker::InputLocked());
    Run("fails tap Pause\naim 5 1\nlet-go\nwait-turn");
    EXPECT_FALSE(TutorialInputBlocker::InputLocked());
    EXPECT_TRUE(TutorialInputBlocker::WhiteListElements().empty());
    Run("tap Pause\nwait Resume");
}

} // namespace
