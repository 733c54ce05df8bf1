#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/render/ScenePictures.h"
#include "support/RenderTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

constexpr auto CameraPart = R"("/Camera": {"tag": "MainCamera", "Camera": {"size": 4.5, "background": "#FFF"}})";

// A splash that gives way to the loader after its first picture, as the game's own does, and the map after it.
class ScenePicturesTest : public RenderTest {
protected:
    ScenePicturesTest() {
        Folders::SetPersistent(m_folder.Path());
        AddAssets();
    }
    ~ScenePicturesTest() override { Folders::SetPersistent(""); }

    // Each run needs them anew.
    void AddAssets() {
        for (const std::string name : {"splash", "kit", "map-page", "chest"}) {
            const Bitmap pixels({8, 8}, Color::Red);
            const Ref<Texture> texture =
                Adopt(std::make_unique<Texture>(name, pixels.Size(), [png = pixels.EncodePng()] { return png; }));
            AssetLibrary::Add(TypeOf<Texture>(), name, texture);
            AssetLibrary::Add(TypeOf<Sprite>(), name, Adopt(std::make_unique<Sprite>(texture, Vector2(0.5f), 8)));
        }
        AddScene("Boot", "splash");
        AddScene("Loader", "kit");
        AddScene("Map", m_mapShows);
    }

    static void AddScene(const std::string& name, const std::string& sprite) {
        AssetLibrary::AddFile(name + ".scene.json",
                              fmt::format(R"({{{}, "/Shown": {{"SpriteRenderer": "{}"}}}})", CameraPart, sprite));
    }

    void Show(const std::string& scene, int pictures) {
        Scenes::Load(scene);
        for (int picture = 0; picture < pictures; ++picture) {
            RunFrames(1);
            Graphics::CaptureScreen();
        }
    }

    static bool IsBeingDecoded(const std::string& name) { return !AssetLibrary::Load<Texture>(name)->NeedsDecoding(); }

    TemporaryFolder m_folder;
    std::string m_mapShows = "map-page";
};

} // namespace

TEST_F(ScenePicturesTest, AScenesPicturesAreDecodedAheadOnTheRunsAfterItShowedThem) {
    Show("Boot", 1);
    Show("Loader", 6);
    Show("Map", 6);
    EXPECT_THAT(ScenePictures::Remembered("Boot"), UnorderedElementsAre("splash", "kit"));
    EXPECT_THAT(ScenePictures::Remembered("Loader"), ElementsAre("kit"));
    EXPECT_THAT(ScenePictures::Remembered("Map"), ElementsAre("map-page"));

    Restart();
    AddAssets();
    // The splash is asked for before the window opens, and brings what the loader will show.
    Scenes::Load("Boot");
    EXPECT_TRUE(IsBeingDecoded("splash"));
    EXPECT_TRUE(IsBeingDecoded("kit"));
    EXPECT_FALSE(IsBeingDecoded("map-page"));
    // The splash settles as the loader is on its way, and what the loader is to show is kept for it.
    Show("Boot", 1);
    Scenes::Load("Loader");
    Graphics::CaptureScreen();
    EXPECT_TRUE(IsBeingDecoded("kit"));
    ScenePictures::Prefetch("Map");
    EXPECT_TRUE(IsBeingDecoded("map-page"));
}

// A picture that the scene no longer shows is not held for long.
TEST_F(ScenePicturesTest, WhatAScenesFirstPicturesNoLongerDrawIsLetGoAndForgotten) {
    Show("Map", 6);
    Restart();
    m_mapShows = "chest";
    AddAssets();
    Show("Loader", 6);
    ScenePictures::Prefetch("Map");
    ASSERT_TRUE(IsBeingDecoded("map-page"));
    Show("Map", 6);
    EXPECT_FALSE(IsBeingDecoded("map-page"));
    EXPECT_THAT(ScenePictures::Remembered("Map"), ElementsAre("chest"));
}

// Coming back to the map after a level, what it drew first the time before, such as rewards, would be decoded again for
// nothing, and the heap would grow with it.
TEST_F(ScenePicturesTest, OnlyTheFirstComingOfASceneInARunIsPreparedFor) {
    Show("Map", 6);
    Show("Loader", 6);
    ASSERT_FALSE(IsBeingDecoded("map-page"));
    Scenes::Load("Map");
    EXPECT_FALSE(IsBeingDecoded("map-page"));
}
