#include "engine/assets/AssetStore.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "support/LevelTest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace {

// One channel at a low rate: enough to know a tune by, and quick to search.
std::vector<float> Coarse(const Waveform& sound) {
    const std::size_t step = 24 * sound.channels;
    std::vector<float> coarse;
    for (std::size_t at = 0; at + step <= sound.samples.size(); at += step)
        coarse.push_back(std::reduce(&sound.samples[at], &sound.samples[at] + step));
    return coarse;
}

// The best correlation of the excerpt with any stretch of the tune, from 0 to 1.
float Likeness(const std::vector<float>& excerpt, const std::vector<float>& tune) {
    const auto dot = [&](const float* a, const float* b) {
        return std::transform_reduce(a, a + excerpt.size(), b, 0.f);
    };
    const float energy = dot(excerpt.data(), excerpt.data());
    float best = 0;
    for (std::size_t at = 0; at + excerpt.size() <= tune.size(); ++at) {
        const float scale = std::sqrt(energy * dot(&tune[at], &tune[at]));
        if (scale > 0) best = std::max(best, dot(excerpt.data(), &tune[at]) / scale);
    }
    return best;
}

class MusicTest : public LevelTest {
protected:
    // The tunes that the next half second of the mixer's output is taken from.
    std::string Heard() {
        constexpr float Recognised = 0.65f;
        Mixer::StartRecording();
        RunSeconds(0.5);
        const std::vector<float> excerpt = Coarse(Mixer::StopRecording());
        std::string heard;
        for (const char* name : {"map_theme", "ruins_theme", "sad"}) {
            if (Likeness(excerpt, Tune(name)) > Recognised) heard += name;
        }
        return heard;
    }

private:
    const std::vector<float>& Tune(const std::string& name) {
        const AssetStore& store = AssetStore::Current();
        for (const std::string& clip : store.Names(SoundBank::ClipAssetKind)) {
            if (clip.starts_with(name) && !m_tunes.contains(name))
                m_tunes[name] = Coarse(Waveform::Decode(*store.Read(SoundBank::ClipAssetKind, clip)));
        }
        return m_tunes.at(name);
    }

    std::map<std::string, std::vector<float>> m_tunes;
};

// A running team-vs-team event would play its own tune in the levels.
TEST_F(MusicTest, TheTunesFollowThePlayerFromTheMapThroughALossAndBack) {
    Run("server live-events off\nmap-at 11");
    Mixer::SetState("MuteSFX", "muted");
    RunSeconds(2);
    EXPECT_EQ(Heard(), "map_theme");

    Open("hopeless");
    RunSeconds(2);
    EXPECT_EQ(Heard(), "ruins_theme");

    Run("aim 45 0.4\nlet-go");
    ASSERT_TRUE(RunUntil([] { return Mixer::State("Track") == "stinger"; }));
    RunSeconds(0.6);
    EXPECT_EQ(Heard(), "sad");

    Run("wait-tappable OutOfMovesPopup/Panel/Buttons/Buy\ntap OutOfMovesPopup/Panel/Buttons/Buy");
    Run("wait-gone OutOfMovesPopup\nwait-turn\nseconds 1");
    EXPECT_EQ(Heard(), "ruins_theme");
}

} // namespace
