/*
 * Builds small sound projects from inline JSON and checks the banks, clips and event text that
 * come out, and the message when a source is wrong. Each test writes its sources into a project of
 * its own before it calls Build, which returns an empty string on success and otherwise the faults
 * as text.
 */
#include <gmock/gmock.h>

#include "engine/audio/Waveform.h"
#include "engine/base/Json.h"
#include "support/AssetProject.h"

namespace {

using testing::HasSubstr;

// The gains of loud and soft lie 5000 times apart (50 against 0.01), so their peaks can only meet
// if the build levels them.
constexpr const char* Palette = R"({"buses": {"ui": {}}, "sounds": {
  "loud": {"layers": "sine 440 0.3 gain=50"}, "soft": {"layers": "sine 440 0.3 gain=0.01", "takes": 2},
  "drone": {"layers": "sine 100 1.5 attack=0.5 release=0.5", "loop": 1}}})";

} // namespace

TEST(SoundStep, MergesFilesIntoBanksAndEvensOutLoudness) {
    const AssetProject project;
    project.Write("palette.sounds.json", Palette);
    project.Write("shop/shop.sounds.json", R"({"bank": "shop", "events": {
      "buy sell": {"play": "soft", "cooldown": [1, 2]},
      "step": {"by": "Floor", "play": {"Wood": "loud", "Water": "drone"}}}})");
    ASSERT_EQ(project.Build(), "");
    const auto built = [&](const char* path) { return Files::Read(Files::Join(project.Folders().output, path)); };

    const Json events = Json::Parse(built("bank/shop"))["events"];
    // The key "buy sell" declares two events with one body, and the two takes of soft become two
    // clips.
    EXPECT_EQ(events["sell"]["actions"][0]["clips"].Size(), 2u);
    EXPECT_EQ(events["step"]["actions"][1],
              Json::Parse(R"({"bus": "ui", "when": {"Floor": "Water"}, "clips": {"drone": 1}, "loop": true})"));
    EXPECT_THAT(built("text/Audio/AudioEventData"), HasSubstr("<Name>buy</Name>"));
    EXPECT_NEAR(Waveform::Decode(built("sound/loud")).Peak(), Waveform::Decode(built("sound/soft")).Peak(), 0.02);
}

TEST(SoundStep, AMistakeNamesItsFileAndWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"events": {"a": "lod"}})", "a: there is no sound \"lod\""},
        {R"({"events": {"a": {"play": "loud", "pich": 2}}})", "a: unknown key \"pich\""},
        {R"({"events": {"a": {"stop": "b"}}})", "a: there is no event, slot or bus \"b\""},
        {R"({"events": {"a": {"like": "a"}}})", "a: \"like\""},
        {R"({"events": {"a": "loud", "b a": "loud"}})", "the event \"a\" is also in"},
        {R"({"sounds": {"s": {"layers": "sin 440 1"}}})", "s: unknown wave \"sin\""},
    };
    const AssetProject project;
    project.Write("palette.sounds.json", Palette);
    for (const auto& [text, fault] : cases) {
        // Each round overwrites the same file, so one mistake at a time stands beside a valid
        // palette.
        project.Write("wrong.sounds.json", text);
        EXPECT_THAT(project.Build(), HasSubstr(std::string("wrong.sounds.json: ") + fault));
    }
}
