#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <stdexcept>
#include <string>

// Thrown for a video that is damaged, cut short or no video at all.
class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the pictures of an Ogg Theora file, one after the other. Sound tracks are passed over.
class VideoDecoder {
public:
    explicit VideoDecoder(std::string bytes);
    ~VideoDecoder();

    Vector2Int Size() const;
    double FramesPerSecond() const;
    int FrameCount() const;
    // How many frames have been decoded so far.
    int Position() const;

    void DecodeNextFrame();
    // The frame that was decoded last.
    Bitmap Picture() const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};
