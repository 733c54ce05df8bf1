#pragma once

#include "engine/base/Object.h"
#include "engine/render/Bitmap.h"
#include "engine/render/internal/GlHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// A picture that can be drawn. Texture coordinate (0, 0) is its lower left corner. Nothing is decoded or sent to the
// graphics device before it is first drawn. Whoever makes one at run time owns it; its users hold a Ref.
class Texture : public Object {
public:
    // From a picture file, read when needed. It is drawn smoothly at any size, and is clear while the file comes back
    // empty. At half size it loads from what `readHalfSize` gives, if that is what HalfSizeLevels made of the file.
    Texture(std::string name, Vector2Int size, std::function<std::string()> readFile, bool repeats = false,
            std::function<std::string()> readHalfSize = nullptr);
    // From pixels that may change later, such as a glyph atlas or a video frame.
    explicit Texture(Bitmap pixels, std::string name = {});
    ~Texture() override;

    // From the bytes of a PNG or JPEG file; null when they are not a picture.
    static std::unique_ptr<Texture> Decode(std::string_view bytes);
    static const Texture& White();
    // A picture file as the device holds it at half size, with its smaller levels: the same pixels, several times
    // quicker to load. Empty when the bytes are not a picture. Safe on any thread.
    static std::string HalfSizeLevels(std::string_view picture);

    // Makes textures from files load at half their resolution from now on, to save memory.
    static void SetHalfSize(bool halfSize);
    static bool HalfSize();

    const std::string& Name() const { return m_name; }
    Vector2Int Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    bool Repeats() const { return m_repeats; }
    // Whether every one of its pixels is opaque, as the asset build found; false where nobody has said so.
    bool IsOpaque() const { return m_isOpaque; }
    void SetOpaque(bool opaque) { m_isOpaque = opaque; }
    // Whether the device holds it with smaller levels too, for drawing it well below its size.
    bool HasSmallerLevels() const { return m_readFile != nullptr; }
    // The size of the largest level that the device holds, at most.
    Vector2Int DeviceSize() const;
    void SetRepeats(bool repeats);

    virtual Bitmap ReadPixels() const;
    void SetPixels(Bitmap pixels);
    // For changes in place; the result shows when the texture is next drawn. The size must stay.
    Bitmap& EditPixels();

    // Frees the device's copy, until it is next drawn.
    void Unload();
    // Whether drawing it next would first decode its picture from its file, where the device does not hold it yet.
    bool NeedsDecoding() const;
    // Starts decoding the picture from its file on another thread, unless the device holds it already, so that when it
    // is first drawn it waits only for what is left of that. Pictures are decoded several at a time in this way.
    void Prefetch() const;
    // Sends to the device a band of the rows of a picture whose decoding ahead has ended, for the time that it would
    // otherwise only wait, as while the device paints the screen; false once none is left to send. The rest of a
    // picture is sent where it is first drawn, which counts as where it was decoded.
    static bool SendDecodedBand();

    // Counts the pictures of the screen, so that a texture knows when it was last drawn.
    static void BeginPicture();
    static int PicturesBegun();
    // Frees the device's copy of every texture from a file that no picture since `picture` has drawn, and the room
    // kept for decoding. Each loads again when it is next drawn.
    static void ReleaseUndrawnSince(int picture);
    // Lets go of the room kept for decoding once a picture of the screen has decoded nothing.
    static void EndPicture();
    // The names of the textures from files that the pictures after `picture` decoded, in the order that they were made.
    static std::vector<std::string> DecodedAfter(int picture);
    // Changes whenever what it shows may have changed, as when its pixels are set, it is sent to the device or it is
    // drawn into; no two textures of a run ever share one, so that a texture is told from one made at its address
    // later.
    uint64_t Version() const { return m_version; }
    void NoteChanged() const;
    // The device's name for it, made or refreshed if need be. Only the renderer calls this.
    virtual unsigned DeviceTexture() const;

protected:
    Texture(std::string name, Vector2Int size);
    void BindWithSampling(bool hasSmallerLevels) const;

    mutable detail::GlHandle m_handle{detail::GlHandle::Kind::Texture};

private:
    struct Prefetched;
    struct Sending;

    // What is left of sending the levels decoded ahead, all of it at once.
    void FinishSending() const;

    std::string m_name;
    Vector2Int m_size;
    std::function<std::string()> m_readFile;
    std::function<std::string()> m_readHalfSize;
    Bitmap m_pixels;
    bool m_repeats = false;
    bool m_isOpaque = false;
    mutable bool m_isStale = false;
    mutable int m_lastPicture = 0;
    mutable int m_decodedIn = 0;
    mutable std::unique_ptr<Prefetched> m_prefetched;
    mutable std::unique_ptr<Sending> m_sending;
    // On the device before it was first drawn.
    mutable bool m_isSentAhead = false;
    mutable uint64_t m_version = 0;
};
