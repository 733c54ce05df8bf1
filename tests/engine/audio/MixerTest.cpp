/*
 * Plays events from a small sound bank, records the mixer's output and measures how strongly a
 * given pitch sounds in it. The two clips have different pitches, so a recording tells which of
 * them is playing, and the pitch heard also shows how far it was bent. Listening itself moves the
 * engine's time forward, so the length of each recording counts towards the fades, delays and clip
 * lengths that a test waits for.
 */
#include "engine/audio/Mixer.h"

#include <cmath>
#include <numbers>
#include <thread>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

// Both pitches fit a whole number of cycles into 0.2 seconds, 44 and 200, so measuring one picks
// up next to nothing of the other.
constexpr float Low = 220;
constexpr float High = 1000;
// Tones have an amplitude of 0.3 before mixing. The gap between the two limits keeps a half-faded
// sound from passing as either heard or silent.
constexpr float Audible = 0.05f;
constexpr float Silent = 0.002f;

// The two themes share a slot and so replace each other. "beep" does not loop and ends with its
// clip, "hum" rises from its normal pitch to double as speed goes from 0 to 10, and "roll" stops
// itself half a second after it starts.
constexpr const char* Bank = R"({
  "buses": {"music": {"states": {"MuteMusic": {"muted": 0}}}, "effects": {"spatial": true}},
  "events": {
    "theme": {"slot": "theme", "actions": [{"clips": {"low": 1}, "bus": "music", "loop": true, "while": {"Track": "None"}}]},
    "other_theme": {"slot": "theme", "actions": [{"clips": {"high": 1}, "bus": "music", "loop": true}]},
    "beep": {"limit": 2, "actions": [{"clips": {"high": 1}, "bus": "effects"}]},
    "hum": {"actions": [{"clips": {"high": 1}, "bus": "effects", "loop": true, "bend": ["speed", 0, 1, 10, 2]}]},
    "hit": {"actions": [{"clips": {"low": 1}, "bus": "effects", "when": {"Material": "Stone"}}]},
    "quiet": {"actions": [{"stop": "effects"}]},
    "roll": {"actions": [{"clips": {"low": 1}, "bus": "effects", "loop": true},
                         {"stop": "roll", "state": {"Cart": "still"}, "delay": 0.5, "fade": 0.1}]}
  }})";

// Makes one second of sound. Whole-numbered pitches end on a full cycle, so a looped clip joins up
// without a click.
std::string Tone(float pitch) {
    Waveform tone;
    for (int index = 0; index < Waveform::SampleRate; ++index)
        tone.samples.push_back(0.3 * std::sin(2 * std::numbers::pi * pitch * index / Waveform::SampleRate));
    return tone.ToWav();
}

// The amplitude of one pitch in one channel of a recording.
float Strength(const Waveform& sound, float pitch, int channel = 0) {
    // Sums the recording against a cosine and a sine of the pitch, so the result does not depend
    // on the phase. Samples of the two channels alternate, left at 0 and right at 1. An empty
    // recording gives NaN, which fails both the greater-than and the less-than checks.
    double real = 0;
    double imaginary = 0;
    for (std::size_t frame = 0; frame < sound.Frames(); ++frame) {
        const double angle = 2 * std::numbers::pi * pitch * frame / Waveform::SampleRate;
        real += sound.samples[frame * 2 + channel] * std::cos(angle);
        imaginary += sound.samples[frame * 2 + channel] * std::sin(angle);
    }
    return 2 * std::hypot(real, imaginary) / sound.Frames();
}

class MixerTest : public EngineTest {
protected:
    // Runs after the base class has been set up and before the test's body, so the bank and its
    // clips are in the store before the first Post.
    MixerTest() {
        AssetStore& store = AssetStore::Current();
        store.Add(SoundBank::AssetKind, SoundBank::InitName, Bank);
        store.Add(SoundBank::ClipAssetKind, "low", Tone(Low));
        store.Add(SoundBank::ClipAssetKind, "high", Tone(High));
    }

    Waveform Listen(float seconds = 0.2f) {
        Mixer::StartRecording();
        RunSeconds(seconds);
        return Mixer::StopRecording();
    }
};

} // namespace

TEST_F(MixerTest, AStateMutesMusicAndLeavesEffects) {
    Mixer::Post("theme");
    Mixer::Post("hum");
    EXPECT_GT(Strength(Listen(), Low), Audible);

    Mixer::SetState("MuteMusic", "muted");
    // Gives the change of state time to take effect, so that the recording holds only the settled
    // level.
    RunSeconds(0.3f);
    const Waveform muted = Listen();
    EXPECT_LT(Strength(muted, Low), Silent);
    EXPECT_GT(Strength(muted, High), Audible);
}

TEST_F(MixerTest, AParameterBendsPitchAndAnEmittersOwnValueWins) {
    const Ref<SceneObject> cart = SceneObject::Create("Cart");
    Mixer::Post("hum", cart);
    // 5 lies halfway between 0 and 10, so the pitch is multiplied by 1.5. The cart's own 99 lies
    // beyond the range and gives the end value 2.
    Mixer::SetParameter("speed", 5);
    EXPECT_GT(Strength(Listen(), High * 1.5f), Audible);
    Mixer::SetParameter("speed", 99, cart);
    EXPECT_GT(Strength(Listen(), High * 2), Audible);
}

TEST_F(MixerTest, AStopFadesOutAndThenTheEndIsReportedOnTheMainThread) {
    int ends = 0;
    const std::thread::id mainThread = std::this_thread::get_id();
    Mixer::Post("hum", {}, Owner::Run(), [&] {
        ++ends;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
    });
    // The sound was posted without an emitter, so stopping the event on another one must leave it
    // playing at full strength.
    Mixer::Stop("hum", SceneObject::Create("Another emitter"));
    const float full = Strength(Listen(), High);

    Mixer::Stop("hum", {}, 1000);
    // The recording that follows covers 0.4 to 0.6 seconds of the one-second fade. Its middle is
    // the halfway point, where the level is sin(pi / 4), about 0.71, and not 0.5.
    RunSeconds(0.4f);
    EXPECT_NEAR(Strength(Listen(), High) / full, std::sin(std::numbers::pi / 4), 0.05);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_LT(Listen().Peak(), Silent);
}

TEST_F(MixerTest, ADelayedActionStopsItsOwnEventAndSetsItsStateOnTime) {
    const Mixer::PlayingId roll = Mixer::Post("roll");
    RunSeconds(0.4f);
    // Ends 0.45 seconds after the post, just before the stop at 0.5. The next 0.2 seconds pass
    // both that stop and its 0.1 second fade.
    EXPECT_GT(Strength(Listen(0.05f), Low), Audible);
    EXPECT_EQ(Mixer::State("Cart"), "None");
    RunSeconds(0.2f);
    EXPECT_EQ(Mixer::State("Cart"), "still");
    EXPECT_TRUE(Mixer::PlayingEvents().empty());
    RunSeconds(0.2f);
    EXPECT_FALSE(Mixer::IsPlaying(roll));
    EXPECT_LT(Listen().Peak(), Silent);
}

TEST_F(MixerTest, SoundsEndOnTimeWithoutAnyOutputAndWaitWhileSuspended) {
    EXPECT_EQ(Mixer::Post("unknown"), Mixer::InvalidPlayingId);
    const Mixer::PlayingId beep = Mixer::Post("beep");
    Mixer::Suspend();
    // These two seconds do not count for the suspended beep: its one-second clip is still playing
    // after 0.95 seconds awake and over after 1.05.
    RunSeconds(2);
    Mixer::Wake();
    RunSeconds(0.95f);
    EXPECT_TRUE(Mixer::IsPlaying(beep));
    RunSeconds(0.1f);
    EXPECT_FALSE(Mixer::IsPlaying(beep));
}

TEST_F(MixerTest, SlotsLimitsAndStopActionsDecideWhatPlays) {
    using Names = std::vector<std::string>;
    for (const char* event : {"theme", "theme", "beep", "beep", "beep"})
        Mixer::Post(event);
    // The second theme shares its slot with the first, so one is left, and the limit leaves two of
    // three beeps. "quiet" then stops both beeps through their bus, and the other theme takes the
    // slot.
    EXPECT_EQ(Mixer::PlayingEvents(), (Names{"theme", "beep", "beep"}));
    Mixer::Post("quiet");
    Mixer::Post("other_theme");
    EXPECT_EQ(Mixer::PlayingEvents(), Names{"other_theme"});
}

TEST_F(MixerTest, ALayerFollowsItsState) {
    Mixer::Post("theme");
    RunSeconds(0.1f);
    Mixer::SetState("Track", "stinger");
    RunSeconds(0.5f);
    EXPECT_LT(Listen().Peak(), Silent);
    // No new post is needed: the event went on while its layer was silent, and the layer returns
    // with the state.
    Mixer::SetState("Track", "None");
    EXPECT_GT(Strength(Listen(), Low), Audible);
}

TEST_F(MixerTest, ASoundOutlivesItsEmitterOnItsSideButALoopDoesNot) {
    Mixer::SetListener(SceneObject::Create("Listener"));
    const Ref<SceneObject> block = SceneObject::Create("Block");
    block->GetTransform()->SetPosition({20, 0, 0});
    Mixer::Post("hit", block);
    // The action asks for Stone and the block has no material yet, so nothing starts.
    EXPECT_TRUE(Mixer::PlayingEvents().empty());

    Mixer::SetSwitch("Material", "Stone", block);
    Mixer::Post("hit", block);
    Mixer::Post("hum", block);
    DestroyNow(block);
    // The one-second hit is still sounding in the recording that follows. The looping hum would
    // have no end of its own, so it stops with its emitter.
    RunSeconds(0.5f);
    const Waveform heard = Listen();
    // The block stood 20 units to the right, and the right channel stays louder although the block
    // is gone.
    EXPECT_GT(Strength(heard, Low, 1), 1.5f * Strength(heard, Low, 0));
    EXPECT_GT(Strength(heard, Low, 1), Audible);
    EXPECT_LT(Strength(heard, High, 1), Silent);
}
