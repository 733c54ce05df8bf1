#include "engine/render/SpriteRenderer.h"
#include "support/RenderTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <thread>

using testing::Contains;
using testing::Not;

namespace {

// Taller than a band of rows, so that the largest level goes in several.
constexpr Vector2Int PictureSize{700, 900};

bool HaveSamePixels(const Bitmap& a, const Bitmap& b) {
    return a.Size() == b.Size() &&
           std::memcmp(a.Row(0), b.Row(0), static_cast<size_t>(a.Width()) * a.Height() * Bitmap::BytesPerPixel) == 0;
}

class SendingAheadTest : public RenderTest {
protected:
    Ref<Texture> AddPicture(const std::string& name) {
        Bitmap pixels(PictureSize);
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x)
                pixels.SetPixel(x, y, Color(x % 251 / 250.0f, y % 241 / 240.0f, (x * y) % 239 / 238.0f, 1));
        }
        const Ref<Texture> texture =
            Adopt(std::make_unique<Texture>(name, pixels.Size(), [png = pixels.EncodePng()] { return png; }));
        AssetLibrary::Add(TypeOf<Sprite>(), name, Adopt(std::make_unique<Sprite>(texture, Vector2(0.5f), 100)));
        return texture;
    }

    // Until the decoding ahead has ended and every band is on the device.
    static int SendAll() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Texture::SendDecodedBand() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        int bands = 1;
        while (Texture::SendDecodedBand()) {
            ++bands;
        }
        return bands;
    }

    Bitmap PictureOf(const std::string& sprite) {
        const Ref<SceneObject> shown = Spawn(fmt::format(R"({{"scale": [1.3, 1.3], "SpriteRenderer": "{}"}})", sprite));
        RunFrames(1);
        Bitmap picture = Graphics::CaptureScreen();
        DestroyNow(shown);
        return picture;
    }
};

} // namespace

TEST_F(SendingAheadTest, APictureSentAheadInBandsIsDrawnAsOneSentWhereItIsFirstDrawn) {
    const Ref<Texture> ahead = AddPicture("ahead");
    AddPicture("where-drawn");
    // As in a window, the device is there before the picture is sent.
    Graphics::CaptureScreen();
    ahead->Prefetch();
    EXPECT_GT(SendAll(), 3);
    EXPECT_FALSE(ahead->NeedsDecoding());
    const int sentBy = Texture::PicturesBegun();
    EXPECT_THAT(Texture::DecodedAfter(sentBy), Not(Contains("ahead")));

    const Bitmap picture = PictureOf("ahead");
    // The scene that draws it first remembers it among the pictures that it decoded.
    EXPECT_THAT(Texture::DecodedAfter(sentBy), Contains("ahead"));
    EXPECT_NE(ColorAt(picture, {1, 1}), "FFFFFF");
    EXPECT_TRUE(HaveSamePixels(picture, PictureOf("where-drawn")));
}
