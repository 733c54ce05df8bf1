#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/KeyValueStore.h"
#include "services/analytics/AudioAnalytics.h"
#include "support/GameTest.h"
#include "ui/audio/AudioWrapper.h"

namespace {

class AudioAnalyticsTest : public GameTest {
protected:
    // Every "audio_events" that has reached the server, oldest first.
    std::vector<Json> Sent() {
        Run("seconds 3");
        std::vector<Json> events;
        for (const std::string& line : Strings::Split(m_driver.ServerControl({"events", "audio_events"}), "\n")) {
            if (line.find('{') != std::string::npos) events.push_back(Json::Parse(line.substr(line.find('{'))));
        }
        return events;
    }
    static int Number(const Json& event, const char* key) { return std::stoi(event[key].StringOr("-1")); }
};

} // namespace

TEST_F(AudioAnalyticsTest, TheAveragesOfEachPeriodAreSentAfterTheWarmUpAndUnderTheContextTheyWereGatheredIn) {
    // The map is announced during the warm-up, so its end sends what little there is as the menu's.
    Run("to-map\nseconds 10");
    std::vector<Json> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    const Json first = sent[0]; // a copy, for sent is read anew below
    EXPECT_EQ(first["game_context"].StringOr("?"), "menu");
    EXPECT_EQ(first["version"].StringOr("?"), "v2.1.0");
    for (const char* average :
         {"avg_ambient_volume", "avg_sfx_volume", "avg_music_volume", "avg_device_media_volume"}) {
        EXPECT_EQ(first[average].StringOr("?"), "100") << average;
    }
    EXPECT_EQ(first["level_max"].StringOr("?"), "1");

    // Muted effects from the start of a period to its end, ten minutes on.
    KeyValueStore::SetInt(AudioWrapper::MUTE_SFX_KEY, 1);
    AudioAnalytics::AnnounceGameContextChange("level");
    AudioAnalytics::AnnounceGameContextChange("level");
    Run("frames 30");
    ASSERT_EQ(Sent().size(), 2u);
    Run("seconds 601");
    sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    const Json& muted = sent[2];
    EXPECT_EQ(sent[1]["game_context"].StringOr("?"), "metagame");
    EXPECT_EQ(muted["game_context"].StringOr("?"), "level");
    EXPECT_EQ(muted["avg_sfx_volume"].StringOr("?"), "0");
    EXPECT_EQ(muted["avg_ambient_volume"].StringOr("?"), "0");
    EXPECT_EQ(muted["avg_music_volume"].StringOr("?"), "100");
    EXPECT_GE(Number(muted, "audio_measured_time"), 599);
    EXPECT_EQ(Number(muted, "muted_sfx_time"), Number(muted, "audio_measured_time"));
    EXPECT_EQ(Number(muted, "muted_ambient_time"), Number(muted, "audio_measured_time"));
    EXPECT_EQ(Number(muted, "audio_active_time"), Number(muted, "audio_measured_time"));
    EXPECT_GT(Number(muted, "session_time"), Number(first, "session_time") + 599);
    // The device is at full volume without a headset, and tells of no casting or Bluetooth.
    for (const char* time : {"muted_music_time", "muted_hardware_time", "headphones_time", "cast_time",
                             "bluetooth_total_time", "bluetooth_headphones_time"}) {
        EXPECT_EQ(muted[time].StringOr("?"), "0") << time;
    }
    KeyValueStore::SetInt(AudioWrapper::MUTE_SFX_KEY, 0);

    // The device's own volume turned down, with a headset in, for the next period.
    DesktopDevice::Current().SetSoundHardware(0, true);
    Run("seconds 601");
    sent = Sent();
    ASSERT_EQ(sent.size(), 4u);
    const Json& hardware = sent[3];
    // The device is asked again every seventeenth sample, so the first seconds still hear it at full volume.
    EXPECT_LE(Number(hardware, "avg_device_media_volume"), 1);
    EXPECT_GE(Number(hardware, "muted_hardware_time"), 590);
    EXPECT_GE(Number(hardware, "headphones_time"), 590);
    EXPECT_LT(Number(hardware, "audio_active_time"), 10);
    DesktopDevice::Current().SetSoundHardware(100, false);
}
