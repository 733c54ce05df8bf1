/*
 * Exposes a video player's signals as streams that carry the player itself or an error with its
 * message. All of them go through one helper, which takes the signal as a pointer to member.
 */
#include "core/util/streams/VideoPlayerExtensions.h"

#include "engine/async/Streams.h"
#include "engine/render/video/VideoPlayer.h"

namespace VideoPlayerExtensions {
namespace {

template <class... Args>
auto Listen(const Ref<VideoPlayer>& videoPlayer, Signal<Args...> VideoPlayer::*signal) {
    // Deferred, so the player is dereferenced at each subscription and not when the stream is
    // made.
    return Streams::Defer([videoPlayer, signal] { return Streams::FromSignal((*videoPlayer).*signal); });
}

} // namespace

Observable<Ref<VideoPlayer>> PrepareAsObservable(const Ref<VideoPlayer>& videoPlayer) {
    // A player that is ready gets its answer at once, without waiting for a signal or preparing
    // again.
    if (videoPlayer->IsPrepared()) return Streams::Just(videoPlayer);
    videoPlayer->Prepare();
    return Listen(videoPlayer, &VideoPlayer::Prepared)
        .First()
        .Map([videoPlayer] { return videoPlayer; })
        .Replay(videoPlayer);
}

Observable<VideoPlayerError> ErrorAsObservable(const Ref<VideoPlayer>& videoPlayer) {
    return Listen(videoPlayer, &VideoPlayer::Failed).Map([videoPlayer](const std::string& message) {
        return VideoPlayerError{videoPlayer, message};
    });
}

Observable<Ref<VideoPlayer>> LoopPointReachedAsObservable(const Ref<VideoPlayer>& videoPlayer) {
    return Listen(videoPlayer, &VideoPlayer::Ended).Map([videoPlayer] { return videoPlayer; });
}

} // namespace VideoPlayerExtensions
