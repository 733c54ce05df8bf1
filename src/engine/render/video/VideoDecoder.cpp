/*
 * Turns an Ogg Theora file held in memory into RGB pictures. The constructor splits the whole file
 * into packets, feeds the headers to libtheora and keeps the rest as frames, so that frame count
 * and position are plain arithmetic on the packet list. DecodeNextFrame hands over the next
 * packet, and Picture converts what the decoder then holds. Frames build on earlier ones, so they
 * are decoded strictly in order, and going back takes a new decoder.
 */
#include "engine/render/video/VideoDecoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr size_t HeaderPackets = 3;
constexpr unsigned MaxSide = 4096;
constexpr std::string_view Signature = "\x80theora";

// Takes the packets of the picture stream out of an Ogg file.
class PacketReader {
public:
    explicit PacketReader(const std::string& bytes) {
        ogg_sync_init(&m_sync);
        // An empty file gets no buffer at all, and copying nothing to nowhere is still not allowed.
        if (bytes.empty()) return;
        const auto size = static_cast<long>(bytes.size());
        std::memcpy(ogg_sync_buffer(&m_sync, size), bytes.data(), bytes.size());
        ogg_sync_wrote(&m_sync, size);
    }
    PacketReader(const PacketReader&) = delete;
    PacketReader& operator=(const PacketReader&) = delete;
    ~PacketReader() {
        ogg_stream_clear(&m_stream);
        ogg_sync_clear(&m_sync);
    }

    std::vector<std::string> ReadAll() {
        std::vector<std::string> packets;
        ogg_page page;
        // Zero means that libogg wants more data; as all of it is already in, that is the end of
        // the file. Below zero, it had to skip bytes to find a page.
        while (const int result = ogg_sync_pageout(&m_sync, &page)) {
            if (result < 0) throw VideoError("The video is damaged");
            if (!Takes(page)) continue;
            ogg_packet packet;
            while (const int packetResult = ogg_stream_packetout(&m_stream, &packet)) {
                if (packetResult < 0) throw VideoError("A part of the video is missing");
                packets.emplace_back(reinterpret_cast<const char*>(packet.packet), packet.bytes);
            }
            // Pages of other streams never get this far, so a sound track that ends sooner does
            // not stop the reading.
            if (ogg_page_eos(&page)) return packets;
        }
        throw VideoError(m_hasStream ? "The video is cut short" : "The file holds no video");
    }

private:
    // The first stream whose opening page bears the signature is taken. Pages of any other have a
    // different serial number, which ogg_stream_pagein refuses.
    bool Takes(ogg_page& page) {
        const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
        if (!m_hasStream && ogg_page_bos(&page) && body.starts_with(Signature)) {
            m_hasStream = ogg_stream_init(&m_stream, ogg_page_serialno(&page)) == 0;
        }
        return m_hasStream && ogg_stream_pagein(&m_stream, &page) == 0;
    }

    ogg_sync_state m_sync{};
    ogg_stream_state m_stream{};
    bool m_hasStream = false;
};

// The packet borrows the string's memory, so the string must outlive it. libtheora accepts the
// first header only with b_o_s set; a granulepos of -1 means unknown.
ogg_packet AsPacket(std::string& bytes, size_t number) {
    ogg_packet packet{};
    packet.packet = reinterpret_cast<unsigned char*>(bytes.data());
    packet.bytes = static_cast<long>(bytes.size());
    packet.b_o_s = number == 0;
    packet.granulepos = -1;
    packet.packetno = static_cast<ogg_int64_t>(number);
    return packet;
}

// BT.601 with studio range, in 8-bit fixed point.
void WriteRgb(uint8_t* pixel, int luma, int blue, int red) {
    // Adding 128, half of 256, rounds to nearest. White, with luma 235 and both colours at 128,
    // gives 298 * 219 = 65262, and (65262 + 128) >> 8 = 255.
    const auto toByte = [](int value) { return static_cast<uint8_t>(std::clamp((value + 128) >> 8, 0, 255)); };
    const int grey = 298 * (luma - 16);
    pixel[0] = toByte(grey + 409 * (red - 128));
    pixel[1] = toByte(grey - 100 * (blue - 128) - 208 * (red - 128));
    pixel[2] = toByte(grey + 516 * (blue - 128));
}

} // namespace

struct VideoDecoder::State {
    State() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    // Also runs when the decoder's constructor throws halfway; what was not yet allocated is null,
    // which both free functions accept.
    ~State() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    std::vector<std::string> packets;
    size_t next = 0;
};

VideoDecoder::VideoDecoder(std::string bytes) : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    state.packets = PacketReader(bytes).ReadAll();
    if (state.packets.size() <= HeaderPackets) throw VideoError("The video has no frames");
    for (; state.next < HeaderPackets; ++state.next) {
        ogg_packet packet = AsPacket(state.packets[state.next], state.next);
        // Zero means that picture data came where a header was due, so it is refused like an
        // error.
        if (th_decode_headerin(&state.info, &state.comment, &state.setup, &packet) <= 0) {
            throw VideoError("The video's header is damaged");
        }
    }
    // Checked before th_decode_alloc, which reserves memory according to these sizes.
    if (state.info.frame_width > MaxSide || state.info.frame_height > MaxSide)
        throw VideoError("The video is too large");
    state.decoder = th_decode_alloc(&state.info, state.setup);
    if (!state.decoder) throw VideoError("The video cannot be decoded");
}

VideoDecoder::~VideoDecoder() = default;

Vector2Int VideoDecoder::Size() const {
    // The visible part; the coded frame around it is padded to multiples of 16.
    return {m_state->info.pic_width, m_state->info.pic_height};
}

double VideoDecoder::FramesPerSecond() const {
    return static_cast<double>(m_state->info.fps_numerator) / m_state->info.fps_denominator;
}

int VideoDecoder::FrameCount() const {
    return static_cast<int>(m_state->packets.size() - HeaderPackets);
}

int VideoDecoder::Position() const {
    return static_cast<int>(m_state->next - HeaderPackets);
}

void VideoDecoder::DecodeNextFrame() {
    if (Position() == FrameCount()) return;
    ogg_packet packet = AsPacket(m_state->packets[m_state->next], m_state->next);
    // Moves on before decoding, so a damaged frame counts as passed.
    ++m_state->next;
    if (th_decode_packetin(m_state->decoder, &packet, nullptr) < 0) throw VideoError("A frame of the video is damaged");
}

Bitmap VideoDecoder::Picture() const {
    Bitmap picture(Size(), Color::Black);
    // Until a frame is decoded there is nothing to convert, so the picture stays black.
    if (Position() == 0) return picture;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(m_state->decoder, planes);
    const th_info& info = m_state->info;
    // Colour planes are halved in width except in 4:4:4, and in height only in 4:2:0. There, luma
    // row 5 takes its colour from row 5 >> 1 = 2.
    const int shiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int shiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;

    for (int y = 0; y < picture.Height(); ++y) {
        const int row = static_cast<int>(info.pic_y) + y;
        const uint8_t* luma = planes[0].data + row * planes[0].stride;
        const uint8_t* blue = planes[1].data + (row >> shiftY) * planes[1].stride;
        const uint8_t* red = planes[2].data + (row >> shiftY) * planes[2].stride;
        // Rows are filled from the last one back: in a picture 240 high, the video's top row goes
        // to row 239.
        uint8_t* pixel = picture.Row(picture.Height() - 1 - y);
        for (unsigned x = info.pic_x; x < info.pic_x + info.pic_width; ++x, pixel += Bitmap::BytesPerPixel) {
            WriteRgb(pixel, luma[x], blue[x >> shiftX], red[x >> shiftX]);
        }
    }
    return picture;
}
