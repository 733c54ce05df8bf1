/*
 * Brings pictures from files or from memory to the device as GL textures, when they are first
 * drawn with or ahead of that. DeviceTexture is the way in for drawing: it returns a handle that
 * is up to date, or else uploads from prefetched levels, packed levels, the file or the pixels in
 * memory. Prefetch decodes a file on another thread, SendDecodedBand passes the result to the
 * device piece by piece, and DeviceTexture finishes whatever is still under way. Textures note the
 * running picture number when drawn, and ReleaseUndrawnSince unloads by it. The functions that
 * upload need the GL context on their thread.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Ref.h"
#include "engine/render/internal/DevicePixels.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <vector>

namespace {

// Deeper levels would blend neighbours in an atlas across their padding.
constexpr int DeepestAtlasLevel = 2;

struct WhiteTexture {
    Texture texture{Bitmap({1, 1}, Color::White), "white"};
};

PerRun<WhiteTexture> s_white;
PerRun<bool> s_halfSize;
PerRun<int> s_pictures;
// One counter for all textures, so that no two changes in a run share a version, even on different
// textures.
PerRun<uint64_t> s_versions;
// Those from files, which can always be read again.
PerRun<std::vector<Ref<Texture>>> s_fromFiles;

Bitmap OrBlank(std::optional<Bitmap> pixels, const std::string& name) {
    if (pixels) return std::move(*pixels);
    Log::Error("The picture of texture \"" + name + "\" cannot be read");
    return Bitmap({1, 1});
}

void Allocate(int level, Vector2Int size, const uint8_t* bytes) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
}

// Pixels that change are sent in the middle of play, where a premultiplied copy of them all would make a frame late.
void UploadInStrips(const Bitmap& pixels) {
    constexpr int StripRows = 16;
    Bitmap strip({pixels.Width(), StripRows});
    for (int y = 0; y < pixels.Height(); y += StripRows) {
        const int rows = std::min(StripRows, pixels.Height() - y);
        // Premultiplying works in place, so it is done on a copy and the texture's own pixels stay
        // as they were given. A height of 40 goes in strips of 16, 16 and 8 rows.
        std::copy(pixels.Row(y), pixels.Row(y + rows), strip.Row(0));
        strip.Premultiply();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, pixels.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.Row(0));
    }
}

// A software rasteriser takes far longer to make the smaller levels itself.
template <class Take>
void ForEachLevel(Bitmap pixels, Take take) {
    take(0, pixels);
    // Each level is made from the one before, and a picture of a single pixel has no smaller one.
    for (int level = 1; level <= DeepestAtlasLevel && pixels.Size() != Vector2Int(1); ++level) {
        pixels = detail::DevicePixels::Halved(pixels);
        take(level, pixels);
    }
}

// Sends the pixels as they are, without the premultiplying that UploadInStrips does.
void UploadWithSmallerLevels(Bitmap pixels) {
    ForEachLevel(std::move(pixels),
                 [](int level, const Bitmap& pixels) { Allocate(level, pixels.Size(), pixels.Row(0)); });
}

// Empty when the file is not a picture.
std::vector<Bitmap> DecodeLevels(const std::string& file, bool halfSize) {
    std::vector<Bitmap> levels;
    std::optional<Bitmap> pixels = detail::DevicePixels::Decode(file, halfSize, /*onAnyThread=*/true);
    // Each level is copied, because ForEachLevel still has to make the next one from it.
    if (pixels) ForEachLevel(std::move(*pixels), [&levels](int, const Bitmap& level) { levels.push_back(level); });
    return levels;
}

} // namespace

// Levels being decoded on a thread of their own, for the size that textures loaded at when it began.
struct Texture::Prefetched {
    bool halfSize;
    // Comes from std::async, so destroying it waits for the decoding to end. Dropping a Prefetched
    // early can therefore hold up the caller.
    std::future<std::vector<Bitmap>> levels;
};

// Decoded levels on their way to the device, the rows below `row` of `level` and all the levels before it sent.
struct Texture::Sending {
    std::vector<Bitmap> levels;
    size_t level = 0;
    int row = 0;

    bool IsDone() const { return level == levels.size(); }

    // The texture must be bound, with room allocated for the level, and IsDone must be false.
    void SendBand() {
        // About a megabyte, which the device copies in a millisecond or two.
        constexpr int BandBytes = 1 << 20;
        const Bitmap& pixels = levels[level];
        // A picture 1024 pixels wide takes 4096 bytes a row, and so goes 256 rows at a time. At
        // least one row is sent, or a very wide picture would never be done.
        const int rows =
            std::min(pixels.Height() - row, std::max(1, BandBytes / (pixels.Width() * Bitmap::BytesPerPixel)));
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, row, pixels.Width(), rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.Row(row));
        row += rows;
        if (row == pixels.Height()) {
            ++level;
            row = 0;
        }
    }
};

Texture::Texture(std::string name, Vector2Int size, std::function<std::string()> readFile, bool repeats,
                 std::function<std::string()> readHalfSize)
    : m_name(std::move(name)),
      m_size(size),
      m_readFile(std::move(readFile)),
      m_readHalfSize(std::move(readHalfSize)),
      m_repeats(repeats) {
    NoteChanged();
    s_fromFiles->push_back(this);
}

Texture::Texture(Bitmap pixels, std::string name)
    : m_name(std::move(name)), m_size(pixels.Size()), m_pixels(std::move(pixels)) {
    NoteChanged();
}

Texture::Texture(std::string name, Vector2Int size) : m_name(std::move(name)), m_size(size) {
    NoteChanged();
}

void Texture::NoteChanged() const {
    m_version = ++*s_versions;
}

Texture::~Texture() = default;

std::unique_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    return pixels ? std::make_unique<Texture>(std::move(*pixels)) : nullptr;
}

std::string Texture::HalfSizeLevels(std::string_view picture) {
    std::optional<Bitmap> pixels = detail::DevicePixels::Decode(picture, true, true);
    // An empty string tells the caller that the picture could not be decoded.
    if (!pixels) return "";
    std::vector<Bitmap> levels;
    ForEachLevel(std::move(*pixels), [&levels](int, const Bitmap& level) { levels.push_back(level); });
    return detail::DevicePixels::Pack(levels, picture);
}

const Texture& Texture::White() {
    return s_white->texture;
}

// Textures already on the device keep the size they have until something makes them load again.
void Texture::SetHalfSize(bool halfSize) {
    *s_halfSize = halfSize;
}

bool Texture::HalfSize() {
    return *s_halfSize;
}

void Texture::BeginPicture() {
    ++*s_pictures;
}

int Texture::PicturesBegun() {
    return *s_pictures;
}

void Texture::ReleaseUndrawnSince(int picture) {
    // Empty references go first, since the loop below follows each one unchecked.
    std::erase_if(*s_fromFiles, [](const Ref<Texture>& texture) { return !texture; });
    for (const Ref<Texture>& texture : *s_fromFiles) {
        // With picture 5, a texture last drawn in 4 is unloaded and one drawn in 5 stays. One that
        // was given pixels in code has no file to come back from, and is kept.
        if (texture->m_readFile && texture->m_lastPicture < picture) texture->Unload();
    }
    detail::DevicePixels::LetGoOfRoom();
}

void Texture::EndPicture() {
    detail::DevicePixels::LetGoOfIdleRoom();
}

std::vector<std::string> Texture::DecodedAfter(int picture) {
    std::vector<std::string> names;
    for (const Ref<Texture>& texture : *s_fromFiles) {
        // The picture named is itself left out, and a texture decoded more than once counts by its
        // latest time.
        if (texture && texture->m_decodedIn > picture) names.push_back(texture->m_name);
    }
    return names;
}

// The name, size and file reader stay, so the next DeviceTexture simply loads it again.
void Texture::Unload() {
    m_handle.Reset();
    m_prefetched.reset();
    m_sending.reset();
    m_isSentAhead = false;
}

// Levels packed for half size load quickly enough where they are drawn.
bool Texture::NeedsDecoding() const {
    // A texture that SendDecodedBand has begun on has a handle and is not stale, so it is not
    // decoded twice.
    return m_readFile && !m_prefetched && (!m_handle || m_isStale) && !(HalfSize() && m_readHalfSize);
}

void Texture::Prefetch() const {
    if (!NeedsDecoding()) return;
    const bool halfSize = HalfSize();
    std::string file = m_readFile();
    if (file.empty()) return;
    // Wanted now, and let go as one that was drawn now.
    m_lastPicture = *s_pictures;
    // The thread owns the file's bytes and its copy of the flag, and so touches neither the
    // texture nor the state of the run.
    m_prefetched = std::make_unique<Prefetched>(
        halfSize,
        std::async(std::launch::async, [file = std::move(file), halfSize] { return DecodeLevels(file, halfSize); }));
}

// Sends at most one band a call, for the first texture in the list that has one ready, and returns
// false when there is none.
bool Texture::SendDecodedBand() {
    for (const Ref<Texture>& texture : *s_fromFiles) {
        if (!texture) continue;
        if (!texture->m_sending) {
            const std::unique_ptr<Prefetched>& prefetched = texture->m_prefetched;
            // Waiting for zero seconds only asks whether the levels are ready. Levels of the wrong
            // size are left for DeviceTexture to throw away.
            if (!prefetched || prefetched->halfSize != HalfSize() || (texture->m_handle && !texture->m_isStale) ||
                prefetched->levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                continue;
            }
            std::vector<Bitmap> levels = std::exchange(texture->m_prefetched, nullptr)->levels.get();
            // A picture that cannot be read is left to its first drawing, which says so.
            if (levels.empty()) continue;
            if (!texture->m_handle) texture->m_handle.Create();
            // Marked up to date before its rows have arrived, which holds only because
            // DeviceTexture finishes m_sending before it looks at this flag.
            texture->m_isStale = false;
            texture->BindWithSampling(/*hasSmallerLevels=*/true);
            for (size_t level = 0; level < levels.size(); ++level) {
                // Makes room for every level without filling it, since SendBand only writes into
                // room that exists.
                Allocate(static_cast<int>(level), levels[level].Size(), nullptr);
            }
            texture->m_sending = std::make_unique<Sending>(Sending{std::move(levels)});
            texture->m_isSentAhead = true;
        } else {
            // Other textures may have been bound since the last band.
            glBindTexture(GL_TEXTURE_2D, texture->m_handle.Id());
        }
        texture->m_sending->SendBand();
        if (texture->m_sending->IsDone()) texture->m_sending.reset();
        return true;
    }
    return false;
}

void Texture::FinishSending() const {
    glBindTexture(GL_TEXTURE_2D, m_handle.Id());
    while (!m_sending->IsDone()) {
        m_sending->SendBand();
    }
    m_sending.reset();
}

void Texture::SetRepeats(bool repeats) {
    m_repeats = repeats;
    // Wrapping is set only along with an upload, so the whole texture has to go through
    // DeviceTexture again.
    m_isStale = true;
    NoteChanged();
}

Bitmap Texture::ReadPixels() const {
    // A texture from a file is read and decoded on each call, at full size even when the device
    // holds half.
    return m_readFile ? OrBlank(Bitmap::Decode(m_readFile()), m_name) : m_pixels;
}

void Texture::SetPixels(Bitmap pixels) {
    // Must come before the members change. DeviceTexture makes room only for a new handle, so the
    // old one can stay only where the earlier pixels also came from memory and had the same size.
    if (m_readFile || m_size != pixels.Size()) m_handle.Reset();
    m_prefetched.reset();
    m_sending.reset();
    m_isSentAhead = false;
    m_readFile = nullptr;
    m_size = pixels.Size();
    m_pixels = std::move(pixels);
    m_isStale = true;
    NoteChanged();
}

Bitmap& Texture::EditPixels() {
    // The first edit turns a texture from a file into one held in memory, which
    // ReleaseUndrawnSince then leaves alone.
    if (m_readFile) SetPixels(ReadPixels());
    m_isStale = true;
    // Noted before the caller has changed anything, so changes made through the reference after
    // the next DeviceTexture go unseen until EditPixels is called again.
    NoteChanged();
    return m_pixels;
}

Vector2Int Texture::DeviceSize() const {
    // At half size a picture of 300 by 1 gives 150 by 1, not a height of 0.
    return m_readFile && HalfSize() ? glm::max(m_size / 2, Vector2Int(1)) : m_size;
}

unsigned Texture::DeviceTexture() const {
    // Noted even when nothing needs loading, or ReleaseUndrawnSince would unload textures that are
    // in use.
    m_lastPicture = *s_pictures;
    if (m_sending) FinishSending();
    // What was sent ahead counts as decoded only now that it is drawn, so DecodedAfter leaves out
    // pictures that were prefetched in vain.
    if (std::exchange(m_isSentAhead, false)) m_decodedIn = *s_pictures;
    if (m_handle && !m_isStale) return m_handle.Id();
    const bool isNew = !m_handle;
    if (isNew) m_handle.Create();
    // Cleared before the file is read, because an empty file sets it again below.
    m_isStale = false;
    NoteChanged();

    const bool isFromFile = m_readFile != nullptr;
    if (isFromFile) m_decodedIn = *s_pictures;
    BindWithSampling(isFromFile);
    // Prefetched levels are taken out in any case, and used only if they have the present size. If
    // the thread is still decoding, get waits for it.
    if (const std::unique_ptr<Prefetched> prefetched = std::exchange(m_prefetched, nullptr);
        isFromFile && prefetched && prefetched->halfSize == HalfSize()) {
        const std::vector<Bitmap> levels = prefetched->levels.get();
        if (levels.empty()) UploadWithSmallerLevels(OrBlank(std::nullopt, m_name));
        for (int level = 0; level < std::ssize(levels); ++level) {
            Allocate(level, levels[level].Size(), levels[level].Row(0));
        }
        return m_handle.Id();
    }
    if (isFromFile) {
        const std::string file = m_readFile();
        // With no bytes the texture shows a single pixel for now and stays stale, so that each
        // later call tries the file again.
        m_isStale = file.empty();
        // Levels made from another picture, such as one given in code, give way to the file.
        const auto upload = [](int level, Vector2Int size, const uint8_t* rows) { Allocate(level, size, rows); };
        if (!m_isStale && HalfSize() && m_readHalfSize &&
            detail::DevicePixels::Unpack(m_readHalfSize(), file, upload)) {
            return m_handle.Id();
        }
        UploadWithSmallerLevels(m_isStale ? Bitmap({1, 1})
                                          : OrBlank(detail::DevicePixels::Decode(file, HalfSize()), m_name));
    } else {
        // Room is made once for each handle, and later changes overwrite it in place.
        if (isNew) Allocate(0, m_size, nullptr);
        UploadInStrips(m_pixels);
    }
    return m_handle.Id();
}

void Texture::BindWithSampling(bool hasSmallerLevels) const {
    const GLint wrap = m_repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // The settings below and the uploads that follow go to whichever texture is bound, so this
    // comes first.
    glBindTexture(GL_TEXTURE_2D, m_handle.Id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without smaller levels the filter must not ask for any, or GL would treat the texture as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasSmallerLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // The driver makes room for every level up to the deepest as the largest is sent, whether or not any is drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, hasSmallerLevels ? DeepestAtlasLevel : 0);
}
