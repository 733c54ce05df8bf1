/*
 * Checks what reaches the mixer when code posts events, sets states, loads banks or mutes through
 * the audio wrapper. A test wakes an audio manager from a template, which also starts a record of
 * the event names that the mixer posts. It then moves time on and looks at that record, at the
 * mixer's states and parameters, or at the loudness of its output.
 */
#include "ui/audio/AudioWrapper.h"

#include <gmock/gmock.h>

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/device/KeyValueStore.h"
#include "engine/inject/Container.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/LevelObject.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/presentation/audio/AudioPitchManager.h"
#include "level/presentation/audio/PopupAudio.h"
#include "level/presentation/audio/UIAudioHandler.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One row has a fixed cooldown of 2 seconds, another a delay between 0.5 and 1.5.
// ui_gen_popup_open stands twice, first without a probability and then with 1, and
// ui_gen_popup_close has no row at all.
constexpr const char* SmallTable = R"(<ArrayOfAudioEvent>
  <AudioEvent><Name>ui_gen_button_select</Name><Soundbank>Global</Soundbank><Probability>1</Probability>
    <Cooldown><Min>2</Min><Max>2</Max></Cooldown></AudioEvent>
  <AudioEvent><Name>ui_gen_button_back</Name><Soundbank>Global</Soundbank><Probability>1</Probability>
    <Delay><Min>0.5</Min><Max>1.5</Max></Delay></AudioEvent>
  <AudioEvent><Name>ui_gen_popup_open</Name><Soundbank>Global</Soundbank></AudioEvent>
  <AudioEvent><Name>ui_gen_popup_open</Name><Soundbank>Global</Soundbank><Probability>1</Probability></AudioEvent>
</ArrayOfAudioEvent>)";

class AudioWrapperTest : public EngineTest {
protected:
    // Listens before it instantiates the template, so that events posted while the manager wakes
    // are recorded too. A second call in one test would add a second listener and record each
    // event twice.
    Ref<SceneObject> Wake(const std::string& templateName = "AudioManager") {
        Mixer::Posted().Add(Owner::Run(), [this](const std::string& event) { m_posted.push_back(event); });
        return Instantiate(AssetLibrary::Load<SceneObject>(templateName).Get());
    }

    // Time moves on by the given seconds while the mixer records, so each call also plays that
    // much more of the sound.
    float LoudnessOver(float seconds) {
        Mixer::StartRecording();
        RunSeconds(seconds);
        return Mixer::StopRecording().RootMeanSquare();
    }

    // Looked up anew on each call, because one test posts both before a manager wakes and after it
    // is destroyed.
    static IAudioWrapper& Audio() { return AudioWrapper::Instance(); }

    std::vector<std::string> m_posted;
};

} // namespace

TEST_F(AudioWrapperTest, TheTableDecidesWhetherAndWhenAnEventPlays) {
    AssetStore::Current().Add("text", "Audio/AudioEventData", SmallTable);
    Wake();
    // With the time scale at 0, the cooldown and the delays below must pass without any help from
    // game time.
    Time::SetScale(0);
    RunSeconds(3);
    std::string warning;
    const LogListener listener([&](const LogMessage& message) { warning = message.text; });

    Audio().PostEvent("ui_gen_popup_close");
    EXPECT_EQ(warning, "[Audio] AudioWrapper: Failed getting event data for event: ui_gen_popup_close");
    // Nothing is posted although the second row of this name has a probability of 1: the row
    // without one keeps it silent.
    Audio().PostEvent("ui_gen_popup_open");
    EXPECT_THAT(m_posted, IsEmpty());

    // The posts come at about 0, 1.05 and 2.1 seconds. The second falls within the cooldown of 2
    // seconds and is dropped, and the third is just past it, which makes two.
    for (int second = 0; second < 3; ++second) {
        Audio().PostEvent("ui_gen_button_select");
        RunSeconds(1.05f);
    }
    EXPECT_EQ(std::exchange(m_posted, {}).size(), 2u);

    // The delay passed in replaces the table's: after 0.45 seconds only the post with 0.2 can have
    // come, as the table's begins at 0.5. After 1.55 seconds even the longest delay, 1.5, is over.
    Audio().PostEvent("ui_gen_button_back");
    Audio().PostEvent("ui_gen_button_back", {}, 0.2f);
    RunSeconds(0.45f);
    EXPECT_EQ(m_posted.size(), 1u);
    RunSeconds(1.1f);
    EXPECT_EQ(m_posted.size(), 2u);
}

TEST_F(AudioWrapperTest, ATimedStateResetsWhateverCameBetween) {
    Wake();
    Audio().SetState("GameState", "booster", 2);
    RunSeconds(1);
    EXPECT_EQ(Mixer::State("GameState"), "booster");
    // Set halfway through the 2 seconds of the first state, whose end still resets the group at 2
    // seconds, though the value is no longer its own.
    Audio().SetState("GameState", "metaPopup");
    RunSeconds(1.1f);
    EXPECT_EQ(Mixer::State("GameState"), "None");
}

TEST_F(AudioWrapperTest, OutlivesScenesAppliesTheSavedMutesAndIsHarmlessOnceGone) {
    Audio().PostEvent("ui_gen_button_select");
    const Ref<SceneObject> manager = Wake();
    // Saved only after the manager woke, so it is the scene change that has to apply it.
    KeyValueStore::SetInt("MuteMusic", 1);
    // As while the app is away: the scene change that comes meanwhile leaves it so.
    Mixer::SetState("MuteSFX", "muted");
    AssetLibrary::AddFile("Empty.scene.json", "{}");
    Scenes::LoadNow("Empty");
    EXPECT_EQ(Mixer::State("MuteMusic"), "muted");
    EXPECT_EQ(Mixer::State("MuteSFX"), "muted");

    DestroyNow(manager);
    Audio().PostEvent("ui_gen_button_select");
    EXPECT_THAT(m_posted, IsEmpty());
}

TEST_F(AudioWrapperTest, AutoUnloadKeepsOnlyTheBanksThatHandlesReferTo) {
    AssetLibrary::AddFile("Thrifty.template.json",
                          R"({"SoundbankManager": {"autoUnload": true}, "EngineAudioWrapper": {}})");
    Wake("Thrifty");
    // No handle to this bank is kept, so it may go once it has lain idle, while Global still stays
    // after 21 seconds and goes only by 102.
    Audio().LoadBank("chapter_beach");
    Audio().PostEvent("amb_ruins");
    Audio().PostEvent("ui_gen_button_select");
    EXPECT_TRUE(Audio().IsBankLoaded("chapter_beach"));

    RunSeconds(21);
    EXPECT_FALSE(Audio().IsBankLoaded("chapter_beach"));
    EXPECT_TRUE(Audio().IsBankLoaded("Global"));
    RunSeconds(81);
    EXPECT_FALSE(Audio().IsBankLoaded("Global"));
    EXPECT_TRUE(Audio().IsBankLoaded("chapter_ruins"));
    EXPECT_TRUE(Audio().IsBankLoaded("Init"));
}

TEST_F(AudioWrapperTest, EveryChapterHasMusicThatAStingerInterruptsAndMutingLeavesEffects) {
    constexpr float Audible = 0.01f;
    Wake();
    Audio().SetState("Scene", "game");
    for (const std::string chapter : {"ruins", "beach", "snow"}) {
        Audio().SetState("Track", "theme");
        Audio().PostEvent("mus_" + chapter);
        RunSeconds(1);
        EXPECT_GT(LoudnessOver(1), Audible) << chapter;
    }

    Audio().SetState("Track", "stinger");
    Audio().SetState("LevelState", "level_fail");
    RunSeconds(0.5f);
    EXPECT_GT(LoudnessOver(1), Audible);
    // By now 5.5 seconds have passed since the stinger began. It must have ended without the theme
    // coming back by itself, hence a loudness of exactly 0.
    RunSeconds(4);
    EXPECT_EQ(LoudnessOver(0.5f), 0);

    Audio().MuteMusic(true);
    // The theme is asked for again under the mute; without this the silence after the stinger
    // would prove nothing about muting.
    Audio().SetState("Track", "theme");
    EXPECT_LT(LoudnessOver(1), Audible / 100);
    Audio().PostEvent("ui_gen_reward_claim");
    EXPECT_GT(LoudnessOver(1), Audible);
}

TEST_F(AudioWrapperTest, ButtonsAndPopupsSoundThroughTheBus) {
    Wake();
    UIAudioHandler handler;
    handler.OnContextStart();
    AssetLibrary::AddFile("Story.template.json",
                          R"({"PopupAudio": {"popupAudioStateGroup": "Popup", "popupAudioState": "progression"}})");
    const Ref<PopupAudio> popup = Instantiate(AssetLibrary::Load<PopupAudio>("Story"));

    EventManager::Send(Event_UIAudio_Button("open"));
    popup->PopupOpen();
    EXPECT_EQ(Mixer::State("Popup"), "progression");
    EventManager::Send(Event_UIAudio_Button("close"));
    popup->PopupClose();
    EXPECT_EQ(Mixer::State("Popup"), "None");
    EXPECT_THAT(m_posted,
                ElementsAre("ui_gen_button_select", "ui_gen_popup_open", "ui_gen_button_back", "ui_gen_popup_close"));
}

TEST_F(AudioWrapperTest, BlocksDestroyedInQuickSuccessionRaiseThePitchUntilAPause) {
    Wake();
    CoreGameParameters parameters;
    Container::Global().Bind<CoreGameParameters>().FromInstance(&parameters);
    const auto pitch = Container::Global().Create<AudioPitchManager>();
    pitch->OnContextStart();
    // Inactive, so that they need none of a level's services.
    const auto makeObject = [] {
        const Ref<SceneObject> object = SceneObject::Create("Thing");
        object->SetActive(false);
        return object->AddComponent<LevelObject>();
    };
    const Ref<LevelObject> block = makeObject();
    block->GetSceneObject()->AddComponent<BlockComponent>();

    // The same block counts three times, since events are counted and not objects. The last object
    // has no BlockComponent and must not raise the pitch.
    for (const Ref<LevelObject>& destroyed : {block, block, block, makeObject()}) {
        EventManager::Send(Event_OnLevelObjectDestroyed(destroyed, 1));
        RunSeconds(0.9);
        pitch->Tick();
    }
    // The blocks went at 0, 0.9 and 1.8 seconds. The count of 3 holds at 3.6, and is gone at 3.9,
    // 2.1 seconds after the last block: the plain object at 2.7 did not prolong the run.
    EXPECT_EQ(Mixer::Parameter("pitch_destruction"), 3);
    RunSeconds(0.3);
    pitch->Tick();
    EXPECT_EQ(Mixer::Parameter("pitch_destruction"), 0);
}
