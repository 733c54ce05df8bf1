#include "engine/async/ReactiveValue.h"
#include "engine/async/Tween.h"
#include "engine/async/WorkerPool.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "support/AsyncTest.h"

#include <future>

class FrameCounter : public Behaviour {
    DESCRIBED(FrameCounter, Behaviour)

public:
    Routine Count() {
        while (true) {
            ++count;
            co_await NextFrame();
        }
    }

    int count = 0;
};

DESCRIBE(FrameCounter) {}

// Holds each frame until the workers have nothing left to do, as a quick job would be done before the frame is drawn.
class WorkerWaiter : public Behaviour {
    DESCRIBED(WorkerWaiter, Behaviour)

    void OnLateFrame() override { WorkerPool::WaitUntilIdle(); }
};

DESCRIBE(WorkerWaiter) {}

using SceneWorkTest = AsyncTest;

TEST_F(SceneWorkTest, AHostedRoutineStopsWhenItsObjectIsDeactivated) {
    const auto object = SceneObject::Create("Host");
    const auto counter = object->AddComponent<FrameCounter>();
    const RoutineHandle hosted = counter->StartRoutine(counter->Count());
    const RoutineHandle owned = counter->Count().Start(counter);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(hosted.IsRunning());
    RunFrames(2);
    DestroyNow(object);
    EXPECT_FALSE(owned.IsRunning());
}

TEST_F(SceneWorkTest, TweensMoveTheirTargetAndEndWithIt) {
    const auto object = SceneObject::Create("Target");
    const Ref<Transform> transform = object->GetTransform();
    transform->SetLocalRotation(350);
    Tween::MoveLocalX(object, 4, 1);
    Tween::MoveLocalY(transform, 2, 0.5f);
    Tween::Rotate(object, 10, 1);
    const Tween scale = Tween::Scale(object, 3, 1).OnComplete([] { FAIL(); });
    RunFrames(30);
    EXPECT_NEAR(transform->LocalPosition().x, 2, 1e-3f);
    EXPECT_EQ(transform->LocalPosition().y, 2);
    EXPECT_NEAR(transform->LocalRotation(), 360, 1e-2f);
    EXPECT_TRUE(Tween::IsTweening(object));
    Destroy(object);
    RunFrames(60);
    EXPECT_FALSE(scale.IsRunning());
}

TEST_F(SceneWorkTest, APathIsWalkedByLength) {
    const auto object = SceneObject::Create("Target");
    const Vector3 start(0), corner(1, 0, 0), end(1, 3, 0);
    Tween::MoveAlongPath(object, {start, start, start, corner, corner, corner, corner, end}, 1, true);
    RunFrames(30);
    EXPECT_NEAR(object->GetTransform()->Position().y, 1, 1e-2f);
    EXPECT_NEAR(object->GetTransform()->Rotation(), 90, 0.1f);
}

TEST_F(SceneWorkTest, NothingRunsOnceItsObjectIsGoneAndNothingIsKept) {
    const auto runs = std::make_shared<int>();
    Subject<> ticks;
    ReactiveValue<int> value;
    std::promise<void> release;
    const auto object = SceneObject::Create("Owner");
    const auto counter = object->AddComponent<FrameCounter>();
    [&, count = [runs] { ++*runs; }] {
        ticks.Subscribe(counter, [object] { DestroyNow(object); });
        ticks.Subscribe(object, count);
        value.Subscribe(counter, count);
        After(object, Seconds(0.5), count);
        Every(counter, NextFrame(), count);
        Streams::Interval(Frames(2)).Subscribe(object, count);
        TaskOf([count]() -> Routine {
            while (true) {
                count();
                co_await NextFrame();
            }
        }).Start(object);
        counter->StartRoutine(TaskOf([count]() -> Routine {
            while (true) {
                co_await RealSeconds(0.01);
                count();
            }
        }));
        Tween::Value(object, 0, 1, 1, [count](float) { count(); });
        Tween::DelayedCall(counter, 0.5f, count);
        Tween::MoveLocalX(counter, 3, 1).OnUpdate([count](float) { count(); });
        WorkerPool::Run([done = release.get_future().share()] { done.wait(); }).Subscribe(object, count);
    }();
    RunFrames(3);
    const int before = *runs;
    EXPECT_GE(before, 12);
    ticks.Emit();
    EXPECT_EQ(*runs, before) << "the first subscriber destroyed the object";
    value.SetValue(1);
    ticks.Emit();
    release.set_value();
    WorkerPool::WaitUntilIdle();
    RunFrames(60);
    EXPECT_EQ(*runs, before);
    EXPECT_EQ(runs.use_count(), 1);
    EXPECT_FALSE(ticks.HasSubscribers());
}

// Reading a file and then parsing it, say: the second job starts where the first one's result arrives. On the wall's
// clock a quick second job answers once the frame has been drawn; on a virtual clock every answer waits for the next
// frame, however quick its worker, so that a run goes the same way each time.
TEST_F(SceneWorkTest, AJobStartedOnAnotherOnesResultAnswersInTheSameFrameOnlyOnTheWallsClock) {
    for (const bool virtualClock : {false, true}) {
        SCOPED_TRACE(virtualClock ? "a virtual clock" : "the wall's clock");
        m_engine.reset();
        m_engine.emplace(EngineOptions{.virtualClock = virtualClock});
        SceneObject::Create("Waiter")->AddComponent<WorkerWaiter>();
        std::vector<int> frames;
        const auto chain = [&frames]() -> Routine {
            for (int job = 0; job < 4; ++job) {
                co_await WorkerPool::Run([job] { return job; });
                frames.push_back(Time::FrameCount());
            }
        };
        chain().Start(SceneObject::Create("Owner"));
        WorkerPool::WaitUntilIdle();
        RunFrames(4);
        ASSERT_EQ(frames.size(), 4u);
        if (virtualClock) {
            EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4}));
        } else {
            // The first arrives as a frame begins and the second once it has been drawn; the third may come in either
            // half of the next frame, as its worker takes it up.
            EXPECT_EQ(frames[1], frames[0]);
            EXPECT_LE(frames[3], frames[0] + 2);
        }
    }
}
