#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "support/AssetProject.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The game keeps and downloads its files by their digests, so the same sources must make the same bytes. These builds
// take a few of the game's own assets of each kind; scripts/same-assets compares the whole build, and an ARM build with
// an x86-64 one.

namespace {

using testing::IsEmpty;

// Every wave, with takes, a room, a loop and a phrase of notes.
constexpr std::array<std::string_view, 13> Sounds = {"click",     "pop",       "page",      "whoosh",    "deny",
                                                     "blip_up",   "squawk",    "coin",      "glass_hit", "metal_hit",
                                                     "stone_hit", "roll_loop", "comic_snug"};

Json ReadAuthored(const std::string& path) {
    return Json::ParseAuthored(Files::Read(Files::Join("assets", path)), path);
}

// The intro's film, its ten seconds pressed into one so that every layer still moves across it.
Json ShortIntro() {
    Json film = ReadAuthored("app/intro/Intro.video.json");
    const double scale = 1 / film.At("seconds").AsDouble();
    film.Set("seconds", 1);
    for (Json& layer : film["layers"].Items()) {
        for (auto& [key, curve] : layer.Members()) {
            if (!curve.IsArray()) continue;
            for (Json& point : curve.Items())
                point[0] = point[0].AsDouble() * scale;
        }
    }
    return film;
}

// The sounds, the splash's and the intro's sheet with the comic's pages and the sheet that it borrows from, and the
// intro's film.
void WriteSources(const AssetProject& project) {
    Json sounds = Json::Object();
    for (const char* file : {"audio/palette.sounds.json", "app/intro/comic.sounds.json"}) {
        const Json palette = ReadAuthored(file);
        for (const auto& [name, sound] : palette.At("sounds").Members())
            if (std::ranges::find(Sounds, name) != Sounds.end()) sounds.Set(name, sound);
    }
    const Json buses = ReadAuthored("audio/mixer.sounds.json").At("buses");
    project.Write("audio/some.sounds.json", Json::Object({{"buses", buses}, {"sounds", sounds}}).Dump());
    for (const char* sheet : {"look.defs.svg", "app/splash/story.svg", "meta/events/shop/winter/winter.svg"})
        project.Write(sheet, Files::Read(Files::Join("assets", sheet)));
    project.Write("app/intro/Intro.video.json", ShortIntro().Dump());
}

// What a build ships and serves, by path.
std::map<std::string, std::string> Made(const AssetFolders& folders) {
    std::map<std::string, std::string> files;
    for (const std::string& folder : {folders.output, folders.served}) {
        for (const std::string& file : Files::ListRecursively(folder))
            files[Files::Join(Files::NameOf(folder), file)] = Files::Read(Files::Join(folder, file));
    }
    return files;
}

} // namespace

TEST(SameAssetsTest, TwoBuildsFromEmptyCachesMakeTheSameBytes) {
    const AssetProject project;
    WriteSources(project);
    ASSERT_EQ(project.Build(), "");
    // The shipped index names each asset's source by its path, so the second build reads the same folder.
    const TemporaryFolder elsewhere;
    AssetFolders folders = project.Folders();
    folders.output = elsewhere.PathOf("shipped");
    folders.served = elsewhere.PathOf("served");
    folders.cache = elsewhere.PathOf("cache");
    Faults faults;
    AssetPipeline::Build(folders, faults);
    ASSERT_TRUE(faults.IsEmpty());
    const std::map<std::string, std::string> made = Made(project.Folders());
    const std::map<std::string, std::string> again = Made(folders);

    for (const char* file : {"shipped/sound/pop-2", "shipped/sound/comic_snug", "shipped/sound/roll_loop",
                             "shipped/image/intro.page1", "shipped/halfsize/intro.page1", "shipped/video/Intro"})
        EXPECT_TRUE(made.contains(file)) << file << " was not made";
    std::vector<std::string> differing;
    size_t total = made.size();
    for (const auto& [file, bytes] : again) {
        const auto other = made.find(file);
        if (other == made.end()) ++total;
        if (other == made.end() || other->second != bytes) differing.push_back(file);
    }
    for (const auto& [file, bytes] : made)
        if (!again.contains(file)) differing.push_back(file);
    EXPECT_THAT(differing, IsEmpty()) << differing.size() << " of " << total << " files differ";
}
