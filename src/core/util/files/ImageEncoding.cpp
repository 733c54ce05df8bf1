/*
 * Writes textures and screenshots as image files, in the format that the subclass's Encode gives.
 * The work is done before the stream is returned.
 */
#include "core/util/files/ImageEncoding.h"

#include "core/util/logging/Debug.h"
#include "engine/async/Streams.h"
#include "engine/base/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

Observable<> ImageEncoding::Save(const Texture& texture, const std::string& path) {
    try {
        Files::Write(path, Encode(texture.ReadPixels()));
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
    return Streams::Just();
}

Observable<> ImageEncoding::SaveScreenshot(const std::string& path) {
    const Bitmap screen = Graphics::CaptureScreen();
    Bitmap shot(m_size);
    for (int y = 0; y < m_size.y; ++y) {
        for (int x = 0; x < m_size.x; ++x) {
            // Row by row from the screen's origin, with alpha forced to 1 so that the picture is
            // opaque.
            shot.SetPixel(x, y, screen.Pixel(x, y).WithAlpha(1));
        }
    }
    return Save(Texture(std::move(shot)), path);
}
