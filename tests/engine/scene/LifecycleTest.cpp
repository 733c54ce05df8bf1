/*
 * Checks when the engine calls a component's hooks, and how objects, scenes and transforms behave
 * as they are made, moved and destroyed. Tracer writes each hook it receives into one shared
 * string and then hands control to a callback that a test may set, so a test can both compare the
 * order of calls and act from within a hook. Marks for the frame's phases go into the same string
 * when switched on. Counted and Spinner serve the tests of freeing and of allocation, and the
 * transform tests compare positions worked out by hand.
 */
#include "engine/reflect/Describe.h"
#include "engine/scene/FrameLoop.h"
#include "support/AllocationCount.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

std::string s_trace;
// The phase marks below are there for every test in the program, so they stay silent unless a test
// asks for them.
bool s_tracesPhases = false;
// Runs inside the hook that was just noted, and may destroy the component or throw.
std::function<void(Behaviour&, std::string_view)> s_onHook;

class Tracer : public Behaviour, public IInjected {
    DESCRIBED(Tracer, Behaviour)

    void Note(const char* hook) {
        // Noted before the callback runs, so the hook is in the trace even if the callback throws.
        // Nothing of the object is used after the callback, which may have destroyed it.
        s_trace += Name() + "." + hook + " ";
        if (s_onHook) {
            s_onHook(*this, hook);
        }
    }
    void OnInjected() override { Note("inject"); }
    void OnAwake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
};

DESCRIBE(Tracer) {}

// Counts destructor runs, not OnDestroy calls. It outlives a test, so each test that reads it sets
// it to 0 first.
int s_freed = 0;

class Counted : public Behaviour {
    DESCRIBED(Counted, Behaviour)

public:
    ~Counted() override { ++s_freed; }
};

DESCRIBE(Counted) {}

// Turns a little further each frame, so that a frame counted as idle still has transforms to
// update.
class Spinner : public Behaviour {
    void OnFrame() override { GetTransform()->SetLocalRotation(static_cast<float>(Time::Now())); }
};

template <FramePhase Phase, char Mark>
FrameHook MarkPhase() {
    // The phase and letter are template arguments, so the lambda captures nothing. The braces
    // matter: they make a string of two characters, the letter and a space, where parentheses
    // would take the letter as a count and give 73 spaces for 'I'.
    return {Phase, [] { s_tracesPhases ? void(s_trace += std::string{Mark, ' '}) : void(); }};
}

// Nothing refers to this array again; constructing the hooks at startup is what puts them in the
// frame.
const FrameHook s_marks[] = {
    MarkPhase<FramePhase::Input, 'I'>(),      MarkPhase<FramePhase::Physics, 'P'>(),
    MarkPhase<FramePhase::Contacts, 'C'>(),   MarkPhase<FramePhase::FixedRoutines, 'F'>(),
    MarkPhase<FramePhase::Routines, 'R'>(),   MarkPhase<FramePhase::Animation, 'A'>(),
    MarkPhase<FramePhase::Layout, 'L'>(),     MarkPhase<FramePhase::Draw, 'D'>(),
    MarkPhase<FramePhase::EndOfFrame, 'E'>(),
};

constexpr const char* Family =
    R"({"name": "a", "Tracer": {}, "/b": {"Tracer": {}}, "/off": {"active": false, "Tracer": {}}})";

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { s_trace.clear(); }
    ~LifecycleTest() override {
        // Callbacks refer to locals of the test that set them, so none may be left for the base
        // fixture's teardown or for the next test.
        s_onHook = nullptr;
        s_tracesPhases = false;
    }
    // Empties the trace as it reads it, so that the next comparison sees only the hooks since this
    // one.
    static std::string TakeTrace() { return std::exchange(s_trace, {}); }
};

TEST_F(LifecycleTest, ATreeIsInjectedWholeAndThenWokenInsideTheCall) {
    const Ref<SceneObject> root = Spawn(Family);
    // The inactive child is injected with the rest but not woken, and no object wakes before the
    // whole tree is injected.
    EXPECT_EQ(TakeTrace(), "a.inject b.inject off.inject a.awake a.enable b.awake b.enable ");

    root->SetActive(false);
    // Active in itself but under an inactive root, it hears nothing yet. Its first awake comes
    // when the root is switched on, while the other two, woken before, are only enabled.
    Scenes::Find("a/off", Inactive::Include)->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.disable b.disable ");
    root->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.enable b.enable off.awake off.enable ");
}

TEST_F(LifecycleTest, AFrameRunsItsPhasesInOrder) {
    const Ref<SceneObject> root = Spawn(Family);
    // Destroy waits for the end of the frame, so b still takes part in every phase, and its
    // disable and destroy come after the E.
    Destroy(Scenes::Find("b"));
    TakeTrace();
    s_tracesPhases = true;
    // 0.04 seconds hold two fixed steps of 0.02, hence the fixed group twice between one start and
    // one frame.
    m_engine->RunFrame(0.04, true);
    EXPECT_EQ(TakeTrace(),
              "I a.start b.start a.fixed b.fixed P C F a.fixed b.fixed P C F a.frame b.frame R A "
              "a.late b.late L D E b.disable b.destroy ");
}

TEST_F(LifecycleTest, TheTimeScaleChangesTheNumberOfStepsNotTheirLength) {
    int steps = 0;
    s_onHook = [&](Behaviour&, std::string_view hook) {
        if (hook == "fixed") {
            ++steps;
            EXPECT_FLOAT_EQ(Time::Delta(), 0.02f);
        }
    };
    Spawn(R"({"Tracer": {}})");
    Time::SetScale(6);
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(1);
    // One second at scale 6 is 6 seconds of game time, or 300 steps of 0.02; the second at scale 0
    // adds none, though unscaled time goes on to 2.
    EXPECT_EQ(steps, 300);
    EXPECT_NEAR(Time::UnscaledNow(), 2, 1e-6);
}

TEST_F(LifecycleTest, AnyHookMayDestroyItsOwnTreeOrLoadAScene) {
    const std::function<void(Behaviour&)> deeds[] = {
        [](Behaviour& self) { DestroyNow(&self); },
        [](Behaviour& self) { DestroyNow(self.GetSceneObject()); },
        [](Behaviour& self) { DestroyNow(self.GetTransform()->Root()->GetSceneObject()); },
        [](Behaviour& self) { Destroy(self.GetSceneObject()); },
        [](Behaviour&) { Scenes::Load("Empty"); },
    };
    AssetLibrary::AddFile("Empty.scene.json", "{}");
    for (const char* when : {"inject", "awake", "enable", "start", "fixed", "frame", "late", "disable", "destroy"}) {
        for (const auto& deed : deeds) {
            Ref<Behaviour> doer;
            s_onHook = [&](Behaviour& self, std::string_view hook) {
                // The deed is done once a round. The doer is set before it, so that hooks which
                // the deed itself sets off do not start it again.
                if (hook == when && self.Name() == "b" && !doer.IsSet()) {
                    doer = &self;
                    deed(self);
                }
            };
            const Ref<SceneObject> root = Spawn(Family);
            RunFrames(3);
            // The disable and destroy rounds need this to set off their hook. In other rounds the
            // tree may be gone already, and destroying it again must do no harm.
            Destroy(root);
            RunFrames(2);

            const std::string trace = TakeTrace();
            // First and last find agree when b was destroyed once, and also when it never heard
            // the hook, both then being npos.
            EXPECT_EQ(trace.find("b.destroy"), trace.rfind("b.destroy")) << when;
            // A reference that was set and now tests false tells a destroyed object from one never
            // assigned, which shows that the deed was really done.
            EXPECT_TRUE(doer.IsSet() && !doer) << when;
            EXPECT_THROW(doer->Name(), MissingReference);
            EXPECT_TRUE(Scenes::Active().Roots().empty());
        }
    }
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheOthersGoOn) {
    s_onHook = [](Behaviour& self, std::string_view hook) {
        if (hook == "frame" && self.Name() == "a") {
            throw std::runtime_error("oops");
        }
    };
    Spawn(Family);
    RunFrames();
    EXPECT_THAT(TakeTrace(), testing::HasSubstr("b.frame"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Exception in Tracer::OnFrame of a: oops"));
}

TEST_F(LifecycleTest, QuittingRunsTheHooksAndKillingDoesNot) {
    const Ref<SceneObject> first = Spawn(R"({"name": "a", "Tracer": {}})");
    TakeTrace();
    // Not paused to begin with, so this changes nothing and no resume appears in the trace.
    m_engine->SetPaused(false);
    m_engine->SetPaused(true);
    Restart();
    EXPECT_EQ(TakeTrace(), "a.pause a.quit a.disable a.destroy ");

    const Ref<SceneObject> second = Spawn(R"({"name": "a", "Tracer": {}})");
    TakeTrace();
    m_engine->Kill();
    Restart();
    EXPECT_EQ(TakeTrace(), "");
    // Even after a kill, which runs no hooks, references to the old objects must read as gone.
    EXPECT_FALSE(first || second);
}

TEST_F(LifecycleTest, AHeldLoadWaitsAndStandsInNoOthersWay) {
    AssetLibrary::AddFile("Loader.scene.json", R"({"index": 1, "/Logo": {}})");
    AssetLibrary::AddFile("Level.scene.json", R"({"/Ground": {}})");
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    const auto held = Scenes::LoadAsync("Level", false);
    // Loads by the index that the scene file gives. The held load was asked for first, yet must
    // not block this one.
    Scenes::Load(1);
    RunFrames(3);
    EXPECT_TRUE(Scenes::Find("/Logo"));
    // A held load stops at 0.9 until its activation is allowed.
    EXPECT_FLOAT_EQ(held->Progress(), 0.9f);

    held->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(held->isDone);
    EXPECT_EQ(Scenes::Active().Name(), "Level");
    EXPECT_FALSE(Scenes::Find("Logo"));
    EXPECT_TRUE(kept);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    Transform* parent = Spawn(R"({"pos": [10, 0], "rot": 90, "scale": [-2, 2, 0]})")->GetTransform();
    Transform* child = Spawn(R"({"pos": [3, 4], "rot": 30})")->GetTransform();

    child->SetParent(parent);
    EXPECT_NEAR(child->Position().x, 3, 1e-4);
    EXPECT_NEAR(child->Position().y, 4, 1e-4);
    EXPECT_FLOAT_EQ(child->Rotation(), 30);

    child->SetParent(nullptr, Keep::Local);
    // Under the parent the child's local place is (-2, 3.5): scaled to (4, 7), turned by 90
    // degrees to (-7, 4) and moved by 10, it gives (3, 4). Keeping the local pose without a parent
    // leaves x at -2.
    EXPECT_NEAR(child->Position().x, -2, 1e-4);
    EXPECT_THROW(parent->SetParent(parent), std::logic_error);
}

TEST_F(LifecycleTest, DescendantsFollowEveryMoveAboveThem) {
    const auto near = [](Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4);
        EXPECT_NEAR(actual.y, expected.y, 1e-4);
    };
    Transform* top =
        Spawn(R"({"pos": [1, 0], "/Middle": {"pos": [0, 1], "/Bottom": {"pos": [1, 1]}}})")->GetTransform();
    const Ref<Transform> middle = top->Find("Middle");
    const Ref<Transform> bottom = top->Find("Middle/Bottom");
    near(bottom->Position2D(), {2, 2});

    // Two moves with no read between them, then one after the middle alone was read.
    top->SetPosition2D({5, 0});
    top->SetLocalRotation(90);
    // Seen from the top, the bottom lies at (1, 2). Turned by 90 degrees that is (-2, 1), and with
    // (5, 0) added, (3, 1). The scale of 2 further on makes it (-4, 2), and so (1, 2).
    near(bottom->Position2D(), {3, 1});
    near(middle->Position2D(), {4, 0});
    top->SetLocalScale({2, 2, 1});
    near(bottom->Position2D(), {1, 2});

    Transform* other = Spawn(R"({"pos": [0, 10]})")->GetTransform();
    middle->SetParent(other, Keep::Local);
    near(bottom->Position2D(), {1, 12});
    other->SetLocalScale({2, 2, 1});
    near(bottom->Position2D(), {2, 14});
    // The bottom stays at (2, 14) through this change of parent, then goes 5 to the left with the
    // top.
    middle->SetParent(top, Keep::World);
    top->SetPosition2D({0, 0});
    near(bottom->Position2D(), {-3, 14});
}

// A move leaves alone the children that nothing has read since the last one; they must still follow once read, however
// the list of children has changed in between.
TEST_F(LifecycleTest, ChildrenLeftUnreadFollowWhenReadWhateverTheirPlace) {
    // Reading is part of the test: a child whose position was asked for is treated differently at
    // the next move from one left unread.
    const auto x = [](const Ref<Transform>& transform) { return transform->Position2D().x; };
    Transform* top = Spawn(R"({"/Hidden": {}, "/Shown": {"pos": [1, 0]}})")->GetTransform();
    const Ref<Transform> hidden = top->Find("Hidden");
    const Ref<Transform> shown = top->Find("Shown");
    EXPECT_FLOAT_EQ(x(shown), 1);
    top->SetPosition2D({10, 0});
    EXPECT_FLOAT_EQ(x(shown), 11);

    // The shown child takes the place of one that a move has left alone, and then moves up when that one leaves.
    hidden->SetAsLastSibling();
    top->SetPosition2D({20, 0});
    EXPECT_FLOAT_EQ(x(shown), 21);
    hidden->SetAsFirstSibling();
    top->SetPosition2D({30, 0});
    EXPECT_FLOAT_EQ(x(shown), 31);
    hidden->SetParent(nullptr, Keep::Local);
    top->SetPosition2D({40, 0});
    EXPECT_FLOAT_EQ(x(shown), 41);
    // Its local place is 0. A world place left over from its time under the top would show here as
    // another number.
    EXPECT_FLOAT_EQ(x(hidden), 0);

    // Past the first 64 children.
    for (int index = 0; index < 70; ++index) {
        Spawn(R"({"pos": [0, 1]})", top);
    }
    const Ref<Transform> last = Ref(top->Child(top->ChildCount() - 1));
    const Ref<Transform> middle = Ref(top->Child(40));
    // Reads both, one on each side of the 64th child, before the two moves that follow with no
    // read between them.
    EXPECT_FLOAT_EQ(x(last) + x(middle), 80);
    top->SetPosition2D({50, 0});
    top->SetPosition2D({60, 0});
    EXPECT_FLOAT_EQ(x(last), 60);
    EXPECT_FLOAT_EQ(x(middle), 60);
    EXPECT_FLOAT_EQ(x(shown), 61);
}

TEST_F(LifecycleTest, AnIdleFrameWithFiveThousandObjectsAllocatesNothing) {
    for (int index = 0; index < 5000; ++index) {
        SceneObject::Create("Idler")->AddComponent<Spinner>();
    }
    // Lets the first frames make whatever allocations they need before the count is taken.
    RunFrames(3);
    const std::size_t before = AllocationCount();
    RunFrames(10);
    EXPECT_EQ(AllocationCount(), before);
    // Guards against a counter that counts nothing, with which the check above would pass for no
    // reason.
    EXPECT_GT(before, 5000u);
}

// The engine finds what it keeps by address; thousands made and destroyed in a scrambled order, some while others
// are new, must each be freed at the end of the frame in which they went, and only then.
TEST_F(LifecycleTest, ThousandsOfObjectsDestroyedInAnyOrderAreEachFreedOnce) {
    s_freed = 0;
    const auto make = [](int count) {
        std::vector<Ref<SceneObject>> objects;
        for (int index = 0; index < count; ++index) {
            objects.push_back(SceneObject::Create("Counted"));
            objects.back()->AddComponent<Counted>();
        }
        return objects;
    };
    const std::vector<Ref<SceneObject>> first = make(3000);
    // 7 shares no factor with 3000, so the 1500 indices are scrambled but all different. The same
    // goes for 11 further down.
    for (int index = 0; index < 1500; ++index)
        DestroyNow(first[index * 7 % 3000]);
    // DestroyNow ends the objects at once, but their memory is kept until the frame ends.
    EXPECT_EQ(s_freed, 0);
    RunFrames(1);
    EXPECT_EQ(s_freed, 1500);

    const std::vector<Ref<SceneObject>> second = make(3000);
    for (int index = 2999; index >= 0; --index) {
        Destroy(second[index * 11 % 3000]);
        // Half of these went in the first round; destroying them again must not free them twice,
        // or the total would pass 6000.
        Destroy(first[index]);
    }
    RunFrames(1);
    EXPECT_EQ(s_freed, 6000);
}

// Most objects keep their components within themselves; one with more must keep them as well, in order, through
// additions, removals and copies.
TEST_F(LifecycleTest, AnObjectWithManyComponentsKeepsThemInOrder) {
    s_freed = 0;
    const Ref<SceneObject> object = SceneObject::Create("Many");
    // The transform is the first component of an object, ahead of those added.
    std::vector<Component*> expected{object->GetTransform()};
    for (int index = 0; index < 20; ++index) {
        expected.push_back(object->AddComponent<Counted>().Get());
    }
    const auto listed = [](const SceneObject& holder) {
        return std::vector<Component*>(holder.Components().begin(), holder.Components().end());
    };
    EXPECT_EQ(listed(*object), expected);

    // From the highest index down, so that an erasure does not shift those still to come. Index 0,
    // the transform, is left alone.
    for (const std::size_t index : {17u, 9u, 1u}) {
        DestroyNow(expected[index]);
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(index));
    }
    EXPECT_EQ(listed(*object), expected);
    ASSERT_EQ(object->ComponentTypes().size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        // The list of types must keep step with the list of components, entry by entry.
        EXPECT_EQ(object->ComponentTypes()[index], &expected[index]->GetTypeInfo());
    }
    EXPECT_EQ(object->GetComponents<Counted>().size(), 17u);

    const Ref<SceneObject> copy = Instantiate(object.Get());
    EXPECT_EQ(copy->Components().size(), 18u);
    EXPECT_EQ(copy->Components()[0], copy->GetTransform());
    EXPECT_EQ(copy->GetComponents<Counted>().size(), 17u);
    DestroyNow(copy);
    RunFrames(1);
    // The 3 removed by hand and the 17 of the copy; the first object still holds its own.
    EXPECT_EQ(s_freed, 3 + 17);
}

} // namespace
