#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/async/ReactiveList.h"
#include "engine/async/ReactiveMap.h"
#include "engine/async/Streams.h"
#include "engine/base/Log.h"

class StreamEventListener;

// Streams of what the application, the log and asset loads report.
namespace StreamExtensions {

// The object behind the application streams, made on first use and kept across scenes. Without a running game there is
// none, and those streams are empty.
Ref<StreamEventListener> ListenerInstance();

Observable<bool> OnApplicationFocusAsObservable();
Observable<bool> OnApplicationPauseAsObservable();
Observable<> OnApplicationQuitAsObservable();
Observable<> OnUpdateAsObservable();
Observable<> OnLateUpdateAsObservable();

// What is logged on the main thread.
Observable<LogMessage> LogMessagesAsObservable();

// Gives the handle once it is done, or fails with its failure. Until then `progress` hears, once a frame, how far the
// load has come, from 0 to 1.
Observable<AssetHandle> AsObservable(const AssetHandle& operation, const Delegate<void(float)>& progress = {});

template <class T>
Observable<AssetHandleOf<T>> AsObservable(const AssetHandleOf<T>& operation,
                                          const Delegate<void(float)>& progress = {}) {
    return AsObservable(static_cast<const AssetHandle&>(operation), progress).Map([operation] { return operation; });
}

// A tick for each addition, removal and replacement, but not for clearing.
template <class Key, class Value>
Observable<> OnDictionaryChanged(const ReactiveMap<Key, Value>& source) {
    return Streams::MergeAsUnit(source.Added(), source.Removed(), source.Replaced());
}

} // namespace StreamExtensions

namespace ReactiveCollectionExt {

// Each item is reported by itself.
template <class T, class Range>
void AddRange(ReactiveList<T>& target, const Range& collection) {
    for (const auto& item : collection) {
        target.Add(item);
    }
}

} // namespace ReactiveCollectionExt
