#pragma once

#include "engine/async/Observable.h"

class VideoPlayer;

struct VideoPlayerError {
    Ref<VideoPlayer> source;
    std::string message;
};

// What a video player reports, as streams.
namespace VideoPlayerExtensions {

// Starts preparing now, if need be, and gives the player once it is prepared, also to a later subscriber. A failure
// shows only in `ErrorAsObservable`.
Observable<Ref<VideoPlayer>> PrepareAsObservable(const Ref<VideoPlayer>& videoPlayer);
Observable<VideoPlayerError> ErrorAsObservable(const Ref<VideoPlayer>& videoPlayer);
Observable<Ref<VideoPlayer>> LoopPointReachedAsObservable(const Ref<VideoPlayer>& videoPlayer);

} // namespace VideoPlayerExtensions
