/*
 * Checks that references, lifetimes and signals stay correct when an object, an owner or the
 * signal itself ends while others still hold it. A small counting object serves as listener, and
 * its total shows which calls reached it.
 */
#include "engine/base/Signal.h"

#include <gtest/gtest.h>

namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Bump() { ++total; }
    int total = 0;
};

TEST(RefTest, KeepsItsIdentityAfterTheObjectIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    const Ref<Object> asBase = ref;
    counter.reset();

    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    // Both references are dead here, yet they equal each other because they named one object,
    // while an empty reference of the same type does not equal them.
    EXPECT_TRUE(ref == asBase);
    EXPECT_FALSE(ref == Ref<Counter>());
    EXPECT_THROW(ref->Bump(), MissingReference);
}

TEST(LifetimeTest, ResetEndsWhatItOwnedButNotWhatWasForgotten) {
    Lifetime lifetime;
    const Owner before = lifetime;
    std::string ended;
    before.OnEnd([&] { ended += 'a'; });
    before.Forget(before.OnEnd([&] { ended += 'b'; }));
    lifetime.Reset();
    // The owner was taken before Reset, so it stays ended and runs a new callback at once, though
    // the lifetime itself is alive again.
    before.OnEnd([&] { ended += 'c'; });

    EXPECT_EQ(ended, "ac");
    EXPECT_TRUE(Owner(lifetime).IsAlive());
}

TEST(SignalTest, RemovesByObjectAndMethodAndSkipsListenersThatAreGone) {
    Counter kept;
    auto doomed = std::make_unique<Counter>();
    Signal<int> signal;
    signal.Add(&kept, [&] { doomed.reset(); });
    signal.Add(doomed.get(), [] { FAIL(); });
    signal.Add(&kept, &Counter::Add);
    signal.Add(&kept, &Counter::Bump);
    // The first listener destroys the second one's object before its turn, so FAIL is skipped. Add
    // and Bump make 10 + 1 = 11, and the second call, without Add, makes 12.
    signal(10);
    signal.Remove(&kept, &Counter::Add);
    signal(10);

    EXPECT_EQ(kept.total, 12);
    EXPECT_EQ(signal.Count(), 2);
}

TEST(SignalTest, AListenerMayDeleteTheSignal) {
    Counter counter;
    auto signal = std::make_unique<Signal<>>();
    // The closure destroys the signal in the middle of its own call, and Bump must still run once
    // after it.
    signal->Add(&counter, [&] { signal.reset(); });
    signal->Add(&counter, &Counter::Bump);
    (*signal)();
    EXPECT_EQ(counter.total, 1);
}

} // namespace
