/*
 * Drives a TutorialManager in a bare scene built from JSON and checks how it steps through graphs,
 * pending tutorials, markers and the UI reservation. Probe steps write their calls into one shared
 * trace, and a test takes that trace after running frames to compare order and timing. The fixture
 * binds the manager's collaborators before it spawns the manager, then binds the manager itself so
 * that steps can be handed it. Graphs are spawned later from a step list plus a string of child
 * objects, which a test has to set first.
 */
#include "support/EngineTest.h"
#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/TABehaviour.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTargetController.h"
#include "ui/localization/ILocalizer.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/util/runtime/TimeManager.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Destroy.h"

#include <gmock/gmock.h>

namespace {

// Kept at file scope because the steps are created from JSON, where a test has no way to hand them
// a list of its own. It outlives a single test, so the fixture empties it on construction.
std::vector<std::string> s_trace;

// A step that notes its calls, and is done at once or when a test says so.
struct ProbeStep : ITutorialActionDefinition {
    DESCRIBED(ProbeStep)

    std::string name;
    // With true, OnStart finishes the step by itself and the trace shows a start and an end with
    // no update between. With false, the step keeps updating until a test sets done.
    bool doneAtOnce = true;
    // Not among the described FIELDS, so the JSON leaves it alone. OnStart overwrites it, so a
    // test that ends a step by hand has to set it after the start.
    bool done = false;

    std::string Id() const override { return "Probe"; }
    bool IsDone() const override { return done; }
    void OnStart() override {
        s_trace.push_back(name + ".start");
        done = doneAtOnce;
    }
    void OnUpdate(float) override { s_trace.push_back(name + ".update"); }
    void OnEnd() override { s_trace.push_back(name + ".end"); }
};

DESCRIBE(ProbeStep) {
    FIELDS(name, doneAtOnce);
}

class ProbeStepBehaviour : public TABehaviourOf<ProbeStep> {
    DESCRIBED(ProbeStepBehaviour, TABehaviourOf<ProbeStep>)

public:
    // Gives the live definition by reference, so a change a test makes here is what the manager
    // reads on its next pass.
    ProbeStep& Step() { return m_actionDef; }
};

DESCRIBE(ProbeStepBehaviour) {}

// A step that is handed the manager, as most kinds are.
struct ManagedStep : ITutorialActionDefinitionWith<TutorialManager> {
    DESCRIBED(ManagedStep)

    Ref<TutorialManager> manager;

    std::string Id() const override { return "Managed"; }
    bool IsDone() const override { return true; }
    // Uses the manager without a check, so Inject must have run before the step starts. The marker
    // it leaves is the proof that it did.
    void OnStart() override { manager->RegisterMarker("SEEN"); }
    void OnUpdate(float) override {}
    void OnEnd() override {}
    void Inject(const Ref<TutorialManager>& tutorialManager) override { manager = tutorialManager; }
};

DESCRIBE(ManagedStep) {}

class ManagedStepBehaviour : public TABehaviourOf<ManagedStep, TutorialManager> {
    DESCRIBED(ManagedStepBehaviour, TABehaviourOf<ManagedStep, TutorialManager>)
};

DESCRIBE(ManagedStepBehaviour) {}

class QuietLocalizer : public Object, public ILocalizer {
    DESCRIBED(QuietLocalizer, Object)

    bool IsInit() const override { return true; }
    const std::string& CurrentLocale() const override { return m_locale; }
    bool IsArabic() const override { return false; }
    bool IsAsian() const override { return false; }
    // Wraps the id in brackets instead of translating it, so an expectation can see exactly which
    // key was asked for: "aim" under a prefix comes back as "[prefix/aim]".
    LocaleParameters Resolve(const std::string& textId) const override { return {"[" + textId + "]", {}}; }
    std::string GetTranslation(const std::string& textId) const override { return Resolve(textId).translation; }
    // Answers at once, so nothing that waits for a font atlas holds up a test.
    Observable<bool> EnsureFontAtlas(const std::string&) override { return Streams::Just(true); }
    void DeleteLoadedLocalization() override {}

    std::string m_locale = "en-EN";
};

DESCRIBE(QuietLocalizer) {}

class TutorialManagerTest : public EngineTest {
protected:
    TutorialManagerTest() {
        s_trace.clear();
        // The order matters from here on: localizer, camera and target controller are bound before
        // the manager is spawned, while the manager can be bound only once it exists. Graphs come
        // later still, when a ManagedStep can be given it.
        Container& container = Container::Current();
        container.Bind<QuietLocalizer>();
        container.Bind<Camera>().SelfOnly().FromInstance(Spawn(R"({"Camera": {}})")->GetComponent<Camera>().Get());
        container.Bind<TutorialTargetController>().SelfOnly();
        m_manager = Spawn(R"({"TutorialManager": {}})")->GetComponent<TutorialManager>();
        container.Bind<TutorialManager>().SelfOnly().FromInstance(m_manager.Get());
    }

    // A graph of probes, each "name" or "name:waits", and sub-steps after a "+".
    Ref<SceneObject> Graph(const std::string& name, const std::string& steps) {
        // The children are spliced in right behind the closing brace of TAGraph, so a non-empty
        // string must start with a comma. Graph("One", "\"x\"") with a child x gives {"name":
        // "One", "TAGraph": {"steps": ["x"]}, "/x": {...}}.
        return Spawn(R"({"name": ")" + name + R"(", "TAGraph": {"steps": [)" + steps + "]}" + m_children + "}");
    }

    // Returns the notes and leaves the trace empty, so the next call reports only what happened in
    // between.
    static std::vector<std::string> TakeTrace() { return std::exchange(s_trace, {}); }

    Ref<TutorialManager> m_manager;
    // Keeps its value from one Graph call to the next; a test that spawns several graphs sets it
    // again before each.
    std::string m_children;
};

using testing::ElementsAre;
using testing::IsEmpty;

// A step that is done at once starts and ends in the same pass, and the next one starts two passes
// later: a in 1, b in 3, c in 5. The tutorial is still listed in pass 5 and is gone in pass 6,
// after which the completed stream has fired once.
TEST_F(TutorialManagerTest, EachPassMovesATutorialByOneStepAndItsStreamsFireAsTheLastEnds) {
    m_children = R"(, "/a": {"ProbeStepBehaviour": {"actionDef": {"name": "a"}}},
                      "/b": {"ProbeStepBehaviour": {"actionDef": {"name": "b"}}},
                      "/c": {"ProbeStepBehaviour": {"actionDef": {"name": "c"}}})";
    Graph("First", R"("a", "b", "c")");
    std::vector<std::string> heard;
    m_manager->OnTutorialStep().Subscribe(m_manager.Get(), [&](const auto& tutorial) {
        // The cast holds because this graph is made of probes alone.
        heard.push_back(tutorial->Name() + " step " +
                        static_cast<ProbeStep&>(tutorial->Current().ActionDefinition()).name);
    });
    m_manager->OnTutorialCompleted().Subscribe(
        m_manager.Get(), [&](const auto& tutorial) { heard.push_back(tutorial->Name() + " done"); });

    std::vector<std::string> passes;
    for (int pass = 1; pass <= 7; ++pass) {
        RunFrames();
        for (const std::string& note : TakeTrace())
            passes.push_back(std::to_string(pass) + " " + note);
        if (pass == 5) EXPECT_EQ(m_manager->ActiveTutorials().size(), 1);
        if (pass == 6) EXPECT_TRUE(m_manager->ActiveTutorials().empty());
    }
    EXPECT_THAT(passes, ElementsAre("1 a.start", "1 a.end", "3 b.start", "3 b.end", "5 c.start", "5 c.end"));
    EXPECT_THAT(heard, ElementsAre("First step a", "First step b", "First step c", "First done"));
    EXPECT_TRUE(m_manager->IsCompleted());
}

// The parent's own end comes before its sub-steps, which then run one after the other: a, s, t.
// The next step of the graph, b, is held back until t is done too.
TEST_F(TutorialManagerTest, AStepWithSubStepsEndsOnlyWhenTheyHaveAll) {
    // Only a and b are in the graph's step list. The other two are reached through a, by paths
    // relative to a's own object.
    m_children = R"(, "/a": {"ProbeStepBehaviour": {"actionDef": {"name": "a"}, "subBehaviours": ["../s", "../t"]}},
                      "/s": {"ProbeStepBehaviour": {"actionDef": {"name": "s"}}},
                      "/t": {"ProbeStepBehaviour": {"actionDef": {"name": "t", "doneAtOnce": false}}},
                      "/b": {"ProbeStepBehaviour": {"actionDef": {"name": "b"}}})";
    const Ref<SceneObject> graph = Graph("Nested", R"("a", "b")");
    RunFrames(3);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("a.start", "a.end", "s.start", "s.end", "t.start", "t.update", "t.update", "t.update"));
    // Three updates show t still waiting; setting the flag by hand lets it end and frees b.
    graph->GetTransform()->Find("t")->GetComponent<ProbeStepBehaviour>()->Step().done = true;
    RunFrames(4);
    EXPECT_THAT(TakeTrace(), ElementsAre("t.end", "b.start", "b.end"));
}

// Both graphs move in the same pass, in the order they were spawned. Once the manager has
// completed, a later graph is still added to the active list, hence the size of 1, but none of its
// steps is started.
TEST_F(TutorialManagerTest, TutorialsRunSideBySideAndOneThatComesAfterTheEndNeverRuns) {
    m_children = R"(, "/x": {"ProbeStepBehaviour": {"actionDef": {"name": "x"}}})";
    Graph("One", R"("x")");
    m_children = R"(, "/y": {"ProbeStepBehaviour": {"actionDef": {"name": "y"}}})";
    Graph("Two", R"("y")");
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("x.start", "x.end", "y.start", "y.end"));
    RunFrames(3);
    EXPECT_TRUE(m_manager->IsCompleted());

    m_children = R"(, "/z": {"ProbeStepBehaviour": {"actionDef": {"name": "z"}}})";
    Graph("Late", R"("z")");
    RunFrames(3);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_EQ(m_manager->ActiveTutorials().size(), 1);
}

TEST_F(TutorialManagerTest, AStepGetsItsCollaboratorsFromTheScene) {
    m_children = R"(, "/m": {"ManagedStepBehaviour": {}})";
    Graph("Marks", R"("m")");
    RunFrames();
    EXPECT_TRUE(m_manager->IsMarkerActive("SEEN"));
    // The step has registered this marker already, so this is the second time. One removal still
    // clears it, which shows that registrations are not counted.
    m_manager->RegisterMarker("SEEN");
    m_manager->UnregisterMarker("SEEN");
    EXPECT_FALSE(m_manager->AnyMarkerActive());
}

// The wait has to run on time that the pause does not stop, or the resume step would never be
// reached. The 0.5 seconds are bracketed: still paused after 0.45, running again after 0.65.
TEST_F(TutorialManagerTest, AWaitForSecondsGoesOnWhileTheGameIsPaused) {
    m_children = R"(, "/pause": {"TAPauseGameBehaviour": {"actionDef": {"Pause": true}}},
                      "/wait": {"TAWaitForSecondsBehaviour": {"actionDef": {"Seconds": 0.5}}},
                      "/resume": {"TAPauseGameBehaviour": {"actionDef": {"Pause": false}}})";
    Graph("Paused", R"("pause", "wait", "resume")");
    RunFrames(2);
    EXPECT_TRUE(Lumo::TimeManager::IsPaused());
    RunSeconds(0.45);
    EXPECT_TRUE(Lumo::TimeManager::IsPaused());
    RunSeconds(0.2);
    EXPECT_FALSE(Lumo::TimeManager::IsPaused());
}

TEST_F(TutorialManagerTest, ATutorialsSlowMotionEndsWithItsScene) {
    m_children = R"(, "/slow": {"TASetTimescaleBehaviour": {"actionDef": {"Type": "Tutorial", "Timescale": 0.25}}},
                      "/wait": {"TAWaitForSecondsBehaviour": {"actionDef": {"Seconds": 5}}})";
    Graph("Slowed", R"("slow", "wait")");
    RunFrames(2);
    EXPECT_FLOAT_EQ(Lumo::TimeManager::GetTimeScale(Lumo::TimeManager::TimeScaleType::Tutorial), 0.25F);
    // Set by the test and not by a tutorial, so it must survive the manager's removal while the
    // Tutorial scale goes back to 1.
    Lumo::TimeManager::SetTimeScale(Lumo::TimeManager::TimeScaleType::Gameplay, 2);
    Destroy(m_manager->GetSceneObject());
    RunFrames();
    EXPECT_FLOAT_EQ(Lumo::TimeManager::GetTimeScale(Lumo::TimeManager::TimeScaleType::Tutorial), 1);
    EXPECT_FLOAT_EQ(Lumo::TimeManager::TimeScale(), 2);
}

TEST_F(TutorialManagerTest, APendingTutorialStartsForEachSubscriberAndReleasesThemWhenCleared) {
    int started = 0;
    int released = 0;
    m_manager->RegisterPendingTutorial("SHOP", [&] { ++started; });
    // A second registration under the same id reports an error and does not replace the first:
    // started becomes 1 below, not 100 or 101.
    m_manager->RegisterPendingTutorial("SHOP", [&] { started += 100; });
    EXPECT_EQ(TakeErrors().size(), 1);
    // Asking for the stream starts nothing; the callback runs on subscribing. The subscriber is
    // then kept waiting until the id is cleared.
    const Observable<> start = m_manager->StartPendingTutorial("SHOP");
    EXPECT_EQ(started, 0);
    start.Subscribe(m_manager.Get(), [&] { ++released; });
    EXPECT_EQ(started, 1);
    EXPECT_EQ(released, 0);
    m_manager->ClearPendingTutorial("SHOP");
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(m_manager->HasPendingTutorial("SHOP"));

    // An id that was not registered must not leave its subscriber hanging: after both calls it has
    // been released once, taking the count from 1 to 2.
    m_manager->StartPendingTutorial("NONE").Subscribe(m_manager.Get(), [&] { ++released; });
    m_manager->ClearPendingTutorial("NONE");
    EXPECT_EQ(released, 2);
    EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(TutorialManagerTest, TheScreenIsReservedUntilItIsReleased) {
    std::vector<bool> heard;
    m_manager->UIReserved().Subscribe(m_manager.Get(), [&](bool reserved) { heard.push_back(reserved); });
    EventManager::Send(SimpleEvent::TutorialReserveUI);
    bool late = false;
    // Subscribes between the two events. The release sends false, so late can become true only if
    // a new subscriber is told the current value at once.
    m_manager->UIReserved().Subscribe(m_manager.Get(), [&](bool reserved) { late = late || reserved; });
    EventManager::Send(SimpleEvent::TutorialReleaseUI);
    EXPECT_THAT(heard, ElementsAre(false, true, false));
    EXPECT_TRUE(late);
    EXPECT_EQ(m_manager->GetTutorialText("aim"), "[INLEVEL_TUTORIALS/aim]");
}

} // namespace
