#include "core/util/runtime/TaskUtils.h"

#include "engine/async/Subject.h"

Owner TaskUtils::RefreshToken(std::optional<Lifetime>& source) {
    CancelToken(source);
    return source.emplace();
}

void TaskUtils::CancelToken(std::optional<Lifetime>& source) {
    // Ended first, so that what it cancels may use the variable.
    if (source) {
        source->End();
    }
    source.reset();
}

Observable<> TaskUtils::WhenCanceled(const Owner& token) {
    const ReplaySubject<> cancelled;
    token.OnEnd([cancelled] { cancelled.CompleteWith(); });
    return cancelled;
}
