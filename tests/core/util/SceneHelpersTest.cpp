/*
 * Checks the helpers that work on live scene objects: searches, stored references, guarded
 * callbacks, particles, colliders and animators. Scenes are spawned from short JSON, in which a
 * key with a leading slash becomes a child object. Destruction and delayed calls depend on frames,
 * so the tests alternate between running time and checking what has happened so far.
 */
#include "core/util/references/SceneObjectSceneReference.h"
#include "core/util/scene/AnimationUtils.h"
#include "core/util/scene/MiscUtils.h"
#include "core/util/scene/NullCheckedSceneObjectCallbackExtension.h"
#include "core/util/scene/ParticleUtils.h"
#include "core/util/scene/SceneObjectExtensions.h"
#include "core/util/scene/TransformExtensions.h"
#include "core/util/text/TypeExt.h"
#include "engine/animation/animator/Animator.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

using SceneHelpersTest = EngineTest;

TEST_F(SceneHelpersTest, OneSearchGoesDeepFirstAndTheOtherTriesChildrenFirst) {
    // There are two objects named X, one under A and one directly under the root, so the two
    // search orders give different results.
    const auto root = Spawn(R"({"/A": {"/X": {}}, "/X": {}})");
    Transform* top = root->GetTransform();
    Transform* deep = SceneObjectExtensions::FindObject(root, "X")->GetTransform();
    EXPECT_EQ(TransformExtensions::FindPathToChild(top, deep), "A/X");
    EXPECT_EQ(TransformExtensions::FindPathToChild(top, TransformExtensions::FindChildRecursively(top, "X")), "X");
    // An object's path to itself is empty text, while a target that is not below the start gives
    // no value at all. Callers must keep the two apart.
    EXPECT_EQ(TransformExtensions::FindPathToChild(top, top), "");
    EXPECT_FALSE(TransformExtensions::FindPathToChild(deep, top));
    // The search starts above the object: X has a Transform too, yet A is returned.
    EXPECT_EQ(SceneObjectExtensions::FindParentWithComponent<Transform>(deep->GetSceneObject())->Name(), "A");

    TransformExtensions::DestroyChildren(top);
    // Destruction is deferred, so both children can still be enumerated until a frame has run.
    EXPECT_EQ(EnumExt::EnumerateChildren(top).ToList().size(), 2u);
    RunFrames();
    EXPECT_EQ(top->ChildCount(), 0);
}

TEST_F(SceneHelpersTest, ASceneReferenceSearchesAgainOnceItsObjectIsGone) {
    const auto hud = SceneObject::Create("Hud");
    const auto first = SceneObject::Create("Pause", hud->GetTransform());
    SceneObjectSceneReference reference;
    reference.SetSceneObject(first);
    EXPECT_EQ(reference.SceneObjectPathInScene(), "Hud/Pause");
    EXPECT_EQ(reference.GetSceneObject(), first);
    // The old object must be gone before its namesake is created, so that the path Hud/Pause leads
    // to one object. The reference then drops what it held and finds the new one by path.
    DestroyNow(first);
    const auto second = SceneObject::Create("Pause", hud->GetTransform());
    EXPECT_EQ(reference.GetSceneObject(), second);
}

TEST_F(SceneHelpersTest, GuardedCallsEndWithTheirObject) {
    const auto target = SceneObject::Create("Target");
    std::string calls;
    // The wrapped callback does nothing once the target is destroyed, so the mark d is not added.
    const auto add = NullCheckedSceneObjectCallbackExtension::Callback(target, [&](char mark) { calls += mark; });
    // A delay of zero runs the call at once, before any frame.
    MiscUtils::SafeDelayedCall(target, 0, [&] { add('a'); });
    EXPECT_EQ(calls, "a");
    MiscUtils::SafeDelayedCall(target, 0.5f, [&] { calls += 'b'; });
    MiscUtils::SafeDelayedCall(target, 2, [&] { calls += 'c'; });
    RunSeconds(1);
    // At this point one second has passed: b was called at 0.5, and c, due at 2, is dropped with
    // the target.
    DestroyNow(target);
    add('d');
    RunSeconds(2);
    EXPECT_EQ(calls, "ab");
}

TEST_F(SceneHelpersTest, StoppedEmissionCanBeRestored) {
    const auto system = Spawn(R"({"ParticleSystem": {"rate": 60, "loop": true}})")->GetComponent<ParticleSystem>();
    // The returned state is needed to restore the emission later. While it is stopped, no particle
    // appears.
    const auto saved = ParticleUtils::StopEmission(*system);
    RunSeconds(0.5);
    EXPECT_EQ(system->ParticleCount(), 0);
    ParticleUtils::RestoreEmission(*system, saved);
    RunSeconds(0.5);
    // Half a second at a rate of 60 gives about 30 particles. The tolerance allows for where the
    // frames fall.
    EXPECT_NEAR(system->ParticleCount(), 30, 2);
}

TEST_F(SceneHelpersTest, DistancesAndDirections) {
    const auto box = Spawn(R"({"BoxCollider": {"size": [4, 2]}})")->GetComponent<Collider>();
    // The box reaches from -1 to 1 in height, so a point at 0.5 is half a unit inside its top
    // edge. Distances inside are negative.
    EXPECT_NEAR(MiscUtils::DistanceFrom(*box, {0, 0.5f}), -0.5, 0.02);
    EXPECT_NEAR(MiscUtils::ClosestPoint(*box, {5, 0}).x, 2, 0.02);
    // Of x and y only the one with the larger magnitude is kept, here 0.8 over 0.79, and z passes
    // through unchanged.
    EXPECT_EQ(MiscUtils::QuantizeDirection({0.8f, -0.79f, 0.3f}), Vector3(0.8f, 0, 0.3f));
    // Bases are listed from the nearest to the root, without the type itself.
    EXPECT_EQ(TypeExt::EnumerateBaseClasses(box->GetTypeInfo()).ToList(),
              (std::vector{&TypeOf<Collider>(), &TypeOf<Component>(), &TypeOf<Object>()}));
}

TEST_F(SceneHelpersTest, WaitsForAnAnimatorsStateToEnd) {
    const auto animator = Spawn(R"({"Animator": {"graph": {"triggers": "Grow", "states": {
        "Idle": "empty", "Grow": {"scale": "1 2", "then": "Stay"}, "Stay": {"scale": "2 1"}}}}})")
                              ->GetComponent<Animator>();
    std::string ends;
    // This waits for Grow to be entered and left again, so by the time of the callback the
    // animator is already in Stay.
    AnimationUtils::WaitForAnimationToCompleteWhenStateChange(animator, "Grow", [&] {
        ends += animator->StateName();
    }).Start(animator);
    // Stay names no following state, so this wait has to finish without the animator leaving it.
    AnimationUtils::WaitForAnimationToCompleteWhenNoStateChange(animator, "Stay", 5, [&] {
        ends += "!";
    }).Start(animator);
    RunSeconds(1);
    // In Idle neither wait may end, however long it takes until the trigger is set.
    EXPECT_EQ(ends, "");
    animator->SetTrigger("Grow");
    RunSeconds(4);
    EXPECT_EQ(ends, "Stay");
    RunSeconds(4);
    EXPECT_EQ(ends, "Stay!");
}
