#pragma once

#include "engine/async/Observable.h"

// A few threads for short jobs such as reading or hashing a file. A job works on its own copies of plain values: no
// Ref, Owner, stream or scene object may be used in it.
class WorkerPool {
public:
    // Each subscription runs `job` on a worker. What it returns or throws arrives on the main thread as a later frame
    // begins, or on the wall's clock once this one has been drawn, if it is done by then. Disposing the subscription
    // drops the result; it does not interrupt the job.
    template <class F>
    static auto Run(F job) {
        using Result = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<Result>) {
            return Run([job]() mutable {
                job();
                return Unit();
            });
        } else {
            return Observable<Result>(
                RunErased([job]() mutable -> detail::Box { return std::make_shared<const Result>(job()); }));
        }
    }

    // Whether a job is queued or running. A virtual clock must not move on while this holds.
    static bool HasJobsInFlight();
    // Blocks until no job is in flight; their results then arrive where the next results do, in the order that the jobs
    // were started.
    static void WaitUntilIdle();

    // May be called from any thread. The callback runs on the main thread where the next results of jobs arrive, unless
    // the run ends first.
    static void PostToMainThread(std::function<void()> callback);

private:
    static detail::Stream RunErased(std::function<detail::Box()> job);
};
