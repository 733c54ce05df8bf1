/*
 * Builds a small asset project in folders, then loads from it by key, label and guid. Shipped
 * assets come straight from the build's output, while those of the remote bundle wait for a
 * provider that the tests answer by hand, which lets them look at the states in between. Handles
 * get their results when the engine runs a frame or when WaitForCompletion is called, and a bundle
 * stays loaded as long as a handle needs it. The last tests swap, add and remove the catalogs that
 * say which keys exist.
 */
#include "engine/assets/KeyedAssets.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleProvider.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/AssetProject.h"

#include <gtest/gtest.h>

namespace {

// Leaves every request for the test to answer.
struct WaitingProvider : BundleProvider {
    // Nothing is completed here, so a load stays pending until a test answers it. The stored Refs
    // do not keep a request alive: one reads as null after its bundle is released.
    void Provide(Ref<BundleRequest> request) override { requests.push_back(request); }

    std::vector<Ref<BundleRequest>> requests;
};

class KeyedAssetsTest : public testing::Test {
protected:
    // Sets up four cases: loose shipped files, a shipped bundle, a remote bundle behind the
    // provider "Net", and a bundle listed in a catalog of its own. The build has to come before
    // the shipped folder is set, as it fills that folder.
    void SetUp() override {
        project.Write("motto.txt", "Onward");
        project.Write("Crate.template.json", "{}");
        project.Write("extras/packaging.json", R"({"bundle": "extras", "labels": ["Extras"]})");
        project.Write("extras/joke.txt", "Ha");
        project.Write("forest/packaging.json",
                      R"({"bundle": "forest", "remote": true, "provider": "Net", "labels": ["Chapter_2"]})");
        project.Write("forest/oak.txt", "Oak");
        project.Write("forest/elm.txt", "Elm");
        project.Write("race/packaging.json", R"({"bundle": "race", "catalog": "race_catalog"})");
        project.Write("race/flag.txt", "Go");
        ASSERT_EQ(project.Build(), "");
        AssetStore::Current().SetShippedFolder(project.Folders().output);
        KeyedAssets::SetProvider("Net", provider);
    }

    std::string Served(const std::string& file) const { return Files::Join(project.Folders().served, file); }

    // Answers as a finished download would, with the bundle file from the served folder. The
    // request's primary key is the file's name there.
    void Serve(const Ref<BundleRequest>& request) const {
        request->Complete(AssetPackage::OpenBundle(Served(request->Location().primaryKey)));
    }

    // Members are destroyed in reverse order, so the project outlives the engine that reads from
    // it.
    AssetProject project;
    Engine engine;
    std::shared_ptr<WaitingProvider> provider = std::make_shared<WaitingProvider>();
};

} // namespace

TEST_F(KeyedAssetsTest, ShippedAssetsLoadByNameKeyAndGuid) {
    EXPECT_EQ(Resources::Find<TextAsset>("Texts/motto")->Text(), "Onward");
    EXPECT_EQ(KeyedAssets::Load<TextAsset>("joke").WaitForCompletion()->Text(), "Ha");

    const std::string guid = KeyedAssets::GuidOf("Crate");
    EXPECT_EQ(KeyedAssets::Locate(guid).at(0).primaryKey, guid);
    const auto crate = KeyedAssets::Load<SceneObject>(guid);
    // Even a shipped asset is not ready in the same frame, unless WaitForCompletion is called as
    // for "joke" above.
    EXPECT_FALSE(crate.IsDone());
    engine.RunFrame();
    EXPECT_EQ(crate.Result()->Name(), "Crate");
}

TEST_F(KeyedAssetsTest, UnknownKeyHasNoLocationsAndFailsToLoad) {
    // Asking what a label covers, or fetching what it needs, succeeds with nothing to do when the
    // label is unknown. Loading a single asset fails, both for a missing key and for a key whose
    // asset is of another type.
    const auto locations = KeyedAssets::LoadLocations({"Chapter_1"});
    const AssetHandle download = KeyedAssets::DownloadDependencies({"Chapter_1"});
    const AssetHandle unknown = KeyedAssets::Load<TextAsset>("absent");
    const AssetHandle wrongType = KeyedAssets::Load<SceneObject>("motto");
    engine.RunFrame();
    EXPECT_EQ(locations.Status(), AssetStatus::Succeeded);
    EXPECT_TRUE(locations.Result().empty());
    EXPECT_EQ(download.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(unknown.Status(), AssetStatus::Failed);
    EXPECT_EQ(wrongType.Status(), AssetStatus::Failed);
}

TEST_F(KeyedAssetsTest, LoadsShareABundleUntilTheLastIsReleased) {
    const auto oak = KeyedAssets::Load<TextAsset>("oak");
    const auto all = KeyedAssets::LoadAll<TextAsset>("Chapter_2");
    int completions = 0;
    oak.OnCompleted({Owner::Run(), [&completions] { ++completions; }});
    // Both loads need the forest bundle, but the provider is asked once.
    ASSERT_EQ(provider->requests.size(), 1u);
    provider->requests[0]->SetProgress({25, 100});
    engine.RunFrame();
    EXPECT_EQ(oak.PercentComplete(), 0.25f);

    Serve(provider->requests[0]);
    engine.RunFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(oak.Result()->Text(), "Oak");
    EXPECT_EQ(all.Result().size(), 2u);

    oak.Release();
    // A handle gives up its share once; a second release must throw rather than take away the
    // share that "all" still holds.
    EXPECT_THROW(oak.Release(), AssetError);
    // The handle for the whole label keeps the bundle, and with it elm, loaded.
    EXPECT_TRUE(AssetStore::Current().Has("text", "elm"));
    all.Release();
    EXPECT_FALSE(AssetStore::Current().Has("text", "elm"));
    EXPECT_FALSE(provider->requests[0]);
}

// A texture reads its file again long after its level, whose bundle must not stay in memory for it meanwhile.
TEST_F(KeyedAssetsTest, AReaderLetsItsBundleGoAndReadsFromTheNextLoadOfIt) {
    auto oak = KeyedAssets::Load<TextAsset>("oak");
    // Not const, so that it can be moved into the request. The test then holds no share of its
    // own, and the weak pointer can tell when the store lets go.
    std::shared_ptr<AssetPackage> bundle =
        AssetPackage::OpenBundle(Served(provider->requests.at(0)->Location().primaryKey));
    const std::weak_ptr<AssetPackage> first = bundle;
    provider->requests[0]->Complete(std::move(bundle));
    engine.RunFrame();
    const std::function<std::string()> read = AssetStore::Current().Reader("text", "oak");
    EXPECT_EQ(read(), "Oak");

    oak.Release();
    EXPECT_TRUE(first.expired());
    // The reader outlives the bundle and finds nothing while it is unloaded. It looks the asset up
    // at each call, so the same reader works again after the next load.
    EXPECT_EQ(read(), "");

    const auto again = KeyedAssets::Load<TextAsset>("oak");
    // The first bundle was dropped, so the new load sends a second request.
    Serve(provider->requests.at(1));
    engine.RunFrame();
    EXPECT_EQ(read(), "Oak");
}

// What ships as a file of its own may be mapped from there; an asset of a bundle, or one given in code, is no such
// file.
TEST_F(KeyedAssetsTest, OnlyAShippedAssetIsAFileOfItsOwn) {
    const std::optional<std::string> motto = AssetStore::Current().FileOf("text", "motto");
    ASSERT_TRUE(motto);
    EXPECT_EQ(*Files::Map(*motto), "Onward");

    const auto oak = KeyedAssets::Load<TextAsset>("oak");
    Serve(provider->requests.at(0));
    engine.RunFrame();
    EXPECT_TRUE(AssetStore::Current().Has("text", "oak"));
    EXPECT_FALSE(AssetStore::Current().FileOf("text", "oak"));

    // Text given in code covers the shipped file of the same name, so that file must no longer be
    // offered for mapping.
    AssetStore::Current().Add("text", "motto", "Given");
    EXPECT_FALSE(AssetStore::Current().FileOf("text", "motto"));
}

TEST_F(KeyedAssetsTest, AFailedBundleIsAskedForAgain) {
    const auto hurried = KeyedAssets::Load<TextAsset>("oak");
    // The provider has not answered, so waiting cannot finish the load and fails it instead of
    // blocking forever.
    EXPECT_FALSE(hurried.WaitForCompletion());
    EXPECT_TRUE(hurried.Failure());

    const auto retried = KeyedAssets::Load<TextAsset>("oak");
    ASSERT_EQ(provider->requests.size(), 2u);
    Serve(provider->requests[1]);
    // Released between the answer and the result: the failed handle names the same bundle and must
    // not take it away from the retry.
    hurried.Release();
    EXPECT_EQ(retried.WaitForCompletion()->Text(), "Oak");
}

TEST_F(KeyedAssetsTest, ANewerCatalogReplacesTheMainOneUnlessItIsDamaged) {
    KeyedAssets::SetRemoteCatalogPath(Served("catalog.json"));
    EXPECT_TRUE(KeyedAssets::CheckForCatalogUpdates().WaitForCompletion().empty());
    // Kept to compare with later: a bundle's key changes along with its content.
    const std::string oldBundle = KeyedAssets::Locate("oak").at(0).dependencies.at(0).primaryKey;

    project.Write("forest/ash.txt", "Ash");
    ASSERT_EQ(project.Build(), "");
    // The check just reports which catalogs are out of date. The new key stays unknown until
    // UpdateCatalogs is called with that list.
    const KeyedAssets::Keys outdated = KeyedAssets::CheckForCatalogUpdates().WaitForCompletion();
    ASSERT_EQ(outdated.size(), 1u);
    EXPECT_TRUE(KeyedAssets::Locate("ash").empty());
    KeyedAssets::UpdateCatalogs(outdated).WaitForCompletion();
    EXPECT_NE(KeyedAssets::Locate("ash").at(0).dependencies.at(0).primaryKey, oldBundle);

    // This catalog is valid JSON, but its bundle file lies outside the folder, so the update must
    // fail as a whole.
    Files::Write(Served("catalog.json"),
                 R"({"bundles": {"b": {"file": "../b", "provider": ""}}, "assets": {"a": {"bundles": ["b"]}}})");
    const AssetHandle update = KeyedAssets::UpdateCatalogs(outdated);
    update.WaitForCompletion();
    EXPECT_EQ(update.Status(), AssetStatus::Failed);
    // The catalog from the good update stays in use, with oak, elm and ash under the label.
    EXPECT_EQ(KeyedAssets::Locate("Chapter_2").size(), 3u);
}

TEST_F(KeyedAssetsTest, AFurtherCatalogAddsItsKeysUntilRemoved) {
    EXPECT_TRUE(KeyedAssets::Locate("flag").empty());
    const auto catalog = KeyedAssets::LoadCatalog(Served("race_catalog.json")).WaitForCompletion();
    EXPECT_EQ(KeyedAssets::Locate("flag").size(), 1u);
    // The value returned by the load names the catalog for removal, and its keys go with it.
    KeyedAssets::RemoveCatalog(catalog);
    EXPECT_TRUE(KeyedAssets::Locate("flag").empty());
}

TEST_F(KeyedAssetsTest, TheCatalogNamedAgainIsReadAgainOnlyWhenItsHashHasChanged) {
    KeyedAssets::SetRemoteCatalogPath(Served("catalog.json"));
    // Read before the second build, which writes a new hash to the same place.
    const std::string hash = Files::Read(Served("catalog.hash"));
    project.Write("forest/ash.txt", "Ash");
    ASSERT_EQ(project.Build(), "");
    const std::string newHash = Files::Read(Served("catalog.hash"));
    ASSERT_NE(newHash, hash);

    // Beside the hash of the catalog in use, it is the one in use.
    Files::Write(Served("catalog.hash"), hash);
    KeyedAssets::SetRemoteCatalogPath(Served("catalog.json"));
    EXPECT_TRUE(KeyedAssets::Locate("ash").empty());
    Files::Write(Served("catalog.hash"), newHash);
    // Setting the path reads the catalog at once, so the new key is there without running a frame
    // or waiting on a handle.
    KeyedAssets::SetRemoteCatalogPath(Served("catalog.json"));
    EXPECT_EQ(KeyedAssets::Locate("ash").size(), 1u);
}
