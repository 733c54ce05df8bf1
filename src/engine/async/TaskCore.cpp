/*
 * Runs a task as a stack of coroutine frames of which only the top one is resumed. Advance is the
 * loop: it resumes that frame, and pops it when it is done or has failed. WaitFor arranges for
 * Wake to set the ready flag and enter the loop again. When the root frame leaves, its result or
 * error goes to the outcome, which later subscribers can still read.
 */
#include "engine/async/TaskCore.h"

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace detail {

TaskFrame::~TaskFrame() = default;

void TaskFrame::unhandled_exception() {
    error = StreamError::Current();
}

TaskRun::TaskRun(TaskFramePtr root, Boxer boxer) : m_root(std::move(root)), m_outcome(1, boxer) {
    if (!m_root) throw std::logic_error("A task can be awaited or started only once.");
}

std::shared_ptr<TaskRun> TaskRun::Start(TaskFramePtr root, Boxer boxer, const Owner& owner) {
    const auto run = std::make_shared<TaskRun>(std::move(root), boxer);
    // Comes before Begin, which then runs nothing if the owner has already ended.
    run->EndWith(owner);
    run->Begin();
    return run;
}

Stream TaskRun::AsStream(TaskFramePtr root, Boxer boxer) {
    const auto run = std::make_shared<TaskRun>(std::move(root), boxer);
    return Stream([run](const SinkPtr& out) {
        IgnoreCancellation(run->m_outcome.AsStream()).Start(out);
        // A filled stack means that an earlier subscriber started the run. After the end it is
        // empty again, but then Begin returns because the run is disposed.
        if (!run->m_stack.empty()) return;
        out->Add(run);
        run->Begin();
    });
}

void TaskRun::Begin() {
    if (!IsActive()) return;
    Enter(*m_root);
    Advance();
}

void TaskRun::Enter(TaskFrame& frame) {
    frame.run = this;
    m_stack.push_back(&frame);
    m_ready = true;
    if (frame.self && frame.self->IsAlive()) {
        // Calls Advance and not Wake: the ready flag stays as it is, and DropOrphans finds the
        // frame.
        const Owner::ListenerId id = frame.self->OnEnd([this] { Advance(); });
        frame.selfWatch = Subscription([owner = *frame.self, id] { owner.Forget(id); });
    }
}

void TaskRun::WaitFor(const Wait& wait) {
    if (wait.kind != Wait::Kind::Condition) {
        m_wait = wait.Schedule([this] { Wake(); });
        return;
    }
    m_ready = !IsActive() || wait.condition();
    if (m_ready) return;
    // A condition that throws later must end the task, not leave it waiting.
    auto isOver = [this, condition = wait.condition] {
        const auto keepAlive = shared_from_this();
        try {
            return condition();
        } catch (...) {
            // A stopped run may have no frames left to take the error.
            if (!IsActive()) throw;
            m_stack.back()->error = StreamError::Current();
            // Counts as over, so that Advance runs, sees the error and drops the frame without
            // resuming it.
            return true;
        }
    };
    m_wait = Until(isOver).Schedule([this] { Wake(); });
}

void TaskRun::WaitFor(const Stream& stream, ValueHandler onValue, std::optional<StreamError>& error) {
    if (!IsActive()) return;
    auto onError = [this, &error](const StreamError& failure) {
        error = failure;
        Wake();
    };
    const auto sink = std::make_shared<Sink>(std::move(onValue), onError, [this] { Wake(); });
    // Stored before the start, so that a stop during the start can dispose the sink. `error` must
    // outlive the wait.
    m_wait = Subscription(sink);
    sink->Guard([&] { stream.Start(sink); });
}

void TaskRun::Wake() {
    m_ready = true;
    Advance();
}

void TaskRun::Advance() {
    // A wake-up from inside resume only leaves the ready flag set, and the outer loop goes round
    // again. Awaiting a stream that completes at once therefore does not nest.
    if (m_advancing) return;
    const auto keepAlive = shared_from_this();
    m_advancing = true;
    while (IsActive() && (DropOrphans() || m_ready)) {
        m_ready = false;
        m_wait.Clear();
        TaskFrame& frame = *m_stack.back();
        if (!frame.error) frame.coroutine.resume();
        if (frame.error || frame.coroutine.done()) Leave();
    }
    m_advancing = false;
    // Does the part of Release that was put off while a frame was running.
    if (IsDisposed()) Release();
}

// Cancels the outermost method whose object is gone, and with it all that it waits in.
bool TaskRun::DropOrphans() {
    // With frames A, B, C and B's object gone, C is dropped and B gets the cancellation; Advance
    // then pops B without resuming it, and A goes on.
    const auto orphan =
        std::ranges::find_if(m_stack, [](const TaskFrame* frame) { return frame->self && !frame->self->IsAlive(); });
    if (orphan == m_stack.end()) return false;
    (*orphan)->error = StreamError::Cancellation();
    m_stack.erase(orphan + 1, m_stack.end());
    return true;
}

void TaskRun::Leave() {
    m_stack.pop_back();
    m_ready = true;
    if (!m_stack.empty()) return;

    const std::optional<StreamError> error = m_root->error;
    // A task without a result still emits a Unit, since a handle's Succeeded looks for a latest
    // value.
    const Box result = m_root->result ? m_root->result : std::make_shared<Unit>();
    const bool wasStopped = !IsActive();
    if (error && !error->IsCancellation() && (wasStopped || !m_outcome.HasSubscribers())) {
        Log::Error("Exception in a routine: " + error->Message());
    }
    // Comes before the outcome is sent, so subscribers find the task no longer running.
    Dispose();
    if (wasStopped) return;
    Guarded("the end of a routine", [&] {
        if (error) {
            m_outcome.Fail(*error);
        } else {
            m_outcome.Emit(result.get());
            m_outcome.Complete();
        }
    });
}

void TaskRun::Release() {
    m_wait.Clear();
    // A coroutine must not be destroyed while it runs; Advance calls this again after its loop.
    if (m_advancing) return;
    m_stack.clear();
    m_root.reset();
    if (!m_outcome.IsStopped())
        Guarded("the end of a routine", [this] { m_outcome.Fail(StreamError::Cancellation()); });
}

Stream IgnoreCancellation(const Stream& outcome) {
    return outcome.Catch(
        [](const StreamError& error) { return error.IsCancellation() ? Stream() : Stream::Fail(error); });
}

Stream CancelWith(const Stream& stream, const Owner& owner) {
    return Stream([stream, owner](const SinkPtr& out) {
        const Owner::ListenerId id = owner.OnEnd([out] { out->Fail(StreamError::Cancellation()); });
        // Otherwise the listener would keep the sink until the owner ends.
        out->OnDispose([owner, id] { owner.Forget(id); });
        stream.Start(out);
    });
}

} // namespace detail
