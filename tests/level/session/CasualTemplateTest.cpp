/*
 * Tests the casual parts of a level session in isolation, with a stub camera, level and gem that
 * scene JSON can name through their descriptions. Most tests show a small JSON tree, raise a game
 * event or send a touch, run frames and read the component back. Handlers write into the fixture's
 * trace string, so that one comparison checks both what happened and in which order. Loader and
 * difficulty tests call their classes directly, while the HUD test runs in the whole game and lets
 * time pass by script.
 */
#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/geometry/BezierCurve.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "level/session/casual/BezierGround.h"
#include "level/session/casual/CasualBases.h"
#include "level/session/casual/CasualPayloads.h"
#include "level/session/casual/CasualRecords.h"
#include "level/session/casual/CoreLevelLoaderCasual.h"
#include "level/session/casual/LevelLists.h"
#include "level/session/casual/OneTapHud.h"
#include "level/session/casual/OneTapInput.h"
#include "support/GameTest.h"
#include "support/UITest.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

// The least of a one-tap game.

class OneTapCamera : public CoreLevelCameraBase {
    DESCRIBED(OneTapCamera, CoreLevelCameraBase)

    Ref<::Camera> Camera() const override { return GetComponent<::Camera>(); }
    bool IsCameraMoving() const override { return false; }
    int CurrentSpawnScreen() const override { return 0; }
    bool IsPreviewCompleted() const override { return true; }
    Rect GetScreenBounds() const override { return Camera()->View(); }
};

class OneTapLevel : public CoreLevelBase {
    DESCRIBED(OneTapLevel, CoreLevelBase)

    void LevelCompleted() override {}
    void LevelFailed() override {}
    void OutOfMoves() override {}
    LevelType CurrentLevelType() const override { return LevelType::Saga; }
    // Boosters, goals and the core manager are empty references, so only code that gets by without
    // them can be tested with this level.
    Ref<CoreBoosterManagerBase> Boosters() const override { return {}; }
    // The routine ends as soon as it is resumed, so whatever awaits the end-of-level popping goes
    // straight on.
    Routine LevelEndBallsAndBoostersPopRoutine() override { co_return; }
    void SkipLevelStartTransitions() override {}
    Ref<CoreLevelCameraBase> LevelCamera() const override { return GetComponent<CoreLevelCameraBase>(); }
    Ref<CoreLevelGoalsBase> LevelGoals() const override { return {}; }
    Ref<CommonCore::CoreManagerBase> CoreManagerRef() const override { return {}; }
    void PrepareScreenshot() override {}
};

// Gives the same star for any argument. The goal item test can thereby tell the matchable's own
// sprite from those in its mapping.
class OneTapGem : public CoreSceneObject {
    DESCRIBED(OneTapGem, CoreSceneObject)

    Ref<Sprite> GetMatchableSprite(int) const override { return AssetLibrary::Load<Sprite>("icon-star"); }
};

// Nothing is described between the braces, so these components appear in the scene JSON as empty
// objects.
DESCRIBE(OneTapCamera) {}
DESCRIBE(OneTapLevel) {}
DESCRIBE(OneTapGem) {}

namespace {

using GoalKind = CoreEnums::Level::GoalType;

// A goal with fixed values. Amount and OriginalAmount give the same number, so the goal never
// looks partly done.
struct Goal : ISingleGoal {
    // The default variant of -1 matches no entry of the test's mapping, which leaves the choice of
    // entry to the goal item.
    Goal(int left, GoalKind kind, Ref<SceneObject> object = {}, std::string key = {}, int variant = -1)
        : amount(left), type(kind), target(std::move(object)), guid(std::move(key)), id(variant) {}

    int Amount() const override { return amount; }
    int OriginalAmount() const override { return amount; }
    Ref<SceneObject> Target() const override { return target; }
    GoalKind Type() const override { return type; }
    int TargetId() const override { return id; }
    std::string TargetGuid() const override { return guid; }
    bool OnlySpawnGoalAmount() const override { return false; }
    std::string GetAnalyticName() const override { return guid; }

    int amount;
    GoalKind type;
    Ref<SceneObject> target;
    std::string guid;
    int id;
};

// Raises the event asset of that name, the same one the listeners in the JSON refer to by
// "listenEvent". Events without data leave the payload empty.
void Raise(const std::string& event, const Ref<Object>& payload = {}) {
    AssetLibrary::Load<GameEvent>(event)->Raise(nullptr, payload);
}

class CasualTemplateTest : public UITest {
protected:
    // The subscriptions of these tests are tied to this member, since their handlers write to the
    // fixture.
    Lifetime m_listening;
    std::string m_trace;
};

// The counter is expected to jump to its first value, to step by one after that, and to sound only
// when it rises.
TEST_F(CasualTemplateTest, TheMovesCounterStepsTowardsItsTargetAndSoundsOnTheWayUp) {
    const auto label =
        Show(R"({"Label": "", "MovesInfo": {"highlightLimit": 2, "highlightColor": "#F00", "highlightScale": 1.5,
        "movesChangedListener": {"listenEvent": "MoreMovesEvent", "response": "OnMovesChanged"},
        "levelCompleteStartListener": {"listenEvent": "LevelCompleteEnterEvent", "response": "OnLevelCompleteStart"}}})")
            ->GetComponent<Label>();
    EventManager::AsObservable<Event_UIAudio_Custom>().Subscribe(m_listening, [this] { m_trace += "+"; });
    // Adds the label's text whenever it differs from the end of the trace, so a number that stays
    // for many frames is written once. An empty label adds nothing, because every string ends with
    // an empty one. A sound puts "+" at the end, so the number after it is written even if
    // unchanged; "+3" therefore shows that the step had reached the label by the next reading.
    const auto watch = [&] {
        for (int frame = 0; frame < 60; ++frame, RunFrames()) {
            if (!m_trace.ends_with(label->Text())) m_trace += label->Text();
        }
    };
    // With a highlight limit of 2, the moves 5 and 4 leave the label white and at scale 1, while 2
    // must change both. The limit itself thus counts as low, and going back up to 4 has to undo
    // the highlight.
    for (const int moves : {5, 2, 4}) {
        Raise("MoreMovesEvent", GenericAmount::Create(moves, ""));
        watch();
        EXPECT_EQ(label->GetColor() == Color::White, moves > 2);
        EXPECT_EQ(label->GetTransform()->LocalScale().x == 1, moves > 2);
    }
    // Completing the level carries no amount, yet the counter runs down from 4 to 0 without a
    // sound.
    Raise("LevelCompleteEnterEvent");
    watch();
    // Read in parts: 5 at once, 4 3 2 down to the second target, +3 +4 up to the third, then 3 2 1
    // 0 at the end.
    EXPECT_EQ(m_trace, "5432+3+43210");
}

TEST_F(CasualTemplateTest, AGoalItemShowsItsKindAndWhatIsLeft) {
    // The mapping must be in the library before the item is shown, because the item's JSON refers
    // to it as "@Gems".
    AssetLibrary::AddFile("Gems.data.json", R"({"$type": "GoalSpriteMapping", "genericMatchableSprite": "icon-lock",
        "guidSpriteMapping": [["twin", 1, "icon-home"], ["twin", 2, "icon-play"], ["only", 7, "icon-music"]]})");
    const auto item = Show(R"({"OneTapGem": {}, "LevelGoalItem": {"mapping": "@Gems", "matchableRef": "."},
        "/Text": {"RichText": ""}, "/Image": {"Image": {}}, "/Reflection": {}})")
                          ->GetComponent<LevelGoalItem>();
    // A rescue goal takes the generic sprite and a collect goal without a target asks the gem.
    // With a target, the guid decides: "twin" has two entries, so variant 2 picks the second, no
    // variant picks the first and the unlisted 3 finds none. "only" has a single entry, which is
    // used for variant 3 although it is listed under 7.
    const std::pair<Goal, const char*> cases[] = {
        {{3, GoalKind::Rescue}, "icon-lock"},
        {{3, GoalKind::Collect}, "icon-star"},
        {{3, GoalKind::Collect, m_canvas, "twin"}, "icon-home"},
        {{3, GoalKind::Collect, m_canvas, "twin", 2}, "icon-play"},
        {{3, GoalKind::Collect, m_canvas, "twin", 3}, "none"},
        {{3, GoalKind::Collect, m_canvas, "only", 3}, "icon-music"},
    };
    for (const auto& [goal, sprite] : cases) {
        // One item is used for all the cases, so Init must replace whatever the case before has
        // set, including the hidden reflection.
        item->Init(goal, 40);
        EXPECT_EQ(At<Image>("Image")->GetSprite(), AssetLibrary::Find<Sprite>(sprite)) << sprite;
        EXPECT_EQ(At<Transform>("Reflection")->GetSceneObject()->IsActive(), !goal.target);
        EXPECT_EQ(At<Label>("Text")->Text(), "3");
    }
    // With nothing left, the text turns into a sprite tag instead of showing "0".
    item->UpdateGoalInfo(Goal(0, GoalKind::Rescue));
    RunFrames();
    EXPECT_TRUE(At<Label>("Text")->Text().starts_with("<sprite"));
}

TEST_F(CasualTemplateTest, ATouchEndsOnceAndCountsOnlyWhileTouchingIsOn) {
    const auto touchable =
        Show(R"({"rect": [200, 200], "HitArea": {}, "TouchableObject": {}})")->GetComponent<TouchableObject>();
    touchable->OnTouchStarted = {m_listening, [this] { m_trace += "down "; }};
    // The flag tells whether the finger was still on the object when the touch ended.
    touchable->OnTouchEnded = {m_listening, [this](bool isOnIt) { m_trace += isOnIt ? "up " : "off "; }};
    // Touching has not been switched on yet, so a tap right on the object must leave no trace.
    Tap({960, 540});
    EXPECT_EQ(m_trace, "");

    *TouchableObject::TouchingEnabled = true;
    // The finger is released 660 to the left of where it went down, far outside the rect of 200.
    // That must give a single "off", not one for leaving and another for the release.
    Drag({960, 540}, {300, 540});
    // Takes the trace and empties it, so the tap below is judged by itself.
    EXPECT_EQ(std::exchange(m_trace, ""), "down off ");
    Tap({960, 540});
    EXPECT_TRUE(m_trace.starts_with("down up ")) << m_trace;
}

TEST_F(CasualTemplateTest, APressPassesThroughToTheNearestTouchableObject) {
    // Camera and level share one object, because OneTapLevel looks for its camera among the
    // components beside it.
    Spawn(R"({"Camera": {"size": 5}, "OneTapCamera": {}, "OneTapLevel": {}})");
    // Both circles cover the middle of the screen, with centres 0.8 and 0.3 away from it. The
    // farther one is spawned first, so taking simply the first object found would give the wrong
    // name.
    Spawn(R"({"name": "far", "layer": "Block", "pos": [0.8, 0], "CircleCollider": 1, "TouchableObject": {}})");
    Spawn(R"({"name": "near", "layer": "Block", "pos": [-0.3, 0], "CircleCollider": 1, "TouchableObject": {}})");
    const auto input =
        Show(R"({"rect": "fill", "HitArea": {}, "InputPassthrough": {}})")->GetComponent<InputPassthrough>();
    input->onTouchedScreen = {m_listening, [this] { m_trace += "screen:"; }};
    // The handler is also called when nothing was hit, with an empty reference, so it must check
    // before asking for the name.
    input->onTouchableObjectTapped = {
        m_listening, [this](const Ref<TouchableObject>& object) { m_trace += object ? object->Name() + " " : "none"; }};
    Tap({960, 540});
    // Near the corner there is no collider. The touch on the screen is still reported, followed by
    // an empty object.
    Tap({100, 100});
    EXPECT_EQ(m_trace, "screen:near screen:none");
}

TEST_F(CasualTemplateTest, BezierGroundPassesItsCurveOnThroughItsRecord) {
    const auto spawn = [this] {
        return Spawn(R"({"BezierCurve": {}, "BezierGround": {}})")->GetComponent<BezierGround>();
    };
    // Two separate objects, of which only the first has its curve set up. The points and the
    // precision of 4 can reach the second only through the record given to SetData.
    const Ref<BezierGround> first = spawn(), second = spawn();
    first->GetComponent<BezierCurve>()->Init();
    first->GetComponent<BezierCurve>()->SetBezierPrecision(4);
    second->SetData(first->Data());
    EXPECT_GT(second->Data().bezierCurve.Count(), 1);
    EXPECT_EQ(second->Data().bezierPrecision, 4);
}

TEST_F(CasualTemplateTest, PackNamesGiveTheirNumbersAndDifficultyGroupsGrow) {
    // The number is read with or without the file ending, and a name without digits gives 0. The
    // first pair spells out its type so that the plain braces after it can be converted to it.
    for (const auto& [name, number] : {std::pair("LevelPack12.zip", 12), {"LevelPack7", 7}, {"LevelPackX.zip", 0}}) {
        EXPECT_EQ(CoreLevelLoaderCasual().ParseNumberFromLevelPackName(name), number);
    }
    LevelDifficultyGroups groups;
    groups.AddLevelToGroup(2, "tough.json");
    // Adding to group 2 of an empty list also creates groups 0 and 1, hence three. This is an
    // ASSERT because the next lines index the third group.
    ASSERT_EQ(groups.Groups().size(), 3u);
    EXPECT_EQ(groups.Groups()[2].GetLevelByIndex(0), "tough.json");
    // An index past the last level gives an empty string.
    EXPECT_EQ(groups.Groups()[2].GetLevelByIndex(1), "");
}

// Content that the casual loader does not know.
class PackedContent : public LevelContentCasual {};
// Derives from the common base and not from LevelContentCasual, which is what makes it foreign to
// the loader. Its setters drop what they are given.
class ServedContent : public CommonCore::CoreLevelContentBase {
public:
    CoreEnums::Level::LevelContentType ContentType() const override { return {}; }
    bool ProcessingAssets() const override { return false; }
    void SetProcessingAssets(bool) override {}
    const ::LevelsMetaFile& LevelsMetaFile() const override { return m_metaFile; }
    void SetLevelsMetaFile(::LevelsMetaFile) override {}
    bool LoadLevelListFromJson(const std::string&) override { return false; }
    const std::shared_ptr<::LevelList>& LevelList() const override { return m_list; }
    void SetLevelList(std::shared_ptr<::LevelList>) override {}
    std::string ContentPath() const override { return {}; }
    void SetMetaData(const std::string&) override {}
    void AddLevel(int, const std::string&) override {}
    bool HasLevelByNumber(int) const override { return false; }
    bool MapLevelToLevelPack(const std::string&, int) override { return false; }

private:
    ::LevelsMetaFile m_metaFile;
    // LevelList returns a reference, so there has to be a member for it to refer to, even if it
    // stays empty.
    std::shared_ptr<::LevelList> m_list;
};

TEST_F(CasualTemplateTest, TheStubLoaderHoldsOnlyCasualContent) {
    CoreLevelLoaderCasual loader;
    // A new loader already has content, with the tag "none" and no level list, so callers need not
    // set any first.
    ASSERT_TRUE(loader.CurrentLevelContent());
    EXPECT_EQ(loader.CurrentLevelContent()->LevelsMetaFile().tag, "none");
    EXPECT_FALSE(loader.CurrentLevelContent()->LevelList());

    const auto packed = std::make_shared<PackedContent>();
    packed->SetLevelList(std::make_shared<LevelList>());
    loader.SetCurrentLevelContent(packed);
    EXPECT_EQ(loader.CurrentLevelContent(), packed);
    EXPECT_TRUE(loader.CurrentLevelContent()->LevelList());

    // Content of a foreign type does not leave the packed content in place: the loader ends up
    // with none at all.
    loader.SetCurrentLevelContent(std::make_shared<ServedContent>());
    EXPECT_FALSE(loader.CurrentLevelContent());
}

using CasualHudTest = GameTest;

TEST_F(CasualHudTest, TheTutorialBannerTakesThePlaceOfTheObjectivesAndGivesItBack) {
    Run("to-map");
    // Both files must be added before the HUD is instantiated, since its template and its listener
    // are looked up by these names.
    AssetLibrary::AddFile("LessonEvent.data.json", R"({"$type": "GameEvent"})");
    AssetLibrary::AddFile("OneTapHud.template.json", R"({"rect": "fill",
        "HUDHandler": {"offset": 200, "moveDuration": 0.5, "tutorialBanner": "TutorialContainer",
            "tutorialActivatedEventListener": {"listenEvent": "LessonEvent", "response": "OnTutorialActivated"}},
        "/ObjectiveContainer": {"rect": [100, 100]},
        "/TutorialContainer": {"rect": [100, 100],
            "TutorialBanner": {"tutorials": [["hard", "icon-star", "DIFFICULTY/hard", "DIFFICULTY/extreme"]]},
            "/Image": {"Image": {}}, "/Title": {"LocalizedRichText": {}}, "/Description": {"LocalizedRichText": {}}}})");
    const Ref<Transform> hud = Container::Current()
                                   .Instantiate(AssetLibrary::Load<SceneObject>("OneTapHud"), Vector3(0), 0,
                                                PopupHost::Instance()->GetTransform())
                                   ->GetTransform();
    // Gives the height of the objectives first and that of the banner second, read afresh at every
    // call.
    const auto heights = [hud] {
        return std::pair(RectTransform::Of(hud->Find("ObjectiveContainer"))->AnchoredPosition().y,
                         RectTransform::Of(hud->Find("TutorialContainer"))->AnchoredPosition().y);
    };
    Raise("LessonEvent", TutorialActivated::Create("hard"));
    Run("seconds 0.25");
    // Halfway through the move of 0.5 seconds, the banner should be about halfway from 200 down to
    // 0.
    EXPECT_NEAR(heights().second, 100, 10);
    Run("seconds 0.5\nexpect-text TutorialContainer/Title Hard");
    // By now 0.75 seconds have passed and the move is over, so the end positions can be compared
    // exactly: objectives out by the offset, banner in place.
    EXPECT_EQ(heights(), std::pair(200.f, 0.f));
    // An empty tutorial name ends the tutorial, and the two containers change places again.
    Raise("LessonEvent", TutorialActivated::Create(""));
    Run("seconds 0.75");
    EXPECT_EQ(heights(), std::pair(0.f, 200.f));
}

} // namespace
