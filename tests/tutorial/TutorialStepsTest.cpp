/*
 * Plays JSON-authored tutorials in real levels and checks what their steps do to input, popups,
 * highlights, the aim preview and the sling. Most tests write a runner template holding one graph,
 * open a level that brings it along, then push the tutorial on with simple events, script commands
 * or frames. Steps that wait for a tap split a graph into stages, so state can be recorded before
 * a stage and compared after it. The results are read from the level's services and scene objects,
 * and from the static reference table and input blocker.
 */
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/runtime/TimeManager.h"
#include "support/LevelTest.h"
#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/TutorialInputBlocker.h"
#include "tutorial/TutorialManager.h"

#include "level/birds/Bird.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/model/LevelObject.h"
#include "level/model/TutorialReferenceContainer.h"
#include "level/model/components/RendererComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "tools/cheats/CheatPopup.h"
#include "tutorial/TutorialMaskController.h"
#include "tutorial/TutorialOverlayElement.h"
#include "tutorial/TutorialTargetElement.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/InputValuePopup.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"

namespace {

// Tutorials in a real level, with the level's own runner and services.
// A runner that has once run out of tutorials takes no more, so the first ones come with the level.
class TutorialStepsTest : public LevelTest {
protected:
    using LevelTest::LevelTest;
    // Inheriting constructors does not bring in the base's default one, so it is declared here for
    // the plain tests. The parameterized fixture further down uses an inherited one.
    TutorialStepsTest() = default;

    // Adds a tutorial to a level that is already open. The template is registered under the name
    // and then loaded by that same name; the children string must start with a comma, as it
    // follows the TAGraph object directly.
    Ref<SceneObject> Graph(const std::string& name, const std::string& steps, const std::string& children) {
        AssetLibrary::AddFile(name + ".template.json",
                              R"({"name": ")" + name + R"(", "TAGraph": {"steps": [)" + steps + "]}" + children + "}");
        return Container::Current().Instantiate(AssetLibrary::Load<SceneObject>(name).Get());
    }

    // As the level's runner brings it along.
    void OpenWith(const std::string& name, const std::string& steps, const std::string& children,
                  const std::string& level = "booster-yard") {
        // The template has to be registered before Open, since the level picks up its runner while
        // it loads. The graph is a child of the manager's object, so it exists from the runner's
        // first pass, and the mask controller is found by its path below the same object.
        AssetLibrary::AddFile(
            "TutorialManager.template.json",
            R"({"TutorialManager": {"tutorialMaskController": "Mask/Cutouts"}, "/Mask": "TutorialMask", "/)" + name +
                R"(": {"TAGraph": {"steps": [)" + steps + "]}" + children + "}}");
        Open(level);
    }
};

// No frames are run after OpenWith: by the time it returns, the tutorial is expected to have
// passed seven steps, the half-second pause among them, and to stand at the eighth.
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
    // The gate stores its flag under a fixed prefix plus the uniqueId. This stored flag is what
    // stops the second tutorial below.
    EXPECT_TRUE(Service<IUserPrefs>()->GetBool("tutorial_shown_FIRST"));
    EXPECT_TRUE(manager->IsMarkerActive("BUSY"));
    EXPECT_FALSE(Lumo::TimeManager::IsPaused());
    ASSERT_EQ(manager->ActiveTutorials().size(), 1);
    EXPECT_EQ(manager->ActiveTutorials()[0]->Current().ActionDefinition().Id(), "TAWaitForOtherTUtorialsToFinish");

    // Spawned while the first tutorial is still active, so the runner takes it in. Its gate uses
    // the same id, finds it already shown and stays unfinished, which leaves the tutorial at index
    // 1 on its first step.
    Graph("Again", R"("gate")",
          R"(, "/gate": {"TANotPreviouslyShownBehaviour": {"actionDef": {"uniqueId": "FIRST"}}})");
    RunFrames(5);
    ASSERT_EQ(manager->ActiveTutorials().size(), 2);
    EXPECT_FALSE(manager->ActiveTutorials()[1]->Current().IsDone());
}

// The park step holds the graph until somebody starts the id. The steps behind it then reserve the
// screen and clear the id, and it is the clearing that releases whoever started it.
TEST_F(TutorialStepsTest, AParkedTutorialGoesOnWhenStartedAndReleasesItsStarterWhenCleared) {
    OpenWith("Parked", R"("park", "reserve", "clear")", R"(
        , "/park": {"TACreatePendingTutorialBehaviour": {"actionDef": {"StartId": "SHOP"}}}
        , "/reserve": {"TutorialReserveUIBehaviour": {}}
        , "/clear": {"TAClearPendingTutorialBehaviour": {"actionDef": {"StartId": "SHOP"}}})");
    const Ref<TutorialManager> manager = Service<TutorialManager>();
    RunFrames(5);
    ASSERT_TRUE(manager->HasPendingTutorial("SHOP"));
    bool reserved = false;
    // Heard before the start, so a true value here would mean that the graph had run past its
    // parked step.
    manager->UIReserved().Subscribe(manager.Get(), [&](bool value) { reserved = value; });
    EXPECT_FALSE(reserved);
    bool released = false;
    manager->StartPendingTutorial("SHOP").Subscribe(manager.Get(), [&] { released = true; });
    // Three steps are left to finish; at up to two passes a step, ten frames leave room.
    RunFrames(10);
    EXPECT_TRUE(reserved);
    EXPECT_TRUE(released);
    EXPECT_FALSE(manager->HasPendingTutorial("SHOP"));
}

// The lock lists the sling but not the pause button, so the tap has to fail while the shot goes
// through. The shot brings on BirdAttack, which lets the graph reach its unlock step.
TEST_F(TutorialStepsTest, ALockLetsOnlyTheListedElementsBeTouchedUntilItIsLifted) {
    OpenWith("Locked", R"("lock", "shot", "unlock")", R"(
        , "/lock": {"TABlockInputBehaviour": {"actionDef": {"BlockInput": true,
                                                            "WhiteListElements": [{"Name": "SlingInput"}]}}}
        , "/shot": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "BirdAttack"}}}
        , "/unlock": {"TABlockInputBehaviour": {"actionDef": {"BlockInput": false}}})");
    EXPECT_TRUE(TutorialInputBlocker::InputLocked());
    Run("fails tap Pause\naim 5 1\nlet-go\nwait-turn");
    EXPECT_FALSE(TutorialInputBlocker::InputLocked());
    // Lifting the lock clears the list as well, so a later lock does not inherit old entries.
    EXPECT_TRUE(TutorialInputBlocker::WhiteListElements().empty());
    Run("tap Pause\nwait Resume");
}

TEST_F(TutorialStepsTest, HostPopupWaitsWatchTheFirstPopupSeenOpenAndCountOnlyTheQuietTime) {
    OpenWith("Popups", R"("any", "quiet")", R"(
        , "/any": {"TAWaitForAnyPopupHostBehaviour": {"actionDef": {"Popups": ["RangeInputPopup", "InputValuePopup"],
                                                                     "WaitToClose": true}}}
        , "/quiet": {"TAWaitForPopupWithTimeoutBehaviour": {"actionDef": {"Popups": ["RangeInputPopup"],
                                                                            "SecondsToWait": 2}}})");
    const Ref<TutorialManager> manager = Service<TutorialManager>();
    // Reads index 0 without a check, so it may be called only while a tutorial is active. The size
    // is asserted first where the tutorial might have ended.
    const auto current = [&] { return manager->ActiveTutorials()[0]->Current().ActionDefinition().Id(); };
    // Opened before the wait gets to look, and it is the second name in the step's list, so the
    // order in the list does not decide which popup is watched.
    const Ref<InputValuePopup> second = PopupHost::Show<InputValuePopup>();
    RunFrames(5);
    // The second of the list is open, so only it is watched: the first opening and closing does not end the wait.
    const Ref<RangeInputPopup> first = PopupHost::Show<RangeInputPopup>();
    RunFrames(30);
    first->Close();
    RunFrames(60);
    // The Id joins the names with a space after each, the last included.
    EXPECT_EQ(current(), "TAWaitForPopup - RangeInputPopup InputValuePopup ");
    second->Close();
    // These frames serve two ends: the first wait finishes, and the quiet count of the next step
    // begins to run.
    RunFrames(60);
    ASSERT_EQ(current(), "TAWaitForPopupWithTimeout - popup count: 1, seconds: 2");

    // A second of the two has passed; the count holds while its popup is open, and goes on where it stood.
    const Ref<RangeInputPopup> again = PopupHost::Show<RangeInputPopup>();
    // Longer than the whole two-second count. If time went on counting while the popup is open,
    // the tutorial would be over at the next check.
    Run("seconds 3");
    ASSERT_EQ(manager->ActiveTutorials().size(), 1u);
    again->Close();
    // About one second of the two is left, so 1.5 is enough to finish, yet too short for a count
    // that started over from two.
    Run("seconds 1.5");
    EXPECT_TRUE(manager->ActiveTutorials().empty());
}

// A listed popup that opens while the first is still up keeps the wait going until it closes too.
TEST_F(TutorialStepsTest, AWaitOnOpenPopupsAlsoWaitsForOneThatOpensLater) {
    // The tap step keeps the graph back until the first popup is up, so that the wait meets an
    // open popup when it starts.
    OpenWith("IfOpen", R"("turn", "go", "ifopen")", R"(
        , "/turn": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "PlayerTurn"}}}
        , "/go": {"TAWaitForSimpleEventBehaviour": {"actionDef": {"Event": "ScreenStartTap"}}}
        , "/ifopen": {"TAWaitIfPopupOpenBehaviour": {"actionDef": {"m_popups": ["RangeInputPopup",
                                                                               "InputValuePopup"]}}})");
    const Ref<TutorialManager> manager = Service<TutorialManager>();
    const Ref<RangeInputPopup> first = PopupHost::Show<RangeInputPopup>();
    EventManager::Send(SimpleEvent::ScreenStartTap);
    RunFrames(5);
    ASSERT_EQ(manager->ActiveTutorials().size(), 1u);
    // The count in the Id is that of the listed popups, not of the open ones: it says 2 while a
    // single popup is showing.
    EXPECT_EQ(manager->ActiveTutorials()[0]->Current().ActionDefinition().Id(), "TAWaitIfPopupsOpen - popup count: 2");
    // Opened before the first closes, so there is no moment without an open popup in which the
    // wait could end.
    const Ref<InputValuePopup> second = PopupHost::Show<InputValuePopup>();
    RunFrames(5);
    first->Close();
    RunFrames(30);
    EXPECT_EQ(manager->ActiveTutorials().size(), 1u);
    second->Close();
    RunFrames(30);
    EXPECT_TRUE(manager->IsCompleted());
}

// Steps whose target is not there show nothing and let the tutorial go on: a name that no element or block has, a
// reference whose object is gone, a pointer where the tutorial manager has none, a group of hinged blocks in a level
// without any, an arc to the gone reference, and an arc for a sling that has just let its bird go.
TEST_F(TutorialStepsTest, StepsWhoseTargetIsMissingShowNothingAndGoOn) {
    // The graph runs in the order of the steps list, not in that of the children, which are
    // written in another order here. The two game state waits and the tap split it: six steps
    // without a target run after the tap, the last one after the shot.
    OpenWith("Missing", R"("turn", "go", "ui", "reference", "block", "point", "group", "lost", "shot", "arc")", R"(
        , "/turn": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "PlayerTurn"}}}
        , "/go": {"TAWaitForSimpleEventBehaviour": {"actionDef": {"Event": "ScreenStartTap"}}}
        , "/point": {"TAShowPointerBehaviour": {"actionDef": {"Show": true, "Elements": [{"Name": "NoSuchButton"}]}}}
        , "/ui": {"TAHighlightElementBehaviour": {"actionDef": {"Target": {"Name": "NoSuchButton"}, "Highlight": true}}}
        , "/reference": {"TAHighlightElementBehaviour": {"actionDef": {
                          "Target": {"Type": "TutorialReference", "Name": "gone_pig"}, "Highlight": true}}}
        , "/block": {"TAHighlightElementBehaviour": {"actionDef": {"Target": {"Type": "Block", "Name": "NoSuchBlock"},
                                                                    "Highlight": true}}}
        , "/lost": {"TAShowAimLinePreviewBehaviour": {"actionDef": {"Show": true, "Velocity": 8,
                     "Target": {"Type": "TutorialReference", "Name": "gone_pig"}}}}
        , "/group": {"TAHighlightGroupBehaviour": {"actionDef": {"Group": {"Name": "Hinged"}, "Highlight": true}}}
        , "/shot": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "BirdAttack"}}}
        , "/arc": {"TAShowAimLinePreviewBehaviour": {"actionDef": {"Show": true, "Velocity": 8,
                    "Target": {"Type": "TutorialReference", "Name": "Sling"}}}})",
             "two-stops");
    // Must come before the tap: the pointer step reports this error as soon as the graph reaches
    // it.
    Run("allow-error a pointer where there is none");
    // Builds a reference that is known by name but whose object is gone. The container check below
    // makes sure the entry outlives the object, since otherwise the test would cover no more than
    // an unknown name.
    const Ref<SceneObject> pig = SceneObject::Create("GonePig");
    TutorialReferenceContainer::CreateTutorialReference("gone_pig", pig.Get());
    Destroy(pig.Get());
    RunFrames(2);
    ASSERT_TRUE(TutorialReferenceContainer::Container().contains("gone_pig"));
    EventManager::Send(SimpleEvent::ScreenStartTap);
    // Six steps stand between the tap and the next wait. At two frames each, with the tap step
    // itself, that is about 14, so 20 is enough.
    RunFrames(20);
    const Ref<TutorialManager> manager = Service<TutorialManager>();
    ASSERT_EQ(manager->ActiveTutorials().size(), 1u);
    // Being at this wait proves that none of the six steps before it got stuck.
    EXPECT_EQ(manager->ActiveTutorials()[0]->Current().ActionDefinition().Id(), "TAWaitForGameState - BirdAttack");
    EXPECT_EQ(manager->MaskController()->CutoutCount(), 0);
    EXPECT_FALSE(Scenes::Find("Dim")->GetComponent<TutorialOverlayImage>()->IsEnabled());
    EXPECT_FALSE(Service<Sling>()->AimHelperLinePreviewRenderer()->IsEnabled());

    // Letting go brings the state the graph waits for, so the arc step runs when the sling no
    // longer holds the bird. It has to finish without switching the line on.
    Run("aim 5 1\nlet-go\nframes 10");
    EXPECT_TRUE(manager->IsCompleted());
    EXPECT_FALSE(Service<Sling>()->AimHelperLinePreviewRenderer()->IsEnabled());
}

// A container placed in the scene puts the references authored on it into the table when the scene starts, those that
// name an object, and takes its ids out again when it goes, whoever holds them by then.
TEST_F(TutorialStepsTest, AnAuthoredReferenceIsFoundWhileItsContainerLives) {
    // The second entry names no object and is therefore left out of the table. The path of the
    // first is relative to the container's own object.
    OpenWith("Refs", R"("turn")", R"(
        , "/turn": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "PlayerTurn"}}}
        , "/Target": {}
        , "/Table": {"TutorialReferenceContainer": {"references": [{"UniqueId": "authored", "SceneObjectRef": "../Target"},
                                                                    {"UniqueId": "unnamed"}]}})");
    Run("frames 2");
    // Bound by reference, so the checks after the removal see the table as it is then and not a
    // copy.
    auto& references = TutorialReferenceContainer::Container();
    ASSERT_TRUE(references.contains("authored"));
    EXPECT_EQ(references.at("authored").SceneObjectRef->Name(), "Target");
    EXPECT_FALSE(references.contains("unnamed"));

    const Ref<SceneObject> other = SceneObject::Create("Other");
    // Gives the id to another object while the container still lives. When the container goes it
    // takes the entry out by id, without regard to the new holder.
    TutorialReferenceContainer::CreateTutorialReference("authored", other.Get());
    Destroy(Scenes::Find("Table"));
    RunFrames(2);
    EXPECT_FALSE(references.contains("authored"));
}

TEST_F(TutorialStepsTest, AHighlightCutsAnElementOutOfTheDimmingAndLiftsTheBirdUntilBothAreLetGo) {
    // The two targets are treated differently: the bird is moved to a layer above the dimming, and
    // the button gets a hole cut into it. The two drop steps leave out Highlight, which takes the
    // highlight away.
    OpenWith("Lift", R"("turn", "pause", "bird", "button", "wait", "dropBird", "dropButton")", R"(
        , "/turn": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "PlayerTurn"}}}
        , "/pause": {"TASetButtonsStateBehaviour": {"actionDef": {"ButtonsState": "Noninteractable",
                                                                   "Excepts": [{"Name": "Pause"}]}}}
        , "/bird": {"TAHighlightElementBehaviour": {"actionDef": {"Target": {"Type": "CurrentBird"}, "Highlight": true}}}
        , "/button": {"TAHighlightElementBehaviour": {"actionDef": {"Target": {"Name": "Pause"}, "Highlight": true,
                                                                     "Offset": [0.2, 0.5]}}}
        , "/wait": {"TAWaitForSimpleEventBehaviour": {"actionDef": {"Event": "ScreenStartTap"}}}
        , "/dropBird": {"TAHighlightElementBehaviour": {"actionDef": {"Target": {"Type": "CurrentBird"}}}}
        , "/dropButton": {"TAHighlightElementBehaviour": {"actionDef": {"Target": {"Name": "Pause"}}}})");
    // Four steps come before the wait, about two frames each, so 12 frames put the tutorial at the
    // tap.
    Run("frames 12");
    const Ref<TutorialMaskController> mask = Service<TutorialManager>()->MaskController();
    ASSERT_TRUE(mask);
    const Ref<Renderer> bird = Service<GameManager>()->CurrentBird()->GetRenderer();
    EXPECT_EQ(bird->SortingLayerName(), "Tutorial1");
    EXPECT_EQ(bird->GetSceneObject()->Layer(), "UI");
    // The lifted bird needs no cut-out, so the button's is the only one.
    EXPECT_EQ(mask->CutoutCount(), 1);
    EXPECT_TRUE(mask->Canvas()->IsEnabled());
    // The cut-out is the button's size, a fifth wider and half as high again.
    const Rect button = Scenes::Find("Pause")->GetComponent<RectTransform>()->ScreenRect();
    // The Offset of 0.2 and 0.5 is a share of the element's size, added to it: a button of 100 by
    // 40 would get a hole of 120 by 60. The hole grows evenly, so its centre stays on the button.
    const std::vector<Rect> cutouts = mask->CutoutScreenRects();
    ASSERT_EQ(cutouts.size(), 1u);
    EXPECT_NEAR(cutouts[0].width, button.width * 1.2f, 1);
    EXPECT_NEAR(cutouts[0].height, button.height * 1.5f, 1);
    EXPECT_NEAR(cutouts[0].Center().x, button.Center().x, 1);
    // Every other button is locked, but for the one excepted.
    EXPECT_TRUE(Scenes::Find("Pause")->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(Scenes::Find("BirdInfo")->GetComponent<Button>()->IsInteractable());

    // Ends the wait and lets both drop steps run. The canvas goes off only because no highlight is
    // left after them.
    EventManager::Send(SimpleEvent::ScreenStartTap);
    Run("frames 12");
    EXPECT_NE(bird->SortingLayerName(), "Tutorial1");
    EXPECT_NE(bird->GetSceneObject()->Layer(), "UI");
    EXPECT_EQ(mask->CutoutCount(), 0);
    EXPECT_FALSE(mask->Canvas()->IsEnabled());
}

// The road's level names its first pig, and the sling names itself. The arc of the preview starts at the bird and ends
// at the pig, until a step with `Show` off takes it away.
TEST_F(TutorialStepsTest, APreviewShowsTheArcToAPigThatTheLevelNames) {
    // The settle step delays the preview by 0.6 seconds; the full second run below covers that and
    // the steps around it.
    OpenWith("Aim", R"("turn", "settle", "show", "wait", "hide")", R"(
        , "/turn": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "PlayerTurn"}}}
        , "/settle": {"TAWaitForSecondsBehaviour": {"actionDef": {"Seconds": 0.6}}}
        , "/show": {"TAShowAimLinePreviewBehaviour": {"actionDef": {"Show": true, "Velocity": 8,
                     "Target": {"Type": "TutorialReference", "Name": "road_pig"}}}}
        , "/wait": {"TAWaitForSimpleEventBehaviour": {"actionDef": {"Event": "ScreenStartTap"}}}
        , "/hide": {"TAShowAimLinePreviewBehaviour": {"actionDef": {"Show": false}}})",
             "tutorial_on_the_road");
    Run("seconds 1");
    const auto& references = TutorialReferenceContainer::Container();
    ASSERT_TRUE(references.contains("road_pig"));
    const Ref<SceneObject> pig = references.at("road_pig").SceneObjectRef;
    ASSERT_TRUE(pig);
    EXPECT_TRUE(pig->Name().starts_with("Pig")) << pig->Name();
    const Ref<Sling> sling = Service<Sling>();
    // This entry is there although the test adds no reference of its own, and it must lead to the
    // sling's own object.
    EXPECT_EQ(references.at("Sling").SceneObjectRef.Get(), sling->GetSceneObject());
    // The level's key replaced the default one, which leaves nothing behind.
    EXPECT_FALSE(references.contains("uniqueId"));

    const Ref<LineRenderer> line = sling->AimHelperLinePreviewRenderer();
    ASSERT_TRUE(line->IsEnabled());
    // More than ten points rules out a straight line between the two ends, which the distance
    // checks alone would accept.
    ASSERT_GT(line->Points().size(), 10u);
    // The start has to sit on the bird almost exactly, while the end may miss the pig's centre by
    // up to one unit.
    EXPECT_LT(glm::distance(line->Points().front(), Vector2(sling->CurrentBird()->GetTransform()->Position())), 0.01f);
    EXPECT_LT(glm::distance(line->Points().back(), Vector2(pig->GetTransform()->Position())), 1.0f);
    // The pull that fits the arc is kept in the manager's data container. It has to be of length
    // 1, as its name promises, and point upwards.
    const TutorialDataContainer& data = Service<TutorialManager>()->DataContainer();
    EXPECT_NEAR(glm::length(data.DragDirectionNormalized), 1, 1e-4f);
    EXPECT_GT(data.DragDirectionNormalized.y, 0);

    EventManager::Send(SimpleEvent::ScreenStartTap);
    Run("frames 6");
    EXPECT_FALSE(line->IsEnabled());
}

// A wait that the roll to the next stop ends while the aim is off leaves the sling as it was before any tutorial, so
// that the next stop's shots are not refused.
TEST_F(TutorialStepsTest, AnAimWaitThatEndsWithTheStopHandsTheSlingBack) {
    // Nothing is shot here. The aim step is still waiting when the stop changes, so its end comes
    // from the change and not from the player.
    OpenWith("Stops", R"("turn", "aim")", R"(
        , "/turn": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "PlayerTurn"}}}
        , "/aim": {"TAWaitForPlayerInputAimlineReleaseBehaviour": {"actionDef": {"PrecisionFactorDirection": 0.1,
                                                                                  "PrecisionFactorForce": 0.5}}})",
             "two-stops");
    Run("frames 6");
    const Ref<Sling> sling = Service<Sling>();
    // False means that a release would be refused. The step set this, so the step has to undo it
    // however it ends.
    EXPECT_FALSE(sling->IsValidSlingOverride());
    Run("next-checkpoint");
    Run("frames 6");
    EXPECT_TRUE(Service<TutorialManager>()->IsCompleted());
    EXPECT_TRUE(sling->IsValidSlingOverride());
}

// A name highlighted again takes the place of its highlight: one cut-out, and the bird's own layers to go back to. A
// highlight that comes while the dimming fades out brings it back.
TEST_F(TutorialStepsTest, HighlightingANameAgainReplacesItsHighlightAndKeepsTheDimming) {
    // The step bodies are kept as strings because the same highlight is used under several child
    // names; each entry in the steps list needs a child of its own.
    const std::string bird = R"({"TAHighlightElementBehaviour": {"actionDef": {"Target": {"Type": "CurrentBird"},
                                                                               "Highlight": true}}})";
    const std::string button = R"({"TAHighlightElementBehaviour": {"actionDef": {"Target": {"Name": "Pause"},
                                                                                 "Highlight": true}}})";
    // Adjacent literals are joined at compile time, before any +, and each + then has a
    // std::string on one side. The tap steps make three stages: nothing yet, each target
    // highlighted twice, then both dropped and the button highlighted anew.
    OpenWith("Again",
             R"("turn", "settle", "bird", "bird2", "button", "button2", "wait", "dropBird", "dropButton", "button3")",
             R"(, "/turn": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "PlayerTurn"}}})"
             R"(, "/settle": {"TAWaitForSimpleEventBehaviour": {"actionDef": {"Event": "ScreenStartTap"}}})"
             R"(, "/bird": )" +
                 bird + R"(, "/bird2": )" + bird + R"(, "/button": )" + button + R"(, "/button2": )" + button +
                 R"(, "/button3": )" + button + R"(
        , "/wait": {"TAWaitForSimpleEventBehaviour": {"actionDef": {"Event": "ScreenStartTap"}}}
        , "/dropBird": {"TAHighlightElementBehaviour": {"actionDef": {"Target": {"Type": "CurrentBird"}}}}
        , "/dropButton": {"TAHighlightElementBehaviour": {"actionDef": {"Target": {"Name": "Pause"}}}})");
    // Read before the first tap, while the settle step still holds the highlights back. These are
    // the values the bird has to return to.
    const Ref<Renderer> lifted = Service<GameManager>()->CurrentBird()->GetRenderer();
    const std::string layer = lifted->SortingLayerName();
    const int order = lifted->SortingOrder();
    // If the bird were on the lifted layer already, the comparisons below would prove nothing.
    ASSERT_NE(layer, "Tutorial1");
    EventManager::Send(SimpleEvent::ScreenStartTap);
    Run("seconds 0.3");
    const Ref<TutorialMaskController> mask = Service<TutorialManager>()->MaskController();
    EXPECT_EQ(mask->CutoutCount(), 1);
    EXPECT_EQ(lifted->SortingLayerName(), "Tutorial1");
    // Lifting adds 10 to the order. After two highlights it must be 10 and not 20, so the second
    // one has to start from the bird's own order: from 3 to 13, not to 23.
    EXPECT_EQ(lifted->SortingOrder(), order + 10);

    // Runs the two drops and button3 in a row. The dimming begins to fade when the last highlight
    // goes, and button3 arrives during that fade.
    EventManager::Send(SimpleEvent::ScreenStartTap);
    Run("seconds 0.5");
    // Had the second highlight remembered the lifted layer as the bird's own, the bird would stay
    // on it here.
    EXPECT_EQ(lifted->SortingLayerName(), layer);
    EXPECT_EQ(lifted->SortingOrder(), order);
    EXPECT_EQ(mask->CutoutCount(), 1);
    const Ref<TutorialOverlayImage> dim = Scenes::Find("Dim")->GetComponent<TutorialOverlayImage>();
    EXPECT_TRUE(dim->IsEnabled());
    // Enabled alone could also be true of a dimming that is nearly faded out, so the shade is
    // checked too. The full shade is about 0.66.
    EXPECT_GT(dim->Alpha(), 0.5f);
}

// The dimming stands at its full shade from the first highlight on.
TEST_F(TutorialStepsTest, TheFirstDimmingStandsAtItsShadeAtOnce) {
    OpenWith("Shade", R"("turn", "settle", "button")", R"(
        , "/turn": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "PlayerTurn"}}}
        , "/settle": {"TAWaitForSimpleEventBehaviour": {"actionDef": {"Event": "ScreenStartTap"}}}
        , "/button": {"TAHighlightElementBehaviour": {"actionDef": {"Target": {"Name": "Pause"}, "Highlight": true}}})");
    const Ref<TutorialOverlayImage> dim = Scenes::Find("Dim")->GetComponent<TutorialOverlayImage>();
    EventManager::Send(SimpleEvent::ScreenStartTap);
    // Goes one frame at a time to catch the very frame in which the dimming comes on; after a
    // longer run a fade-in would have finished unseen. The limit of 20 keeps a failure from
    // looping forever.
    for (int frame = 0; frame < 20 && !dim->IsEnabled(); ++frame)
        RunFrames(1);
    // 0xA8 is 168, and 168 / 255 is about 0.659. The tolerance of 0.001 leaves no room for a fade
    // that has just begun.
    ASSERT_TRUE(dim->IsEnabled());
    // The mask's own shade.
    EXPECT_NEAR(dim->Alpha(), 0xA8 / 255.0f, 0.001f);
}

// A group's highlight is taken away with what it showed, though its blocks have gone meanwhile: first with one of the
// hinged blocks broken, the others going back to their own layers, then with the whole group gone. Each time the
// dimming goes with the last highlight.
TEST_F(TutorialStepsTest, TakingAwayAGroupsHighlightLetsGoOfBlocksThatHaveGoneAndTheDimming) {
    const std::string show = R"({"TAHighlightGroupBehaviour": {"actionDef": {"Group": {"Name": "Hinged"},
                                                                            "Highlight": true}}})";
    const std::string hide = R"({"TAHighlightGroupBehaviour": {"actionDef": {"Group": {"Name": "Hinged"}}}})";
    const std::string tap = R"({"TAWaitForSimpleEventBehaviour": {"actionDef": {"Event": "ScreenStartTap"}}})";
    // Four taps walk through the graph: one each for show, hide, show2 and hide2. The wait between
    // each pair is where the test breaks blocks.
    OpenWith("Hinges", R"("turn", "settle", "show", "wait", "hide", "wait2", "show2", "wait3", "hide2")",
             R"(, "/turn": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "PlayerTurn"}}})"
             R"(, "/settle": )" +
                 tap + R"(, "/show": )" + show + R"(, "/wait": )" + tap + R"(, "/hide": )" + hide + R"(, "/wait2": )" +
                 tap + R"(, "/show2": )" + show + R"(, "/wait3": )" + tap + R"(, "/hide2": )" + hide);
    // The group's members, and the blocks among them that it lifts above the dimming.
    std::vector<Ref<SceneObject>> members;
    // Holds references taken before anything is broken, so the sprites of the surviving blocks can
    // be looked at later without a new search.
    std::vector<std::pair<Ref<SceneObject>, Ref<SpriteRenderer>>> blocks;
    for (const Ref<LevelObject>& object : Service<GameManager>()->LevelObjects()) {
        Ref<PhysicsComponent> physics;
        // The order of the tests matters: the object may be null, and physics is filled in by the
        // lookup just before IsHinged is asked.
        if (!object || !object->TryGetLevelComponent(physics) || !physics->IsHinged()) continue;
        members.push_back(object->GetSceneObject());
        // A hinged object without a sprite stays in members but not in blocks. It gets no
        // highlight, so the number expected below is the size of blocks.
        if (const Ref<SpriteRenderer> sprite = members.back()->GetComponent<RendererComponent>()->SpriteRenderer())
            blocks.emplace_back(members.back(), sprite);
    }
    // One block is broken on the way, so at least two are needed for one to remain.
    ASSERT_GE(blocks.size(), 2u);
    // The last block is the witness throughout, because it is the first that gets broken.
    const std::string layer = blocks.back().second->SortingLayerName();
    ASSERT_NE(layer, "Tutorial1");
    const Ref<TutorialMaskController> mask = Service<TutorialManager>()->MaskController();
    const Ref<TutorialOverlayImage> dim = Scenes::Find("Dim")->GetComponent<TutorialOverlayImage>();
    // A group's highlights are named after the group plus a running number: Hinged0, Hinged1 and
    // so on. Asking for as many numbers as there are members covers every name the group could
    // have used.
    const auto highlighted = [&mask, &members] {
        int count = 0;
        for (std::size_t index = 0; index < members.size(); ++index)
            count += mask->IsHighlighted("Hinged" + std::to_string(index)) ? 1 : 0;
        return count;
    };
    EventManager::Send(SimpleEvent::ScreenStartTap);
    Run("seconds 0.3");
    ASSERT_EQ(highlighted(), static_cast<int>(blocks.size()));
    EXPECT_EQ(blocks.back().second->SortingLayerName(), "Tutorial1");
    ASSERT_TRUE(dim->IsEnabled());

    // Broken while its highlight is on, so the hide step meets a block that is gone. It must still
    // drop that block's highlight and restore the others.
    Destroy(blocks.front().first.Get());
    EventManager::Send(SimpleEvent::ScreenStartTap);
    Run("seconds 0.3");
    EXPECT_EQ(highlighted(), 0);
    // Starts at 1 because block 0 has just been destroyed and its sprite must not be touched.
    for (std::size_t index = 1; index < blocks.size(); ++index)
        EXPECT_EQ(blocks[index].second->SortingLayerName(), layer) << index;
    EXPECT_FALSE(dim->IsEnabled());

    EventManager::Send(SimpleEvent::ScreenStartTap);
    Run("seconds 0.3");
    // The group is gathered anew for each show, so the broken block is missing now. With three
    // blocks the count goes 3, 0, 2, 0 over the four taps.
    ASSERT_EQ(highlighted(), static_cast<int>(blocks.size()) - 1);
    EXPECT_EQ(blocks.back().second->SortingLayerName(), "Tutorial1");
    ASSERT_TRUE(dim->IsEnabled());
    Picture("tutorial-hinged-shown");

    // The block broken earlier is still in this list, so each member is tested before it is
    // destroyed. With all of them gone, the hide step cannot find its highlights through the
    // group's blocks any more.
    for (const Ref<SceneObject>& member : members) {
        if (member) Destroy(member.Get());
    }
    EventManager::Send(SimpleEvent::ScreenStartTap);
    Run("seconds 0.3");
    EXPECT_EQ(highlighted(), 0);
    EXPECT_FALSE(dim->IsEnabled());
    Picture("tutorial-hinged-gone");
}

// A tutorial that takes only the previewed shot hands a pull off the arc back: the bird returns to the sling and the
// move is not spent.
TEST_F(TutorialStepsTest, APullOffTheArcIsHandedBackWhenOnlyTheArcIsAllowed) {
    // The two factors are far apart on purpose for this pull: 0.02 leaves hardly any play in
    // direction, while 1.5 is generous about force.
    OpenWith("Strict", R"("turn", "settle", "show", "aim")", R"(
        , "/turn": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "PlayerTurn"}}}
        , "/settle": {"TAWaitForSecondsBehaviour": {"actionDef": {"Seconds": 0.6}}}
        , "/show": {"TAShowAimLinePreviewBehaviour": {"actionDef": {"Show": true, "Velocity": 8,
                     "Target": {"Type": "TutorialReference", "Name": "road_pig"}}}}
        , "/aim": {"TAWaitForPlayerInputAimlineReleaseBehaviour": {"actionDef": {"PrecisionFactorDirection": 0.02,
                                                                                  "PrecisionFactorForce": 1.5}}})",
             "tutorial_on_the_road");
    Run("seconds 1");
    // Read before the pull, to show afterwards that the refused shot cost nothing.
    const int moves = Game().MovesLeft();
    Run("aim 80 1\nframes 2");
    // Checked with the bird still drawn back: the pull is judged while aiming, so the verdict is
    // in place before the release.
    EXPECT_FALSE(Service<Sling>()->IsValidSlingOverride());
    Run("let-go\nseconds 2");
    // Back in the player's turn with the same moves left. The tutorial is not complete either,
    // because the refused pull does not count as the release its last step waits for.
    EXPECT_EQ(Game().GameState(), GameState::PlayerTurn);
    EXPECT_EQ(Game().MovesLeft(), moves);
    EXPECT_FALSE(Service<TutorialManager>()->IsCompleted());
}

// With the lock on, a real click reaches only the listed button, which shows through a cut-out that fits it on
// screens of either shape.
class LockedTutorialTest : public TutorialStepsTest, public testing::WithParamInterface<Vector2Int> {
protected:
    // Hands the screen size on through the constructor inherited from LevelTest. GetParam() is
    // static in GoogleTest, so it can be read here although the WithParamInterface base has not
    // been constructed yet.
    LockedTutorialTest() : TutorialStepsTest(1, GetParam()) {}
};

TEST_P(LockedTutorialTest, OnlyTheListedButtonTakesAClickAndShowsThroughItsCutout) {
    // The last step waits for another tap event that the test does not send, so the lock and the
    // highlight stay on to the end.
    OpenWith("Locked", R"("turn", "go", "lock", "button", "wait")", R"(
        , "/turn": {"TAWaitForGameStateBehaviour": {"actionDef": {"GameState": "PlayerTurn"}}}
        , "/go": {"TAWaitForSimpleEventBehaviour": {"actionDef": {"Event": "ScreenStartTap"}}}
        , "/lock": {"TABlockInputBehaviour": {"actionDef": {"BlockInput": true, "WhiteListElements": [{"Name": "Pause"}]}}}
        , "/button": {"TAHighlightElementBehaviour": {"actionDef": {"Target": {"Name": "Pause"}, "Highlight": true,
                                                                     "Offset": [0.2, 0.5]}}}
        , "/wait": {"TAWaitForSimpleEventBehaviour": {"actionDef": {"Event": "ScreenStartTap"}}})");
    EventManager::Send(SimpleEvent::ScreenStartTap);
    Run("frames 12");
    // The width is part of the name, so the two shapes do not overwrite each other's picture.
    Picture("locked-" + std::to_string(GetParam().x));
    const Rect button = Scenes::Find("Pause")->GetComponent<RectTransform>()->ScreenRect();
    const std::vector<Rect> cutouts = Service<TutorialManager>()->MaskController()->CutoutScreenRects();
    ASSERT_EQ(cutouts.size(), 1u);
    EXPECT_NEAR(cutouts[0].width, button.width * 1.2f, 1);
    EXPECT_NEAR(cutouts[0].height, button.height * 1.5f, 1);
    EXPECT_NEAR(cutouts[0].Center().x, button.Center().x, 1);
    // The height of the centre is checked here as well, since a mismatch between canvas and screen
    // scale can shift a hole in either direction.
    EXPECT_NEAR(cutouts[0].Center().y, button.Center().y, 1);

    // The tap on an unlisted button has to fail, and the state check makes sure that it did not
    // reach the pause button behind its back.
    Run("fails tap BirdInfo");
    EXPECT_NE(Game().GameState(), GameState::Paused);
    // The lock is still on, so this click gets through because the button is listed, not because
    // input is free again.
    Run("tap Pause\nseconds 1");
    EXPECT_EQ(Game().GameState(), GameState::Paused);
}

// One wide screen and one nearer to square: 1280 / 720 is about 1.78 and 1024 / 768 about 1.33.
INSTANTIATE_TEST_SUITE_P(Shapes, LockedTutorialTest, testing::Values(Vector2Int{1280, 720}, Vector2Int{1024, 768}),
                         [](const auto& shape) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so the two numbers are joined by an x, as in 1280x720.
                             return std::to_string(shape.param.x) + "x" + std::to_string(shape.param.y);
                         });

} // namespace
