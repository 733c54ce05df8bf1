#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

class Texture;
class VideoDecoder;

// Plays a video asset, without sound and by unscaled time, into a texture that a raw image can show.
// Its events come in a later frame's update, never from inside a call.
class VideoPlayer : public Behaviour {
    DESCRIBED(VideoPlayer, Behaviour)

public:
    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& Video() const { return m_video; }
    void SetVideo(std::string name);

    // Opens the video and shows its first frame; then Prepared or Failed is raised.
    void Prepare() { m_wantsPreparing = true; }
    // Prepares first if need be.
    void Play();
    void Pause() { m_isPlaying = false; }
    // The next Play starts from the beginning.
    void Stop();

    bool IsPrepared() const { return m_decoder != nullptr; }
    bool IsPlaying() const { return m_isPlaying; }
    // Both in seconds, and 0 until it is prepared.
    double Length() const;
    double Position() const { return m_position; }
    // The same texture for the player's life; black until it is prepared.
    Ref<Texture> GetTexture() const;

    Signal<> Prepared;
    Signal<> Ended;
    Signal<const std::string&> Failed;

protected:
    void OnFrame() override;

private:
    void Open();
    void Advance();

    std::string m_video;
    std::unique_ptr<VideoDecoder> m_decoder;
    std::unique_ptr<Texture> m_texture;
    bool m_wantsPreparing = false;
    bool m_isPlaying = false;
    double m_position = 0;
};
