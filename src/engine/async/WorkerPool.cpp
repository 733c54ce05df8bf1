#include "engine/async/WorkerPool.h"

#include "engine/base/Guarded.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

constexpr std::size_t MaxThreads = 3;

// Made and freed on the main thread; a worker only runs `work` and fills in the outcome.
struct Job {
    std::function<detail::Box()> work;
    detail::SinkPtr out;
    detail::Box result;
    std::optional<StreamError> error;
    bool done = false;

    void Deliver() const {
        if (error) {
            out->Fail(*error);
        } else {
            out->Emit(result.get());
            out->Complete();
        }
    }
};

class Pool {
public:
    // Queued jobs still run: one of them may be writing a file.
    ~Pool() {
        {
            const std::lock_guard lock(m_mutex);
            m_closing = true;
        }
        m_changed.notify_all();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }

    void Add(std::unique_ptr<Job> job) {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(job.get());
        m_jobs.push_back(std::move(job));
        ++m_inFlight;
        if (m_threads.size() < std::min(m_inFlight, MaxThreads)) m_threads.emplace_back([this] { Work(); });
        m_changed.notify_all();
    }

    bool IsBusy() {
        const std::lock_guard lock(m_mutex);
        return m_inFlight > 0;
    }

    void WaitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_inFlight == 0; });
    }

    std::vector<std::unique_ptr<Job>> TakeFinished() {
        const std::lock_guard lock(m_mutex);
        std::vector<std::unique_ptr<Job>> finished;
        for (auto& job : m_jobs) {
            if (job->done) finished.push_back(std::move(job));
        }
        std::erase(m_jobs, nullptr);
        return finished;
    }

private:
    void Work() {
        while (Job* job = TakeNext()) {
            try {
                job->result = job->work();
            } catch (...) {
                job->error = StreamError::Current();
            }
            const std::lock_guard lock(m_mutex);
            job->done = true;
            --m_inFlight;
            m_changed.notify_all();
        }
    }

    Job* TakeNext() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_closing || !m_queue.empty(); });
        if (m_queue.empty()) return nullptr;
        Job* job = m_queue.front();
        m_queue.pop_front();
        return job;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::unique_ptr<Job>> m_jobs;
    std::deque<Job*> m_queue;
    std::vector<std::thread> m_threads;
    std::size_t m_inFlight = 0;
    bool m_closing = false;
};

PerRun<Pool> s_pool;

// Other threads reach these, so they cannot be made on first use; each run empties them instead.
std::mutex s_postedMutex;
std::vector<std::function<void()>> s_posted;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(s_postedMutex);
    return std::exchange(s_posted, {});
}

void DeliverToMainThread() {
    for (const auto& job : s_pool->TakeFinished()) {
        Guarded("the result of a job", [&job] { job->Deliver(); });
    }
    for (const auto& callback : TakePosted()) {
        Guarded("a callback from another thread", callback);
    }
}

const FrameHook s_deliver(FramePhase::Input, DeliverToMainThread);
// Again once the frame has been drawn, so that a job that was started this frame and is quickly done lets the next one
// start while the picture is painted, instead of a frame later. Whether a job is done by then depends on how quickly
// its worker got to it, so on a virtual clock, where a run must go the same way every time, results wait for the next
// frame as they always have.
void DeliverAfterDrawing() {
    if (!Engine::HasVirtualClock()) DeliverToMainThread();
}

// After the routines that wait for the end of the frame, and before the network's data moves.
constexpr int AfterTheEndOfFrameWaits = 50;
const FrameHook s_deliverAfterDrawing(FramePhase::EndOfFrame, DeliverAfterDrawing, AfterTheEndOfFrameWaits);
const RunHook s_dropPosted(RunStage::Begin, [] { TakePosted(); });

} // namespace

bool WorkerPool::HasJobsInFlight() {
    return s_pool->IsBusy();
}

void WorkerPool::WaitUntilIdle() {
    s_pool->WaitUntilIdle();
}

void WorkerPool::PostToMainThread(std::function<void()> callback) {
    const std::lock_guard lock(s_postedMutex);
    s_posted.push_back(std::move(callback));
}

detail::Stream WorkerPool::RunErased(std::function<detail::Box()> work) {
    return detail::Stream([work = std::move(work)](const detail::SinkPtr& out) {
        auto job = std::make_unique<Job>();
        job->work = work;
        job->out = out;
        s_pool->Add(std::move(job));
    });
}
