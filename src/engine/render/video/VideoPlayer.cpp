/*
 * Plays a video asset into a single texture, driven by OnFrame. A frame either opens the video, if
 * that was asked for, or moves a running one on by the unscaled time. A VideoError from either
 * step ends in Stop and the Failed signal.
 */
#include "engine/render/video/VideoPlayer.h"

#include "engine/assets/AssetStore.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Texture.h"
#include "engine/render/video/VideoDecoder.h"
#include "engine/scene/AssetCheck.h"
#include "engine/scene/Time.h"

namespace {

constexpr const char* AssetKind = "video";

const NameCheck s_videoCheck(AssetKind, [](const std::string& name, Object*) {
    return AssetStore::Current().Has(AssetKind, name);
});

} // namespace

DESCRIBE(VideoPlayer) {
    FIELD(m_video).Names(AssetKind);
    METHODS(Play, Pause, Stop);
}

VideoPlayer::VideoPlayer() : m_texture(std::make_unique<Texture>(Bitmap({1, 1}, Color::Black), "video")) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetVideo(std::string name) {
    Stop();
    m_video = std::move(name);
}

void VideoPlayer::Play() {
    if (!IsPrepared()) Prepare();
    m_isPlaying = true;
}

// Leaves the texture alone, so the last picture stays in it.
void VideoPlayer::Stop() {
    m_decoder.reset();
    m_wantsPreparing = false;
    m_isPlaying = false;
    m_position = 0;
}

double VideoPlayer::Length() const {
    return m_decoder ? m_decoder->FrameCount() / m_decoder->FramesPerSecond() : 0;
}

Ref<Texture> VideoPlayer::GetTexture() const {
    return m_texture.get();
}

void VideoPlayer::OnFrame() {
    try {
        if (m_wantsPreparing) {
            Open();
        } else if (m_isPlaying) {
            Advance();
        }
    } catch (const VideoError& error) {
        // Stops first, so that a handler of Failed may start another video without having it
        // undone here.
        Stop();
        Failed(error.what());
    }
}

void VideoPlayer::Open() {
    m_wantsPreparing = false;
    // A decoder that is already open is kept at its position, and Prepared is still signalled.
    if (!m_decoder) {
        std::optional<std::string> bytes = AssetStore::Current().Read(AssetKind, m_video);
        if (!bytes) throw VideoError("There is no video \"" + m_video + "\"");
        m_decoder = std::make_unique<VideoDecoder>(std::move(*bytes));
        m_decoder->DecodeNextFrame();
        m_texture->SetPixels(m_decoder->Picture());
    }
    Prepared();
}

void VideoPlayer::Advance() {
    m_position += Time::UnscaledDelta();
    // The first frame is due at time 0, hence the + 1: at 25 frames a second, 0.5 seconds gives 12
    // + 1 = 13 frames.
    const int due = std::min(static_cast<int>(m_position * m_decoder->FramesPerSecond()) + 1, m_decoder->FrameCount());
    if (m_decoder->Position() < due) {
        // Late frames must still be decoded, as later ones build on them, but only the last is
        // converted and uploaded.
        while (m_decoder->Position() < due)
            m_decoder->DecodeNextFrame();
        m_texture->SetPixels(m_decoder->Picture());
    }
    if (m_position >= Length()) {
        Stop();
        Ended();
    }
}
