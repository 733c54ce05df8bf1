/*
 * Carries values, errors and completions from a source to its subscribers. Starting a `Stream`
 * runs its start function on a `Sink`; a sink made for an operator passes its results on to the
 * next one, `m_out`. A `Broadcaster` keeps a list of sinks in a shared state and calls each in
 * turn. Delivery happens inside the sender's call, so a handler may re-enter, unsubscribe or drop
 * the sender, which is why several methods work on copies or hold an extra shared pointer.
 */
#include "engine/async/StreamCore.h"

#include "engine/base/Log.h"

#include <optional>
#include <utility>

namespace detail {

Sink::Sink(ValueHandler onValue, FailureHandler onError, std::function<void()> onCompleted)
    : m_onValue(std::move(onValue)), m_onError(std::move(onError)), m_onCompleted(std::move(onCompleted)) {}

Sink::Sink(SinkPtr out, ValueHandler onValue, StepHandler step, FailureHandler onError,
           std::function<void()> onCompleted)
    : m_onValue(std::move(onValue)),
      m_step(std::move(step)),
      m_onError(std::move(onError)),
      m_onCompleted(std::move(onCompleted)),
      m_out(std::move(out)) {}

void Sink::Emit(const void* value) {
    if (IsActive() && !m_finished && (m_onValue || m_out)) Deliver([this, value] { TellValue(value); });
}

void Sink::Fail(const StreamError& error) {
    Finish([this, &error] { TellError(error); });
}

void Sink::Complete() {
    Finish([this] { TellCompleted(); });
}

void Sink::TellValue(const void* value) {
    // The handlers and `out` stay while a delivery runs: a release waits for its end.
    if (!m_out) return m_onValue(value);
    m_out->Guard([&] {
        if (m_step)
            m_step(value, *m_out);
        else
            m_onValue(value);
    });
}

void Sink::TellError(const StreamError& error) {
    if (m_out) {
        if (m_onError)
            m_out->Guard([&] { m_onError(error); });
        else
            m_out->Fail(error);
    } else if (m_onError) {
        m_onError(error);
    } else if (!error.IsCancellation()) {
        Log::Error("Unhandled stream error: " + error.Message());
    }
}

void Sink::TellCompleted() {
    if (m_out) {
        if (m_onCompleted)
            m_out->Guard(m_onCompleted);
        else
            m_out->Complete();
    } else if (m_onCompleted) {
        m_onCompleted();
    }
}

// Tells two kinds of exception apart by the failure count. If a handler further down threw,
// `Deliver` has already raised the count, say from 0 to 1, and the exception travels on. With the
// count unchanged the work itself threw, and that becomes this sink's error. A sink that has ended
// can't report it, so it is rethrown there too.
void Sink::Guard(const std::function<void()>& work) {
    const auto keepAlive = shared_from_this();
    const unsigned failuresBefore = m_subscriberFailures;
    try {
        work();
    } catch (...) {
        if (m_subscriberFailures != failuresBefore || !IsActive() || m_finished) throw;
        Fail(StreamError::Current());
    }
}

void Sink::Finish(const std::function<void()>& tell) {
    if (!IsActive() || m_finished) return;
    // Set before telling, so an `Emit`, `Fail` or `Complete` made from the end handler does
    // nothing and the first end wins.
    m_finished = true;
    const auto keepAlive = shared_from_this();
    try {
        Deliver(tell);
    } catch (...) {
        Dispose();
        throw;
    }
    Dispose();
}

void Sink::Deliver(const std::function<void()>& call) {
    const auto keepAlive = shared_from_this();
    const auto leave = [this] {
        --m_deliveries;
        if (!IsActive()) Release();
    };
    ++m_deliveries;
    try {
        call();
    } catch (...) {
        ++m_subscriberFailures;
        leave();
        throw;
    }
    leave();
}

void Sink::Release() {
    // Clearing a handler while it runs would destroy its captures under it. Deliveries can nest,
    // so the count may be 2; the `Deliver` that brings it to 0 on an inactive sink calls this
    // again.
    if (m_deliveries > 0) return;
    m_onValue = nullptr;
    m_step = nullptr;
    m_onError = nullptr;
    m_onCompleted = nullptr;
    m_out = nullptr;
}

Stream::Stream(std::function<void(const SinkPtr&)> start)
    : m_start(std::make_shared<const std::function<void(const SinkPtr&)>>(std::move(start))) {}

void Stream::Start(const SinkPtr& sink) const {
    if (!sink->IsActive()) return;
    // A value delivered during the start may destroy this handle.
    if (const auto start = m_start)
        (*start)(sink);
    else
        sink->Complete();
}

Subscription Stream::Subscribe(const Owner& owner, ValueHandler onValue, FailureHandler onError,
                               std::function<void()> onCompleted) const {
    const auto sink = std::make_shared<Sink>(std::move(onValue), std::move(onError), std::move(onCompleted));
    sink->EndWith(owner);
    Start(sink);
    return Subscription(sink);
}

struct Broadcaster::State {
    std::vector<SinkPtr> sinks;
    std::vector<Box> kept;
    std::size_t replayCount = 0;
    Boxer boxer = nullptr;
    std::optional<StreamError> error;
    bool stopped = false;

    void TellEnd(Sink& sink) const {
        if (error)
            sink.Fail(*error);
        else
            sink.Complete();
    }

    void Stop(std::optional<StreamError> reason) {
        if (std::exchange(stopped, true)) return;
        error = std::move(reason);
        // The list is emptied before anyone is told, since a sink that ends removes itself from
        // `sinks` and would disturb the loop. The reason is stored by then, so a sink that joins
        // meanwhile is told the end at once.
        for (const SinkPtr& sink : std::exchange(sinks, {}))
            TellEnd(*sink);
    }
};

Broadcaster::Broadcaster(int replayCount, Boxer boxer) : m_state(std::make_shared<State>()) {
    m_state->replayCount = static_cast<std::size_t>(replayCount);
    m_state->boxer = boxer;
}

Stream Broadcaster::AsStream() const {
    return Stream([state = m_state](const SinkPtr& sink) {
        const bool wasStopped = state->stopped;
        if (!wasStopped) {
            state->sinks.push_back(sink);
            // Weak, because the state owns the sink and the sink holds this callback; a strong
            // pointer would close a cycle.
            sink->OnDispose([weakState = std::weak_ptr(state), gone = sink.get()] {
                if (const auto alive = weakState.lock())
                    std::erase_if(alive->sinks, [gone](const SinkPtr& entry) { return entry.get() == gone; });
            });
        }
        // A stopped broadcaster still replays: with a replay count of 2 and 1, 2, 3 sent before
        // the completion, a late sink gets 2, 3 and then the completion.
        for (const Box& value : std::vector(state->kept))
            sink->Emit(value.get());
        if (wasStopped) state->TellEnd(*sink);
    });
}

void Broadcaster::Emit(const void* value) const {
    const auto state = m_state;
    if (state->stopped) return;
    Box copy;
    // Stored before delivery, so `Latest` already gives the new value inside the callbacks. `copy`
    // keeps the value alive even if nested emissions push it out of `kept`. A replay count above 0
    // needs a boxer.
    if (state->replayCount > 0) {
        copy = state->boxer(value);
        value = copy.get();
        state->kept.push_back(copy);
        if (state->kept.size() > state->replayCount) state->kept.erase(state->kept.begin());
    }
    // The list is copied, as a subscriber may subscribe or leave while the value goes round; most have one.
    if (state->sinks.size() == 1) {
        const SinkPtr only = state->sinks.front();
        only->Emit(value);
        return;
    }
    for (const SinkPtr& sink : std::vector(state->sinks))
        sink->Emit(value);
}

void Broadcaster::Fail(const StreamError& error) const {
    // The temporary pointer keeps the state alive if a subscriber destroys this broadcaster while
    // being told.
    std::shared_ptr(m_state)->Stop(error);
}

void Broadcaster::Complete() const {
    std::shared_ptr(m_state)->Stop(std::nullopt);
}

bool Broadcaster::HasSubscribers() const {
    return !m_state->sinks.empty();
}

bool Broadcaster::IsStopped() const {
    return m_state->stopped;
}

const void* Broadcaster::Latest() const {
    return m_state->kept.empty() ? nullptr : m_state->kept.back().get();
}

} // namespace detail
