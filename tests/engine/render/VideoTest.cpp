/*
 * Encodes a one-second film, plays it through a spawned VideoPlayer and checks the pixels of its
 * texture and the order of its events. MakeVideo gives the bytes, Play stores them as an asset and
 * starts a player, and the events gather as words in m_events, which the tests compare whole.
 */
#include "engine/assets/AssetStore.h"
#include "engine/render/video/VideoPlayer.h"
#include "programs/slingcart-assets/video/Film.h"
#include "programs/slingcart-assets/video/VideoEncoder.h"
#include "support/RenderTest.h"

class VideoTest : public RenderTest {
protected:
    // One second in which a red square goes from the upper left to the upper right, on blue.
    static std::string MakeVideo() {
        const Json layout =
            Json::Parse(R"({"region": [0,0,4,4], "size": [400,400], "content": [0,0,400,400], "pivot": [0.5,0.5]})");
        const Film film(Json::Parse(R"({"seconds": 1, "size": [160, 90], "background": "#00F",
                                        "layers": [{"sprite": "square", "x": [[0, -600], [0.9, 600]], "y": 300}]})"),
                        [&](const std::string&) {
                            return Film::Art{layout, Bitmap({4, 4}, Color::Red).EncodePng()};
                        });
        return VideoEncoder::Encode(film.Size(), film.FramesPerSecond(), film.FrameCount(),
                                    [&](int frame, std::span<uint32_t> pixels) { film.Paint(frame, pixels); });
    }

    Ref<VideoPlayer> Play(const std::string& bytes) {
        AssetStore::Current().Add("video", "Clip", bytes);
        const auto player = Spawn(R"({"VideoPlayer": "Clip"})")->GetComponent<VideoPlayer>();
        // Emptied for each clip, as one test plays several. The handlers are added before Play is
        // called, so that whatever it sets off is recorded.
        m_events.clear();
        player->Prepared.Add(player, [this] { m_events += "prepared "; });
        player->Ended.Add(player, [this] { m_events += "ended "; });
        player->Failed.Add(player, [this](const std::string&) { m_events += "failed "; });
        player->Play();
        return player;
    }

    std::string m_events;
};

TEST_F(VideoTest, PlaysToItsEnd) {
    const auto player = Play(MakeVideo());
    const auto redAt = [&](int x, int y) { return player->GetTexture()->ReadPixels().Pixel(x, y).r; };
    RunFrames(2);
    EXPECT_GT(redAt(30, 70), 0.9f);
    EXPECT_LT(redAt(30, 20), 0.1f);
    // 57 frames fall short of the film's one second; the 30 after them go past it, and the texture
    // must then still hold the last picture.
    RunFrames(55);
    EXPECT_EQ(m_events, "prepared ");
    RunFrames(30);
    EXPECT_EQ(m_events, "prepared ended ");
    EXPECT_GT(redAt(130, 70), 0.9f);
}

TEST_F(VideoTest, ADamagedOneFails) {
    const std::string good = MakeVideo();
    std::string changed = good;
    // XOR with a nonzero value is sure to change the byte.
    changed[changed.size() * 3 / 4] ^= 0x55;
    for (const std::string& bytes :
         {std::string(), std::string("no video"), good.substr(0, good.size() - 5), changed}) {
        Play(bytes);
        // Longer than the film, so that an end reported after the failure would show too.
        RunFrames(90);
        EXPECT_EQ(m_events, "failed ");
    }
}
