/*
 * Checks that animations written as short JSON phrases move things to the right place and tell
 * their events in the right order. Rigs play them on numbered tracks, clips play them on scene
 * objects, and an animator graph chooses among them by state and parameters. Many tests let
 * listeners append to one string and compare it whole, so a missing, repeated or misplaced call
 * shows up. The last two draw a rig and read pixels from the screen.
 */
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/AssetCheck.h"
#include "support/EngineTest.h"
#include "support/RenderTest.h"

#include <algorithm>

// Stands in for a game component that animations reach by name: a clip drives its level and events
// call Note. Each note ends with a space, which the expected strings must include.
struct AnimationNotebook : Behaviour {
    DESCRIBED(AnimationNotebook, Behaviour)

    void Note(const std::string& text) { notes += text + " "; }

    std::string notes;
    float level = 0;
};

DESCRIBE(AnimationNotebook) {
    // The level and Note are listed because the JSON texts below address them by name. The notes
    // are read from C++ alone and need no entry.
    FIELDS(level);
    METHODS(Note);
}

namespace {

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        // Bone places are given in rig space even for a child, at 80 to a world unit: the arm
        // rests at (1, 0) and the hand at (2, 0), one unit from the arm. Walk lasts one second and
        // lists its events out of order on purpose. Run is Walk at double speed, so it takes half
        // a second.
        AssetLibrary::AddFile("testWalker.rig.json", R"json({
            "bones": {"hand": "in arm at 160,0", "arm": "at 80,0"},
            "animations": {
                "Walk": {"arm.turn": "linear 0 90", "events": "0.75:late 0:first 0.5:half"},
                "Raise": {"length": 0.5, "arm.y": 80, "events": "0.25:Note(raised up)"},
                "Run": {"like": "Walk", "speed": 2}
            }})json");
    }

    // Spawns a fresh rig and writes down what its player tells: "+Walk" for a start, the bare name
    // for an event and "Walk!" for a completion. Listeners on the player hear the entries of its
    // tracks, while a test can also listen to a single entry.
    RigPlayer& Walker() {
        RigPlayer& player =
            Spawn(R"({"RigRenderer": "testWalker", "AnimationNotebook": {}})")->GetComponent<RigRenderer>()->Player();
        player.Started.Add(Owner::Run(), [this](TrackEntry& entry) { m_heard += "+" + entry.Name() + " "; });
        player.Event.Add(Owner::Run(), [this](TrackEntry&, const TimedEvent& event) { m_heard += event.name + " "; });
        player.Completed.Add(Owner::Run(), [this](TrackEntry& entry) { m_heard += entry.Name() + "! "; });
        return player;
    }

    std::string m_heard;
};

TEST(KeysTest, Phrases) {
    // Each case gives a phrase, a time and the value expected then, fitted to 2 seconds. Values
    // without a time are spread evenly: "linear 0 4 0" has keys at 0, 1 and 2, so 0.5 gives 2. In
    // "linear 0 2 1:4" the middle value falls at 0.5. Before the first key and after the last, the
    // nearest value holds. "jump" keeps the old value up to the next key, and "in" starts slowly:
    // halfway to 8 gives 8 * 0.25 = 2.
    const std::tuple<const char*, float, float> cases[] = {
        {"3", 1, 3},
        {"linear 0 4 0", 0.5f, 2},
        {"0:1 1:3", 5, 3},
        {"0 jump 8", 1.9f, 0},
        {"1:5 2:9", 0, 5},
        {"linear 0 2 1:4", 0.5f, 2},
        {"0 in 8", 1, 2},
        {"0 10", 1, 5},
        {"#ff0000 #000000", 1, 0.5f},
    };
    for (const auto& [phrase, time, expected] : cases) {
        Keys keys(phrase, Keys::Kind::Numbers);
        keys.Fit(2);
        EXPECT_NEAR(keys.ValueAt(time).x, expected, 1e-4f) << phrase;
    }
    // The constructor itself must refuse these, before any Fit: among them are times that run
    // backwards, an unknown word between values and a time that is no number.
    for (const char* faulty : {"", "1:0 0:1", "0 wobbly 1", "x:1"}) {
        EXPECT_THROW(Keys(faulty, Keys::Kind::Numbers), JsonError) << faulty;
    }
}

TEST_F(AnimationTest, OneLongFrameTellsEverythingOnceAndInOrder) {
    RigPlayer& player = Walker();
    player.SetAnimation(0, "Walk", false);
    player.AddAnimation(0, "Run", true);
    // One step spans several plays: Walk fills the first second and Run two rounds of half a
    // second, which leaves 0.1 seconds of a third round. At double speed that reaches 0.2 in
    // Walk's time, past "first" but short of "half". The zero step after it must not tell "first"
    // again.
    player.Update(2.1f);
    player.Update(0);
    EXPECT_EQ(m_heard, "+Walk first half late Walk! +Run first half late Run! first half late Run! first ");
}

TEST_F(AnimationTest, AListenerMayReplaceTheAnimationWhichThenNeverCompletes) {
    RigPlayer& player = Walker();
    // The listener swaps the animation while its entry is still telling events, so "late" and
    // "Walk!" are never heard. "+Raise" comes before "half" in the string because the entry's own
    // listener runs ahead of the player's.
    player.SetAnimation(0, "Walk", false)->Event.Add(Owner::Run(), [&](TrackEntry&, const TimedEvent& event) {
        if (event.name == "half") {
            player.SetAnimation(0, "Raise", false)->Completed.Add(Owner::Run(), [&] {
                // Setting an animation drops what was queued on the track, so the Walk added below
                // never starts. The nested zero step tells Run's "first" while Raise is still
                // completing, which puts it before "Raise!".
                player.SetAnimation(0, "Run", false);
                player.Update(0);
            });
            player.AddAnimation(0, "Walk", true);
        }
    });
    for (int i = 0; i < 4; ++i) {
        player.Update(5);
    }
    EXPECT_EQ(m_heard, "+Walk first +Raise half Note +Run first Raise! half late Run! ");
}

TEST_F(AnimationTest, TracksBlendAndAnEmptyEntryFadesOutAndIsDisposed) {
    RigPlayer& player = Walker();
    const Ref<RigBone> hand = player.FindBone("hand");
    player.SetAnimation(0, "Walk", false);
    player.SetAnimation(3, "Raise", true)->alpha = 0.5f;
    player.Update(1);
    // Walk has turned the arm by 90 degrees, which puts the hand one unit above the arm at (1, 1).
    // Raise lifts the arm by 80, one unit, and at half alpha adds 0.5.
    EXPECT_LT(glm::distance(hand->Position(), {1, 1.5f}), 1e-4f);

    bool disposed = false;
    player.ClearTrack(3);
    // Walk has already ended, so the empty entry starts at once and takes one second to fade the
    // pose out: after half of it, 90 degrees have become 45. Its disposal comes with the end of
    // the fade, when the hand is back at rest.
    player.AddEmptyAnimation(0, 1)->Disposed.Add(Owner::Run(), [&] { disposed = true; });
    player.Update(0.5f);
    EXPECT_NEAR(hand->Rotation(), 45, 0.01f);
    EXPECT_FALSE(disposed);
    player.Update(0.5f);
    EXPECT_TRUE(disposed);
    EXPECT_FALSE(player.Current());
    EXPECT_EQ(hand->Position(), Vector2(2, 0));
}

TEST_F(AnimationTest, AnUnknownAnimationIsAnErrorButStillCompletes) {
    // The entry carries no name, yet it starts and completes, so code that waits for the
    // completion goes on.
    Walker().SetAnimation(0, "Fly", false);
    RunFrames();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(m_heard, "+ ! ");
}

TEST_F(AnimationTest, AClipMovesObjectsCallsMethodsAndPlaysItsQueue) {
    const Ref<SceneObject> object = Spawn(R"json({
        "AnimationNotebook": {},
        "ClipPlayer": {"clips": {
            "Open": {"Lid.y": "0 2", "Lid.active": "0:1 0.9:0", ".AnimationNotebook.level": "0 7", "length": 1,
                     "events": "1:Note(last) 0.2:Note(early)"},
            "Shut": {"Lid.y": "2 0", "scale": "0:1 0.5:3"}}},
        "/Lid": {"pos": [1, 1]}})json");
    const Ref<ClipPlayer> player = object->GetComponent<ClipPlayer>();
    const Ref<AnimationNotebook> notebook = object->GetComponent<AnimationNotebook>();
    const Ref<Transform> lid = object->GetTransform()->Find("Lid");
    // The clip's name is passed to Note, which adds "Open" to the same list as the events and
    // shows that completion comes after the event at the clip's very end.
    player->Completed.Add(notebook, &AnimationNotebook::Note);
    player->Play();
    player->PlayQueued("Shut");
    player->AddEvent("Open", {0, "Note", "start"});
    // At this speed the first run of frames goes past the end of the one-second Open. Its final
    // values must still be applied exactly, and the queued Shut has begun but not yet moved the
    // lid.
    Time::SetScale(100);
    RunFrames();
    EXPECT_EQ(notebook->notes, "start early last Open ");
    EXPECT_EQ(notebook->level, 7);
    // A clip's position keys are added to the authored place: the lid sits at y 1 and the key 2
    // takes it to 3. It is moved to the end although the clip switched it off at 0.9.
    EXPECT_EQ(lid->LocalPosition(), Vector3(1, 3, 0));
    EXPECT_FALSE(lid->GetSceneObject()->IsActive());
    EXPECT_TRUE(player->IsPlaying("Shut"));

    RunFrames();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(lid->LocalPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(3, 3, 1));
}

TEST_F(AnimationTest, AnAnimatorFollowsItsGraph) {
    const Ref<SceneObject> object = Spawn(R"({
        "AnimationNotebook": {},
        "Animator": {"graph": {
            "triggers": "Raise", "bools": "Hurry", "ints": "Mood",
            "states": {"Idle": "play Walk loop", "Raise": "then Idle", "Run": "loop", "Grow": {"scale": "1 2"}},
            "transitions": ["Idle > Run if Hurry", "Run > Idle if !Hurry end", "* > Grow if Mood>1"]}},
        "/Body": {"RigRenderer": "testWalker"}})");
    const Ref<Animator> animator = object->GetComponent<Animator>();
    const RigPlayer& rig = object->GetComponentInChildren<RigRenderer>()->Player();
    // Returns the graph's state together with the rig's animation, so that one comparison shows
    // whether the two agree. The rig must be playing something, as Current is dereferenced.
    const auto after = [&](double seconds) {
        RunSeconds(seconds);
        return animator->StateName() + " " + rig.Current()->Name();
    };
    // At speed 0 no animation time passes, but a trigger must still change the state.
    animator->SetSpeed(0);
    animator->SetTrigger(ParameterId("Raise"));
    EXPECT_EQ(after(1), "Raise Raise");
    animator->SetSpeed(1);
    EXPECT_EQ(after(0.6), "Idle Walk");
    EXPECT_EQ(object->GetComponent<AnimationNotebook>()->notes, "raised up ");
    animator->SetBool("Hurry", true);
    EXPECT_EQ(after(0.6), "Run Run");
    // This transition is marked "end", so it waits for the round to finish. Run has played 0.6
    // seconds in rounds of 0.5; 0.2 more makes 0.8, still inside the second round, and another 0.3
    // passes its end at 1.0.
    animator->SetBool("Hurry", false);
    EXPECT_EQ(after(0.2), "Run Run");
    EXPECT_EQ(after(0.3), "Idle Walk");
    animator->SetInt("Mood", 2);
    RunSeconds(1.5);
    // Grow lasts one second and does not loop, so the normalized time runs on past 1 while the
    // scale holds its last value.
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 0.02f);
    EXPECT_EQ(object->GetTransform()->LocalScale().x, 2);

    // Switching the object off and on starts the graph afresh, parameters included: if Mood were
    // still 2, the transition from any state would lead straight back to Grow.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(after(0.1), "Idle Walk");
}

TEST_F(AnimationTest, TheAssetCheckNamesFaults) {
    AssetLibrary::AddFile("testBad.rig.json", R"({"extends": "testWalker", "animations": {"Nod": {"head.turn": 1}}})");
    AssetLibrary::AddFile("TestBad.template.json", R"({"ClipPlayer": {"clips": {"Go": {"Lid.x": 1}}},
        "RigRenderer": {"rig": "testWalker", "animation": "Swim"}})");
    const std::vector<std::string> faults = CheckAnimationAssets();
    // Exactly one fault also means that the rig being extended is found in order; the missing bone
    // is in neither.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].ends_with(R"(testBad.rig.json: animation Nod: there is no bone "head")")) << faults[0];
    // The two faults are the clip's missing child "Lid" and the rig's unknown animation "Swim".
    // The filter limits the check to this one template.
    EXPECT_EQ(CheckAuthoredAssets([](const std::string& name) { return name == "TestBad"; }).size(), 2u);
}

using RigDrawingTest = RenderTest;

TEST_F(RigDrawingTest, ARigThatExtendsAnotherWalksInItsOwnArt) {
    // Sprites are found by rig or skin name plus bone name. There is no leg in red or green, so
    // the leg must come from the base rig and stay blue throughout.
    AddSprite("testBase_body", Color::Black);
    AddSprite("testBase_leg", Color::Blue);
    AddSprite("testRed_body", Color::Red);
    AddSprite("testGreen_body", Color::Green);
    AssetLibrary::AddFile("testBase.rig.json", R"({
        "bones": {"leg": "$ in body at 0,-120 pivot 0,0", "body": "$"},
        "animations": {"Walk": {"leg.turn": "0 90", "x": "0 160"}}})");
    AssetLibrary::AddFile("testRed.rig.json", R"({"extends": "testBase", "skins": {"Green": "testGreen"}})");
    RigPlayer& player = Spawn(R"({"RigRenderer": {"rig": "testRed", "animation": "Walk", "loop": false}})")
                            ->GetComponent<RigRenderer>()
                            ->Player();

    const Bitmap start = Graphics::CaptureScreen();
    EXPECT_EQ(ColorAt(start, {0, 0}), "FF0000");
    EXPECT_EQ(ColorAt(start, {0, -1.5f}), "0000FF");

    // After a second Walk holds its last pose: the body has moved by 160, or 2 units. The leg has
    // swung 90 degrees around the pivot at the origin, from (0, -1.5) to (1.5, 0), which with the
    // body's 2 makes 3.5.
    RunFrames(60);
    player.SetSkin("Green");
    const Bitmap end = Graphics::CaptureScreen();
    EXPECT_EQ(ColorAt(end, {0, 0}), "FFFFFF");
    EXPECT_EQ(ColorAt(end, {2, 0}), "00FF00");
    EXPECT_EQ(ColorAt(end, {3.5f, 0}), "0000FF");
}

TEST_F(RigDrawingTest, UnderACanvasAClipSlidesAndFadesARig) {
    AddSprite("testDot_body", Color::Red);
    AssetLibrary::AddFile("testDot.rig.json", R"({"bones": {"body": "$"}})");
    const Ref<SceneObject> canvas = Spawn(R"({"rect": {}, "Canvas": {}, "/Panel": {
        "CanvasGroup": {}, "/Dot": {"RigRenderer": "testDot"},
        "ClipPlayer": {"autoplay": true, "clips": {"Show": {"x": "0 480", "alpha": "0 1"}}}}})");
    // The clip starts by itself at alpha 0, so the rig must not show even before a frame has run.
    EXPECT_EQ(ColorAt(Graphics::CaptureScreen(), {0, 0}), "FFFFFF");

    RunFrames(60);
    const Bitmap end = Graphics::CaptureScreen();
    const Vector2Int centre(canvas->GetComponentInChildren<RigRenderer>()->Bounds().Center());
    EXPECT_GT(centre.x, 400);
    // The pixel is looked up through the rig's own bounds, so they must follow the slide just as
    // the drawing does. Pure red means that the fade has reached full alpha.
    EXPECT_EQ(end.Pixel(centre.x, centre.y).ToHexRgb(), "FF0000");
}

} // namespace
