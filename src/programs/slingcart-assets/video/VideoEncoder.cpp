/*
 * Compresses painted frames with Theora and gathers the Ogg file in a string in memory. The
 * headers are written first; then each frame is painted as RGB, converted to padded planes, handed
 * to the encoder and drained as packets, which the writer wraps in pages. One pixel buffer and one
 * set of planes serve the whole film, so each frame overwrites the one before it.
 */
#include "programs/slingcart-assets/video/VideoEncoder.h"

#include "engine/assets/AssetError.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace VideoEncoder {
namespace {

// Theora codes whole macroblocks, so the coded width and height must be multiples of this.
constexpr int BlockSide = 16;
// From 0 to 63.
constexpr int Quality = 56;

using Encoder = std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)>;

class OggWriter {
public:
    OggWriter() { ogg_stream_init(&m_stream, 1); }
    // A copy would free the same stream buffers a second time.
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;
    ~OggWriter() { ogg_stream_clear(&m_stream); }

    // Each packet gets pages of its own, which the headers require.
    void Add(ogg_packet& packet) {
        // The stream takes a copy of the packet's data, so the encoder may reuse its own buffer
        // afterwards. The pages below point into the stream's memory, which is why they are
        // appended at once.
        ogg_stream_packetin(&m_stream, &packet);
        ogg_page page;
        while (ogg_stream_flush(&m_stream, &page)) {
            m_bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
            m_bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    const std::string& Bytes() const { return m_bytes; }

private:
    ogg_stream_state m_stream;
    std::string m_bytes;
};

// A frame as full-size Y, Cb and Cr planes, padded to whole blocks.
class Planes {
public:
    explicit Planes(Vector2Int picture)
        : m_picture(picture), m_size((picture + BlockSide - 1) / BlockSide * BlockSide) {
        for (size_t i = 0; i < m_bytes.size(); ++i) {
            m_bytes[i].resize(static_cast<size_t>(m_size.x) * m_size.y);
            // The buffer points into the vectors, so they must not be resized after this, and a
            // copied object would still point at the planes of the first.
            m_buffer[i] = {m_size.x, m_size.y, m_size.x, m_bytes[i].data()};
        }
    }

    Vector2Int Size() const { return m_size; }

    // BT.601 with studio range, in 8-bit fixed point.
    th_img_plane* Convert(std::span<const uint32_t> pixels) {
        for (int y = 0; y < m_picture.y; ++y) {
            for (int x = 0; x < m_picture.x; ++x) {
                const uint32_t pixel = pixels[y * m_picture.x + x];
                const int red = pixel >> 16 & 255, green = pixel >> 8 & 255, blue = pixel & 255;
                // The planes' rows are as long as the padded width, the pixels' rows only as long
                // as the picture.
                const int at = y * m_size.x + x;
                // The 128 inside the brackets rounds to nearest. White gives 220 * 255 + 128 =
                // 56228, which shifts down to 219 and makes 235; black makes 16. The colour planes
                // centre on 128, and pure blue reaches 240 in the second.
                m_bytes[0][at] = 16 + ((66 * red + 129 * green + 25 * blue + 128) >> 8);
                m_bytes[1][at] = 128 + ((-38 * red - 74 * green + 112 * blue + 128) >> 8);
                m_bytes[2][at] = 128 + ((112 * red - 94 * green - 18 * blue + 128) >> 8);
            }
        }
        return m_buffer;
    }

private:
    Vector2Int m_picture;
    Vector2Int m_size;
    std::array<std::vector<uint8_t>, 3> m_bytes;
    th_ycbcr_buffer m_buffer;
};

Encoder MakeEncoder(Vector2Int picture, Vector2Int frame, int framesPerSecond) {
    th_info info;
    th_info_init(&info);
    info.frame_width = frame.x;
    info.frame_height = frame.y;
    // Players show only the picture's size, which hides the padding.
    info.pic_width = picture.x;
    info.pic_height = picture.y;
    // No chroma subsampling, to agree with the three full-size planes that are submitted.
    info.pixel_fmt = TH_PF_444;
    info.quality = Quality;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    Encoder encoder(th_encode_alloc(&info), th_encode_free);
    if (!encoder) throw AssetError("no video of this size and rate can be made");
    return encoder;
}

} // namespace

std::string Encode(Vector2Int size, int framesPerSecond, int frameCount, const FramePainter& paint) {
    if (size.x <= 0 || size.y <= 0 || frameCount <= 0) throw AssetError("the video is empty");
    Planes planes(size);
    const Encoder encoder = MakeEncoder(size, planes.Size(), framesPerSecond);
    OggWriter file;
    ogg_packet packet;
    th_comment comment{};
    // Each call yields one header packet, and zero once they are all out. They must be drained
    // before the first frame is submitted.
    while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0)
        file.Add(packet);

    std::vector<uint32_t> pixels(static_cast<size_t>(size.x) * size.y);
    for (int frame = 0; frame < frameCount; ++frame) {
        paint(frame, pixels);
        if (th_encode_ycbcr_in(encoder.get(), planes.Convert(pixels)) != 0)
            throw AssetError("a frame cannot be encoded");
        // The flag marks the stream's last packet: of 24 frames, it is set at frame 23. A frame's
        // packets are all taken before the next frame goes in.
        while (th_encode_packetout(encoder.get(), frame + 1 == frameCount, &packet) > 0)
            file.Add(packet);
    }
    return file.Bytes();
}

} // namespace VideoEncoder
