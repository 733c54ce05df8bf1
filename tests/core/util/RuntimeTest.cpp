/*
 * Exercises update dispatch, singletons, clocks, time scale and small time helpers inside a
 * running engine. Scripts write their names into one shared string as their hooks run, so the
 * order of a frame can be compared as text. Most tests get an engine from the fixture, while the
 * one about quitting builds and destroys its own. Time moves only when frames are run or skipped,
 * which makes the durations exact.
 */
#include "core/util/references/SuppressWarningAttribute.h"
#include "core/util/runtime/Clocks.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "core/util/runtime/ProfilerHelper.h"
#include "core/util/runtime/Singleton.h"
#include "core/util/runtime/TaskUtils.h"
#include "core/util/runtime/TimeManager.h"
#include "core/util/runtime/UpdateManager.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

// Makes the registration methods public so that tests can call them from outside. The trace
// pointer must be set before the first hook runs, because the hooks write through it unchecked.
class TracedScript : public SceneBehaviour {
    DESCRIBED(TracedScript, SceneBehaviour)

public:
    using SceneBehaviour::RegisterHighPriorityUpdate;
    using SceneBehaviour::RegisterLateUpdate;
    using SceneBehaviour::RegisterUpdate;
    using SceneBehaviour::UnregisterUpdate;

    std::string* trace = nullptr;
    // Runs after the name is traced, so a test can change the registrations in the middle of a
    // pass.
    std::function<void()> onUpdate;

private:
    void OnDestroy() override {}
    void OnLateUpdate() override { *trace += "~" + Name(); }
    void OnUpdate() override {
        *trace += Name();
        if (onUpdate) {
            onUpdate();
        }
    }
};

DESCRIBE(TracedScript) {}

class LoneScript : public SingletonSceneBehaviour<LoneScript, SingletonScopeGame> {
    DESCRIBED(LoneScript, SceneBehaviour)

public:
    int setting = 0;
    // Called while the singleton shuts down, which lets a test look at the engine in that state.
    std::function<void()> onShutdown;

private:
    void OnShutdown() override {
        if (onShutdown) {
            onShutdown();
        }
    }
};

DESCRIBE(LoneScript) {
    // Describing the field is what lets a template's JSON set it.
    FIELDS(setting);
}

class RuntimeTest : public EngineTest {
protected:
    // Scripts are registered for the normal update unless told otherwise. Pass false to choose
    // another hook or to register later.
    Ref<TracedScript> Script(const std::string& name, bool registered = true) {
        const auto script = SceneObject::Create(name)->AddComponent<TracedScript>();
        script->trace = &m_trace;
        if (registered) {
            script->RegisterUpdate();
        }
        return script;
    }

    // Clears the trace first, so the result holds the calls of this one frame.
    std::string Frame() {
        m_trace.clear();
        RunFrames(1);
        return m_trace;
    }

    static void LoadAnotherScene() {
        AssetLibrary::AddFile("Blank.scene.json", "{}");
        Scenes::LoadNow("Blank");
    }

    std::string m_trace;
};

} // namespace

TEST_F(RuntimeTest, HooksRunByPriorityThenLateAndNotWhilePaused) {
    const auto a = Script("a");
    a->RegisterLateUpdate();
    // Script has already registered a, so this second registration must not make it run twice.
    // Deactivating the object does not stop its hooks either.
    a->RegisterUpdate();
    a->GetSceneObject()->SetActive(false);
    Script("b", false)->RegisterHighPriorityUpdate();
    Script("c", false)->RegisterHighPriorityUpdate();
    // The high-priority script registered last runs first, so c comes before b, then the normal
    // update of a, then its late one.
    EXPECT_EQ(Frame(), "cba~a");
    m_engine->SetPaused(true);
    EXPECT_EQ(Frame(), "");
    m_engine->SetPaused(false);
    // Pausing suspends the hooks but keeps the registrations and their order.
    EXPECT_EQ(Frame(), "cba~a");
}

TEST_F(RuntimeTest, ChangesDuringAPassSkipNobodyAndRepeatNobody) {
    const auto dead = Script("x");
    const auto a = Script("a");
    const auto b = Script("b");
    const auto c = Script("c");
    const auto urgent = Script("u", false);
    const auto appended = Script("z", false);
    // The destroyed script was still registered, and its entry must not disturb those behind it.
    DestroyNow(dead);
    a->onUpdate = [&] { a->UnregisterUpdate(); };
    b->onUpdate = [&] {
        urgent->RegisterHighPriorityUpdate();
        appended->RegisterUpdate();
    };
    // Leaving and joining again moves c to the end of the list, but it must not get a second turn
    // in the same pass.
    c->onUpdate = [&] {
        c->UnregisterUpdate();
        c->RegisterUpdate();
    };
    // Removing a does not make the pass skip b. The urgent script added by b runs right after it,
    // and the appended one runs at the end of the same pass.
    EXPECT_EQ(Frame(), "abucz");
    // Now u leads, a is gone, and z stands before c because it was added before c joined again.
    // The repeated registrations made by b change nothing.
    EXPECT_EQ(Frame(), "ubzc");
}

TEST_F(RuntimeTest, ASingletonComesFromItsTemplateAndOutlivesScenes) {
    // The template is found by the class name, and its setting of 7 shows that the instance was
    // built from it.
    AssetLibrary::AddFile("LoneScript.template.json", R"({"LoneScript": {"setting": 7}})");
    // Asking whether an instance exists must not create one.
    EXPECT_FALSE(LoneScript::HasInstance());
    const auto lone = LoneScript::Instance();
    const auto dispatcher = UpdateManager::Instance();
    EXPECT_EQ(lone->setting, 7);
    EXPECT_EQ(lone->Name(), "LoneScript");
    // The first load replaces the starting scene and the second replaces Blank, so the instances
    // must survive both kinds of change.
    LoadAnotherScene();
    LoadAnotherScene();
    EXPECT_TRUE(lone && lone == LoneScript::Instance());
    EXPECT_TRUE(dispatcher && dispatcher == UpdateManager::Instance());

    // An explicit destroy takes effect by the end of the next frame. Afterwards a new instance may
    // be made, unlike when a singleton goes with its scene.
    LoneScript::DestroySingleton();
    RunFrames(1);
    EXPECT_FALSE(lone);
    EXPECT_TRUE(LoneScript::Instance());
}

TEST_F(RuntimeTest, ASingletonFoundInASceneGoesWithItForGood) {
    const auto placed = SceneObject::Create("First")->AddComponent<LoneScript>();
    const auto second = SceneObject::Create("Second");
    second->AddComponent<LoneScript>();
    // Two active candidates are ambiguous and throw. Once one is inactive it no longer counts, and
    // the other is chosen.
    EXPECT_THROW(LoneScript::Instance(), std::logic_error);
    second->SetActive(false);
    EXPECT_EQ(LoneScript::Instance(), placed);
    LoadAnotherScene();
    // The placed instance went with its scene, and asking again returns nothing instead of making
    // a replacement.
    EXPECT_FALSE(LoneScript::Instance());
}

TEST(Singletons, QuittingCreatesNoneAnewAndTheNextRunStartsAfresh) {
    // Declared outside the loop because the hook writes to it while the engine is being destroyed.
    // Being optional, it also tells a hook that never ran from one that saw no manager.
    std::optional<bool> madeAtShutdown;
    for (int run = 0; run < 2; ++run) {
        const Engine engine;
        // On the second run this shows that the string stored by the first run is gone.
        EXPECT_FALSE(Singleton<std::string>::HasInstance());
        Singleton<std::string>::Instance() = "used";
        LoneScript::Instance()->onShutdown = [&] { madeAtShutdown = UpdateManager::Instance().IsAlive(); };
    }
    EXPECT_EQ(madeAtShutdown, false);
}

TEST_F(RuntimeTest, ClocksFollowTheirAncestorsAndTheTimeScale) {
    const auto manager = Managers::TimeManager::Instance();
    const auto parent = manager->NewClock("Parent");
    const auto child = manager->NewClock("Child", parent);
    parent->SetTimeScale(0.5f);
    child->SetTimeScale(4);
    // The child runs at 0.5 * 4 = 2 times normal speed, so 30 frames of a sixtieth of a second
    // bring it to 1.
    RunFrames(30);
    EXPECT_NEAR(child->Time(), 1, 1e-4);
    // Pausing the parent also stops the child, while the default clock goes on.
    parent->SetIsPaused(true);
    RunFrames(30);
    Lumo::TimeManager::Pause();
    RunFrames(30);
    EXPECT_NEAR(child->Time(), 1, 1e-4);
    // The default clock counted the first 60 frames and missed the last 30, when the whole game
    // was paused.
    EXPECT_NEAR(manager->DefaultClock()->Time(), 1, 1e-4);
}

TEST_F(RuntimeTest, TheTimeScaleIsTheProductOfItsFactors) {
    using Scale = Lumo::TimeManager;
    std::vector<float> heard;
    Scale::TimeScaleObservable().Subscribe(Owner::Run(), [&](float scale) { heard.push_back(scale); });
    Scale::SetTimeScale(4);
    Scale::SetTimeScale(Scale::TimeScaleType::Tutorial, 0.5f);
    Scale::Pause();
    // Changed during the pause, this is remembered but not announced, because the product is still
    // 0. After the pause it gives 6 * 0.5 = 3.
    Scale::SetTimeScale(6);
    EXPECT_EQ(Time::Scale(), 0);
    Scale::UnPause();
    EXPECT_EQ(Time::Scale(), 3);
    // The leading 1 is the current scale, delivered on subscription.
    EXPECT_EQ(heard, (std::vector<float>{1, 4, 2, 0, 3}));
}

TEST_F(RuntimeTest, RefreshingATokenCancelsTheOldOne) {
    std::optional<Lifetime> source;
    int ticks = 0;
    // The listener has a lifetime of its own, so the tick cannot be lost when the watched token
    // ends.
    const Lifetime listening;
    TaskUtils::WhenCanceled(TaskUtils::RefreshToken(source)).Subscribe(listening, [&] { ++ticks; });
    EXPECT_EQ(ticks, 0);
    // The first refresh only filled the empty source. This one replaces the token, which ends the
    // old one and ticks once.
    EXPECT_TRUE(TaskUtils::RefreshToken(source).IsAlive());
    EXPECT_EQ(ticks, 1);
}

TEST_F(RuntimeTest, EpochSecondsRoundHalvesToEven) {
    EXPECT_EQ(DateTimeUtils::ToSecondsSinceEpoch(DateTimeUtils::FromMillisSinceEpoch(1500)), 2);
    // 2.5 seconds becomes 2, where rounding halves up would give 3.
    EXPECT_EQ(DateTimeUtils::ToSecondsSinceEpoch(DateTimeUtils::FromMillisSinceEpoch(2500)), 2);
    EXPECT_EQ(DateTimeUtils::ToMillisSinceEpoch(DateTimeUtils::FromMillisSinceEpoch(1748865600123)), 1748865600123);
}

TEST_F(RuntimeTest, TheStopwatchShowsOnlyTheUnitsItNeeds) {
    ProfilerHelper watch("Load");
    for (const auto& [seconds, text] : {std::pair(61.5, "1m 1.500s"), {2.05, "2.050s"}, {0.042, "42ms"}}) {
        watch.Start();
        Time::Skip(seconds);
        watch.Stop();
        // Time after Stop must not count, and the next Start begins from zero, so the cases do not
        // add up.
        Time::Skip(1);
        EXPECT_EQ(watch.FormattedTime(), text);
    }
}

// Suppression needs a bit in common. None has no bits, so it neither suppresses nor is suppressed,
// while the default argument covers FrameUpdate.
TEST(SuppressWarningAttribute, SuppressesTheWarningsThatShareABit) {
    EXPECT_FALSE(SuppressWarningAttribute(Warnings::None).Suppresses(Warnings::FrameUpdate));
    EXPECT_TRUE(SuppressWarningAttribute(Warnings::FrameUpdate).Suppresses(Warnings::FrameUpdate));
    EXPECT_FALSE(SuppressWarningAttribute(Warnings::FrameUpdate).Suppresses(Warnings::None));
    EXPECT_TRUE(SuppressWarningAttribute().Suppresses(Warnings::FrameUpdate));
    EXPECT_TRUE(SuppressWarningAttribute(Warnings::Any).Suppresses(Warnings::Any));
}
