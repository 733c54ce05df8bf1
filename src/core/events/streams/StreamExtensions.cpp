/*
 * Gives access to application callbacks, the log and asset loads as streams. Application streams
 * go through one shared listener object, fetched or created by ListenerInstance, and the log
 * stream comes from a per-run listener that filters by thread. An asset handle that is already
 * finished is answered directly, while a pending one is polled once a frame by a coroutine.
 */
#include "core/events/streams/StreamExtensions.h"

#include "core/events/streams/StreamEventListener.h"
#include "engine/async/Task.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Engine.h"

#include <thread>

namespace StreamExtensions {
namespace {

// The main thread is taken to be the one that constructs this object. The listener is declared
// after the subject so that it is destroyed first and cannot emit into a subject that is gone.
struct MainThreadLog {
    Subject<LogMessage> messages;
    LogListener listener{[this, mainThread = std::this_thread::get_id()](const LogMessage& message) {
        if (std::this_thread::get_id() == mainThread) messages.Emit(message);
    }};
};

PerRun<Ref<StreamEventListener>> s_listenerInstance;
PerRun<MainThreadLog> s_log;

template <class T>
Observable<T> ListenerStream(Observable<T> (StreamEventListener::*stream)() const) {
    const StreamEventListener* listener = ListenerInstance();
    return listener ? (listener->*stream)() : Streams::Empty<T>();
}

// Both parameters are taken by value, since the coroutine uses them after suspending, when the
// caller's references may be gone.
Task<AssetHandle> ObserveAsyncOperation(AssetHandle operation, Delegate<void(float)> reportProgress) {
    while (!operation.IsDone()) {
        reportProgress(operation.PercentComplete());
        co_await NextFrame();
    }
    // The loop ends without reporting the last state, so it is reported here, on failure too.
    reportProgress(operation.PercentComplete());
    if (operation.Status() == AssetStatus::Failed) std::rethrow_exception(operation.Failure());
    co_return operation;
}

} // namespace

Ref<StreamEventListener> ListenerInstance() {
    // While the engine is quitting no new object is made, so callers must expect a null result.
    if (!*s_listenerInstance && Engine::IsRunning() && !Engine::IsQuitting()) {
        const Ref<SceneObject> object = SceneObject::Create("");
        object->KeepAcrossScenes();
        *s_listenerInstance = object->AddComponent<StreamEventListener>();
    }
    return *s_listenerInstance;
}

Observable<bool> OnApplicationFocusAsObservable() {
    return ListenerStream(&StreamEventListener::OnApplicationFocusAsObservable);
}

Observable<bool> OnApplicationPauseAsObservable() {
    return ListenerStream(&StreamEventListener::OnApplicationPauseAsObservable);
}

Observable<> OnApplicationQuitAsObservable() {
    return ListenerStream(&StreamEventListener::OnApplicationQuitAsObservable);
}

Observable<> OnUpdateAsObservable() {
    return ListenerStream(&StreamEventListener::OnUpdateAsObservable);
}

Observable<> OnLateUpdateAsObservable() {
    return ListenerStream(&StreamEventListener::OnLateUpdateAsObservable);
}

Observable<LogMessage> LogMessagesAsObservable() {
    return s_log->messages;
}

Observable<AssetHandle> AsObservable(const AssetHandle& operation, const Delegate<void(float)>& progress) {
    if (!operation.IsValid()) {
        return Streams::Fail<AssetHandle>(std::logic_error(Format("Invalid handle '{0}'", operation.ToString())));
    }
    if (operation.Failure()) return Streams::Fail<AssetHandle>(StreamError(operation.Failure()));
    if (operation.IsDone()) {
        // The polling routine is skipped here, so progress hears a single 1.
        progress(1);
        return Streams::Just(operation);
    }
    return Streams::FromRoutine([operation, progress] { return ObserveAsyncOperation(operation, progress); });
}

} // namespace StreamExtensions
