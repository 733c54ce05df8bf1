/*
 * Builds operators by wrapping one stream's start function in another's, so a source does not run
 * until a sink starts the result. Many create a sink for the source that targets `out`, through
 * `Feed`, `Forward` or `Transform`, and react to what arrives there. State shared between handlers
 * is made inside the start function, so subscriptions don't mix. Timed operators use
 * `ScheduleFor`, which ties the timer to `out`.
 */
#include "engine/async/StreamCore.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace detail {
namespace {

constexpr Unit TheUnit;

void Ignore() {}

// Runs `callback` after the wait unless `out` ends first. A subscriber that throws ends the stream, since there is no
// sender to hand the exception to.
Subscription ScheduleFor(const SinkPtr& out, const Wait& wait, std::function<void()> callback) {
    const Subscription timer = wait.Schedule([out, callback = std::move(callback)] {
        try {
            callback();
        } catch (...) {
            out->Dispose();
            throw;
        }
    });
    out->Add(timer.Activity());
    return timer;
}

// Schedules the next tick only after the current one is delivered, so a subscriber that throws
// ends the interval.
void TickRepeatedly(const SinkPtr& out, const Wait& wait) {
    ScheduleFor(out, wait, [out, wait] {
        out->Emit(&TheUnit);
        TickRepeatedly(out, wait);
    });
}

void FollowInTurn(const SinkPtr& out, const std::shared_ptr<const std::vector<Stream>>& sources, std::size_t index) {
    if (index == sources->size())
        out->Complete();
    else
        (*sources)[index].Forward(out, {}, [=] { FollowInTurn(out, sources, index + 1); });
}

// The completion handler of `count` streams of which the last one completes `out`.
std::function<void()> CompleteAfter(const SinkPtr& out, std::size_t count) {
    // No handler will run for an empty list, so `out` is completed here. The counter is shared
    // because each stream gets its own copy of the returned function.
    if (count == 0) out->Complete();
    return [out, left = std::make_shared<std::size_t>(count)] {
        if (--*left == 0) out->Complete();
    };
}

// Takes the boxes by value, because a subscriber may replace the originals.
void CombineIfReady(std::vector<Box> boxes, Values values, const Stream::Combiner& combine, Sink& out) {
    for (const Box& box : boxes) {
        // A null box marks an input without a value yet, so nothing is combined until each input
        // has one. `values` may already hold a leading entry: the source's value in
        // `WithLatestFrom`.
        if (!box) return;
        values.push_back(box.get());
    }
    combine(values, out);
}

struct ZipState {
    struct Lane {
        std::deque<Box> waiting;
        bool completed = false;
    };

    std::vector<Lane> lanes;
    Stream::Combiner combine;

    // Takes the front value of each lane before `combine` runs, so a nested call sees the
    // shortened queues. With 1 and 2 waiting in lane one, x in lane two makes (1, x) and 2 stays.
    // If lane two then completes, it can give no further row, so `out` completes and 2 is dropped.
    void Advance(Sink& out) {
        if (std::ranges::none_of(lanes, [](const Lane& lane) { return lane.waiting.empty(); })) {
            std::vector<Box> row;
            for (Lane& lane : lanes) {
                row.push_back(lane.waiting.front());
                lane.waiting.pop_front();
            }
            CombineIfReady(std::move(row), {}, combine, out);
        }
        if (std::ranges::any_of(lanes, [](const Lane& lane) { return lane.completed && lane.waiting.empty(); }))
            out.Complete();
    }
};

} // namespace

SinkPtr Stream::Feed(const SinkPtr& out, ValueHandler onValue, FailureHandler onError,
                     std::function<void()> onCompleted) const {
    const SinkPtr sink = SinkFor(out, std::move(onValue), std::move(onError), std::move(onCompleted));
    Start(sink);
    return sink;
}

SinkPtr Stream::SinkFor(const SinkPtr& out, ValueHandler onValue, FailureHandler onError,
                        std::function<void()> onCompleted) {
    const auto sink =
        std::make_shared<Sink>(out, std::move(onValue), nullptr, std::move(onError), std::move(onCompleted));
    // Tied to `out` before the caller starts it, since the start may already deliver values or end
    // `out`.
    out->Add(sink);
    return sink;
}

SinkPtr Stream::Forward(const SinkPtr& out, FailureHandler onError, std::function<void()> onCompleted) const {
    return Feed(
        out, [out](const void* value) { out->Emit(value); }, std::move(onError), std::move(onCompleted));
}

Stream Stream::Just(Box value) {
    return Stream([value = std::move(value)](const SinkPtr& out) {
        out->Emit(value.get());
        out->Complete();
    });
}

Stream Stream::Never() {
    return Stream([](const SinkPtr&) {});
}

Stream Stream::Fail(const StreamError& error) {
    return Stream([error](const SinkPtr& out) { out->Fail(error); });
}

Stream Stream::Defer(std::function<Stream()> factory) {
    return Stream([factory = std::move(factory)](const SinkPtr& out) { out->Guard([&] { factory().Start(out); }); });
}

Stream Stream::Timer(const Wait& wait) {
    return Stream([wait](const SinkPtr& out) {
        ScheduleFor(out, wait, [out] {
            out->Emit(&TheUnit);
            out->Complete();
        });
    });
}

Stream Stream::Interval(const Wait& wait) {
    return Stream([wait](const SinkPtr& out) { TickRepeatedly(out, wait); });
}

Stream Stream::Merge(std::vector<Stream> sources) {
    return Stream([sources = std::move(sources)](const SinkPtr& out) {
        const auto onCompleted = CompleteAfter(out, sources.size());
        for (const Stream& source : sources)
            source.Forward(out, {}, onCompleted);
    });
}

Stream Stream::Concat(std::vector<Stream> sources) {
    return Stream([shared = std::make_shared<const std::vector<Stream>>(std::move(sources))](const SinkPtr& out) {
        FollowInTurn(out, shared, 0);
    });
}

Stream Stream::WhenAll(std::vector<Stream> sources) {
    // The merge completes without a value once all sources have, and the default turns that into a
    // single `Unit`. An empty list gives its `Unit` at once.
    return Merge(std::move(sources)).IgnoreValues().DefaultIfEmpty(std::make_shared<Unit>());
}

Stream Stream::WhenAny(std::vector<Stream> sources) {
    // Turns each source into a stream that gives only its position, at its first value or at a
    // completion without one. If the second of three gets there first, the result is 1, boxed as
    // an `int`.
    for (int index = 0; Stream & source : sources)
        source = source.Take(1).IgnoreValues().DefaultIfEmpty(std::make_shared<int>(index++));
    return Merge(std::move(sources)).Take(1);
}

Stream Stream::CombineLatest(std::vector<Input> inputs, Combiner combine) {
    return Stream([inputs = std::move(inputs), combine = std::move(combine)](const SinkPtr& out) {
        const auto latest = std::make_shared<std::vector<Box>>(inputs.size());
        const auto onCompleted = CompleteAfter(out, inputs.size());
        for (std::size_t index = 0; index < inputs.size(); ++index) {
            auto onValue = [=, boxer = inputs[index].boxer](const void* value) {
                (*latest)[index] = boxer(value);
                CombineIfReady(*latest, {}, combine, *out);
            };
            inputs[index].stream.Feed(out, onValue, {}, onCompleted);
        }
    });
}

Stream Stream::Zip(std::vector<Input> inputs, Combiner combine) {
    return Stream([inputs = std::move(inputs), combine = std::move(combine)](const SinkPtr& out) {
        const auto state = std::make_shared<ZipState>(ZipState{std::vector<ZipState::Lane>(inputs.size()), combine});
        for (std::size_t index = 0; index < inputs.size(); ++index) {
            auto onValue = [=, boxer = inputs[index].boxer](const void* value) {
                state->lanes[index].waiting.push_back(boxer(value));
                state->Advance(*out);
            };
            inputs[index].stream.Feed(out, onValue, {}, [=] {
                state->lanes[index].completed = true;
                state->Advance(*out);
            });
        }
    });
}

Stream Stream::WithLatestFrom(std::vector<Input> others, Combiner combine) const {
    return Stream([source = *this, others = std::move(others), combine = std::move(combine)](const SinkPtr& out) {
        const auto latest = std::make_shared<std::vector<Box>>(others.size());
        // The others start before the source, so a value they deliver at once is ready for the
        // source's first one. Their completion is ignored and their last value stays in use, but
        // their errors still fail `out`.
        for (std::size_t index = 0; index < others.size(); ++index) {
            auto keep = [=, boxer = others[index].boxer](const void* value) { (*latest)[index] = boxer(value); };
            others[index].stream.Feed(out, keep, {}, Ignore);
        }
        source.Feed(out, [=](const void* value) { CombineIfReady(*latest, {value}, combine, *out); });
    });
}

Stream Stream::Transform(Step step) const {
    return Stream([source = *this, step = std::move(step)](const SinkPtr& out) {
        const auto sink = std::make_shared<Sink>(out, nullptr, step, nullptr, nullptr);
        out->Add(sink);
        source.Start(sink);
    });
}

Stream Stream::Filter(Predicate predicate) const {
    return Transform([predicate = std::move(predicate)](const void* value, Sink& out) {
        if (predicate(value)) out.Emit(value);
    });
}

Stream Stream::AsUnit() const {
    return Transform([](const void*, Sink& out) { out.Emit(&TheUnit); });
}

Stream Stream::IgnoreValues() const {
    return Transform([](const void*, Sink&) {});
}

Stream Stream::Take(int count) const {
    // A default stream completes at once without starting the source. The countdown needs a
    // positive start: for 2, the first value leaves 1 and the second 0, so the second is passed on
    // and followed by the completion.
    if (count <= 0) return {};
    return TakeThrough([count](const void*) mutable { return --count == 0; });
}

Stream Stream::TakeWhile(Predicate predicate) const {
    return Transform([predicate = std::move(predicate)](const void* value, Sink& out) {
        if (predicate(value))
            out.Emit(value);
        else
            out.Complete();
    });
}

Stream Stream::TakeThrough(Predicate predicate) const {
    return Transform([predicate = std::move(predicate), done = false](const void* value, Sink& out) mutable {
        // The subscriber may make the source emit again before the completion is out.
        if (done) return;
        const bool isLast = done = predicate(value);
        out.Emit(value);
        if (isLast) out.Complete();
    });
}

Stream Stream::TakeUntil(const Stream& signal) const {
    return Stream([source = *this, signal](const SinkPtr& out) {
        // Started first: if the signal fires at once, `out` completes and `Start` then leaves the
        // source alone. A signal that completes without a value changes nothing.
        signal.Feed(
            out, [out](const void*) { out->Complete(); }, {}, Ignore);
        source.Start(out);
    });
}

Stream Stream::Skip(int count) const {
    // For 2 the test sees 2, 1 and 0, so the third value is the first to pass. `SkipWhile` doesn't
    // ask again after that, so the count stops at -1.
    return SkipWhile([count](const void*) mutable { return count-- > 0; });
}

Stream Stream::SkipWhile(Predicate predicate) const {
    return Filter([predicate = std::move(predicate), open = false](const void* value) mutable {
        open = open || !predicate(value);
        return open;
    });
}

Stream Stream::SkipUntil(const Stream& signal) const {
    // The signal's first `Unit` fills the one slot that holds source values back; `front` is the
    // source's own value. A signal that completes without a value never opens the gate.
    return WithLatestFrom({{signal.AsUnit().Take(1), BoxValue<Unit>}},
                          [](const Values& values, Sink& out) { out.Emit(values.front()); });
}

Stream Stream::Last(Boxer boxer) const {
    return Stream([source = *this, boxer](const SinkPtr& out) {
        const auto last = std::make_shared<Box>();
        auto onCompleted = [=] {
            if (*last) out->Emit(last->get());
            out->Complete();
        };
        source.Feed(
            out, [=](const void* value) { *last = boxer(value); }, {}, onCompleted);
    });
}

Stream Stream::DefaultIfEmpty(Box fallback) const {
    return Stream([source = *this, fallback = std::move(fallback)](const SinkPtr& out) {
        const auto empty = std::make_shared<bool>(true);
        auto onValue = [=](const void* value) {
            *empty = false;
            out->Emit(value);
        };
        source.Feed(out, onValue, {}, [=] {
            if (*empty) out->Emit(fallback.get());
            out->Complete();
        });
    });
}

Stream Stream::Switch(Selector selector) const {
    return Flatten(std::move(selector), true);
}

Stream Stream::FlatMap(Selector selector) const {
    return Flatten(std::move(selector), false);
}

Stream Stream::Flatten(Selector selector, bool latestOnly) const {
    struct State {
        // Weak, as the sink's dispose callback holds this state.
        std::weak_ptr<Sink> latest;
        int running = 1;
    };
    return Stream([source = *this, selector = std::move(selector), latestOnly](const SinkPtr& out) {
        const auto state = std::make_shared<State>();
        auto leave = [=] {
            if (--state->running == 0) out->Complete();
        };
        auto follow = [=](const void* value) {
            const Stream inner = selector(value);
            const SinkPtr sink = SinkFor(
                out, [out](const void* innerValue) { out->Emit(innerValue); }, {}, Ignore);
            // The count starts at 1 for the source. In a `Switch`, a first inner stream makes it
            // 2, a second 3, and disposing the first brings it back to 2; `out` completes when the
            // source and the second have both ended.
            ++state->running;
            // Counting on disposal covers inner streams that complete as well as those a newer one
            // replaces, so the sink's completion handler has nothing to do.
            sink->OnDispose(leave);
            // The new sink is recorded before the old one goes. If a newer value arrives during
            // that disposal, a `Switch` disposes this sink, and `Start` then skips it.
            const SinkPtr previous = std::exchange(state->latest, sink).lock();
            if (latestOnly && previous) previous->Dispose();
            inner.Start(sink);
        };
        source.Feed(out, follow, {}, leave);
    });
}

Stream Stream::Observe(ValueHandler onValue, FailureHandler onError, std::function<void()> onCompleted) const {
    return Stream([source = *this, onValue, onError, onCompleted](const SinkPtr& out) {
        source.Feed(
            out,
            [=](const void* value) {
                if (onValue) onValue(value);
                out->Emit(value);
            },
            [=](const StreamError& error) {
                // If this handler throws, the guard in `Sink` fails `out` with the new exception
                // in place of `error`.
                if (onError) onError(error);
                out->Fail(error);
            },
            [=] {
                if (onCompleted) onCompleted();
                out->Complete();
            });
    });
}

Stream Stream::Finally(std::function<void()> action) const {
    return Stream([source = *this, action = std::move(action)](const SinkPtr& out) {
        out->OnDispose(action);
        source.Start(out);
    });
}

Stream Stream::Catch(std::function<Stream(const StreamError&)> handler) const {
    return Stream([source = *this, handler = std::move(handler)](const SinkPtr& out) {
        // The replacement feeds `out` directly, so an error of its own isn't caught again.
        source.Forward(out, [=](const StreamError& error) { handler(error).Start(out); }, {});
    });
}

Stream Stream::Retry(int attempts, const Wait& delay) const {
    if (attempts <= 1) return *this;
    return Catch([source = *this, attempts, delay](const StreamError&) {
        // `attempts` includes the first run. With 3, a failure leads to a wait and `Retry(2)`, the
        // next to a wait and the bare source, whose error then reaches the subscriber. Values sent
        // before a failure stay delivered and may come again. The timer's own value is dropped, so
        // it adds only the wait.
        return Concat({Timer(delay).IgnoreValues(), source.Retry(attempts - 1, delay)});
    });
}

Stream Stream::Delay(const Wait& wait, Boxer boxer) const {
    return Stream([source = *this, wait, boxer](const SinkPtr& out) {
        auto onValue = [=](const void* value) {
            ScheduleFor(out, wait, [out, copy = boxer(value)] { out->Emit(copy.get()); });
        };
        // The completion is held back by the same wait so that it doesn't overtake the values. An
        // error isn't delayed and ends `out` ahead of values still waiting.
        source.Feed(out, onValue, {}, [=] { ScheduleFor(out, wait, [out] { out->Complete(); }); });
    });
}

Stream Stream::Debounce(const Wait& wait, Boxer boxer) const {
    struct State {
        Box held;
        SubscriptionSlot timer;
    };
    return Stream([source = *this, wait, boxer](const SinkPtr& out) {
        const auto state = std::make_shared<State>();
        auto flush = [=] {
            // Emptying `held` first means a value goes out once, whether the timer or the
            // completion gets to it. If b replaces a in `held` before a flush, a is never sent.
            if (const Box value = std::exchange(state->held, nullptr)) out->Emit(value.get());
        };
        auto onValue = [=](const void* value) {
            state->held = boxer(value);
            state->timer = ScheduleFor(out, wait, flush);
        };
        source.Feed(out, onValue, {}, [=] {
            flush();
            out->Complete();
        });
    });
}

Stream Stream::ThrottleFirst(const Wait& wait) const {
    return Stream([source = *this, wait](const SinkPtr& out) {
        source.Feed(out, [out, wait, quiet = Subscription()](const void* value) mutable {
            if (quiet.IsActive()) return;
            // Set before the value goes out, so a value sent from inside that delivery is dropped
            // too. Dropped values return above and don't extend the wait.
            quiet = ScheduleFor(out, wait, Ignore);
            out->Emit(value);
        });
    });
}

Stream Stream::Timeout(const Wait& wait) const {
    return Stream([source = *this, wait](const SinkPtr& out) {
        auto restart = [out, wait, timer = std::make_shared<SubscriptionSlot>()] {
            *timer = ScheduleFor(out, wait, [out] { out->Fail(TimeoutException()); });
        };
        // The first wait runs from the subscription and each value begins a new one, so the limit
        // is on the gap before the next value, not on the whole stream.
        restart();
        source.Feed(out, [=](const void* value) {
            restart();
            out->Emit(value);
        });
    });
}

} // namespace detail
