/*
 * Runs the game against a test server and checks what it downloads, what it keeps and what it
 * falls back on when a transfer fails. A test typically puts edited files or faults on the server,
 * drives the game with the command lines given to Run, and then looks at services, scene objects,
 * files on disk or the server's count of transfers. The server's files and faults and the game's
 * caches outlast a restart, so the steps within a test build on one another and their order
 * matters.
 */
#include <gmock/gmock.h>

#include <random>

#include "backend/kit/Assets.h"
#include "backend/session/SkerryAssetUtils.h"
#include "backend/session/SkerryServices.h"
#include "backend/session/SkerrySessionManager.h"
#include "content/cache/SpriteAtlasBundleLoader.h"
#include "content/catalog/ContentPreloader.h"
#include "content/downloads/AssetDownloadCache.h"
#include "content/downloads/AssetDownloadPopup.h"
#include "content/downloads/AssetDownloadPopupSubsequent.h"
#include "content/downloads/DownloadBar.h"
#include "content/levels/LevelModificationDownloader.h"
#include "content/levels/LevelPackFiles.h"
#include "content/levels/LevelPackManifest.h"
#include "core/services/IAddressableCache.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/assets/ZipArchive.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/device/Folders.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Serialize.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetLoans.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "level/model/LevelObject.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/model/content/LevelAssetsPreloader.h"
#include "programs/slingcart-drive/Finger.h"
#include "support/GameTest.h"

namespace {

// ServeOffer spells this key out again in its two JSON texts, and some tests name it in
// allow-error, so all of them have to change together.
constexpr const char* OfferKey = "LateOffer";

class Downloads : public GameTest {
protected:
    static std::string Served(const std::string& name) { return Files::Read(Files::Join(ServedFolder(), name)); }
    static std::vector<std::string> Packs() {
        return FromJsonText<LevelPackManifest>(Served(LevelPackFiles::MANIFEST)).levelpacks;
    }
    static std::string PopupBundle() {
        return Json::Parse(Served(ContentPreloader::CATALOG))["bundles"]["map_popups"]["file"].AsString();
    }
    // Unpacks a served archive into name and bytes pairs, the form that ZipArchive::Pack takes, so
    // that a test can change or add entries and pack them again.
    static std::vector<ZipArchive::Entry> EntriesOf(const std::string& name) {
        const ZipArchive archive(Served(name));
        std::vector<ZipArchive::Entry> entries;
        for (const std::string& entry : archive.Names()) {
            entries.emplace_back(entry, *archive.Read(entry));
        }
        return entries;
    }
    // The served archive, with a text replaced in the names and the contents of its entries.
    static std::string Edited(const std::string& name, const std::string& from, const std::string& to) {
        std::vector<ZipArchive::Entry> entries = EntriesOf(name);
        for (auto& [entry, bytes] : entries) {
            // Names and contents change in one pass, so a level renamed to "newcomer" is also
            // renamed wherever another entry mentions it.
            entry = Strings::Replace(entry, from, to);
            bytes = Strings::Replace(bytes, from, to);
        }
        return ZipArchive::Pack(entries);
    }

    void Serve(const std::string& name, const std::string& bytes) { m_driver.ServerControl({"put-file", name, bytes}); }
    // A catalog of offers that lists one template.
    void ServeOffer(const std::string& bundle, const std::string& json) {
        Serve(bundle, ZipArchive::Pack({{"index.json", R"({"template": {"LateOffer": "LateOffer.template.json"}})"},
                                        {"template/LateOffer", json}}));
        Serve("offer_assets_catalog.hash", bundle);
        Serve("offer_assets_catalog.json",
              Strings::Replace(R"({"bundles": {"offer": {"file": "FILE", "provider": "SkerryBundleProvider"}},
                                   "assets": {"LateOffer": {"labels": [], "bundles": ["offer"]}}})",
                               "FILE", bundle));
    }
    // Counts the transfers since the file was last put: Serve starts the count again, while
    // mend-file leaves it as it stands.
    int Transfers(const std::string& name) { return std::stoi(m_driver.ServerControl({"downloads", name})); }
    // The outcome of a load: its error's message, or else how many paths it gave.
    std::string Outcome(const Observable<SkerryAssets::Paths>& load) {
        // The callbacks are tied to the run and may outlast this call, so they share the string
        // instead of referring to a local. Empty means not finished yet, which works because a
        // load of nothing still writes "0 paths".
        const auto outcome = std::make_shared<std::string>();
        load.Subscribe(
            Owner::Run(), [outcome](const SkerryAssets::Paths& paths) { *outcome = Format("{0} paths", paths.size()); },
            [outcome](const StreamError& error) { *outcome = error.Message(); });
        m_driver.RunUntil([outcome] { return !outcome->empty(); }, "the download");
        return *outcome;
    }
    static Ref<SkerryAssets> Assets() { return Service<SkerryServices>()->SkerryAssets(); }
    // The source tells where the levels came from after the restart: "Online" from the server,
    // "Cache" from an earlier download, "Build" from the packs shipped with the game.
    void StartAgainWithLevelsFrom(const std::string& source) {
        Run("restart\nto-map\nexpect LevelPackDownloader.source " + source);
    }
};

} // namespace

TEST_F(Downloads, OnlyAPackThatHasChangedIsFetchedAgain) {
    const std::vector<std::string> packs = Packs();
    Run("to-map");
    // The first start has already fetched the packs, so this second one must leave each count at
    // 1.
    StartAgainWithLevelsFrom("Online");
    for (const std::string& pack : packs) {
        EXPECT_EQ(Transfers(pack), 1);
    }

    // The name has to be read before the restart, while the running game still lists the old
    // level.
    const std::string firstLevel = Service<ILevelContentManager>()->Levels().front();
    Serve(packs.front(), Edited(packs.front(), firstLevel, "newcomer"));
    StartAgainWithLevelsFrom("Online");
    // The changed pack counts from zero again and is fetched once; the others keep the 1 of the
    // first start. A needless second fetch would show as 2.
    for (const std::string& pack : packs) {
        EXPECT_EQ(Transfers(pack), 1) << "A file that is put counts anew";
    }
    EXPECT_EQ(Service<ILevelContentManager>()->Levels().front(), "newcomer");
    Run("tap PlayButton\ntap StartButton\nwait-turn");
}

TEST_F(Downloads, OfflineTheCachedPacksServeOnlyWhileTheyAreWhole) {
    const auto plays = [this] { Run("tap PlayButton\ntap StartButton\nwait-turn"); };
    // The online start fills the cache that the offline starts below depend on.
    Run("to-map\nnetwork off");
    StartAgainWithLevelsFrom("Cache");
    plays();

    const std::string manifest = Files::Join(LevelPackFiles::CacheFolder(), LevelPackFiles::MANIFEST);
    Files::Write(manifest, "{ torn");
    StartAgainWithLevelsFrom("Build");
    // Mending the manifest alone is enough to bring the cache back, which shows that falling back
    // to the build did not clear the packs.
    Files::Write(manifest, Served(LevelPackFiles::MANIFEST));
    StartAgainWithLevelsFrom("Cache");

    // One missing pack rules out the whole cache: the levels come from the build, not from a
    // mixture of both.
    Files::Delete(Files::Join(LevelPackFiles::CacheFolder(), Packs().back()));
    StartAgainWithLevelsFrom("Build");
    plays();
}

// A large level download shows its progress with no button; the back key, which every popup hears, puts it away, and
// the download goes on.
TEST_F(Downloads, ALargeLevelDownloadShowsItsProgressWithoutButtons) {
    const std::string pack = Packs().front();
    // Random bytes hardly compress, so the pack stays above a megabyte however it is packed:
    // 1,200,000 / 1,048,576 is about 1.14 MB. The seed fixes the bytes, so every run serves the
    // same archive.
    const auto padded = [entries = EntriesOf(pack)](unsigned seed) {
        std::string noise(1'200'000, '\0');
        std::ranges::generate(noise,
                              [random = std::minstd_rand(seed)]() mutable { return static_cast<char>(random()); });
        std::vector<ZipArchive::Entry> withNoise = entries;
        withNoise.emplace_back("noise.bin", std::move(noise));
        return ZipArchive::Pack(withNoise);
    };

    Run("to-map");
    for (const bool putAway : {false, true}) {
        // Each round needs its own seed, because a pack with unchanged bytes would not be fetched
        // again and no popup would come.
        const std::string served = padded(putAway ? 2 : 1);
        Serve(pack, served);
        // The delay holds the transfer back, so that the popup is still at zero when it is looked
        // at a second later.
        Run("server delay 3 /files/" + pack + "\nrestart\nwait AssetDownloadPopup\nseconds 1");
        if (!putAway) {
            Picture("level-download");
            // The total is the size of the changed pack alone; packs that are already cached add
            // nothing to it.
            EXPECT_EQ(Finger::TextsWithin(*Scenes::Find("AssetDownloadPopup/Panel/ProgressBar")),
                      "0.00 / " + DownloadBar::BytesToMegaBytes(static_cast<double>(served.size())) + " MB");
            Run("expect-gone ConfirmButton\nexpect-gone AssetDownloadPopup/Panel/Close\nwait-gone AssetDownloadPopup");
        } else {
            // The reference is taken before the back key, since the popup may be destroyed within
            // the half second. A dead reference and a popup that is still closing both count as
            // put away.
            const Ref<AssetDownloadPopup> shown = Scenes::FindComponent<AssetDownloadPopup>();
            Run("back\nseconds 0.5");
            EXPECT_TRUE(!shown || shown->IsClosing()) << "the back key left the download's progress standing";
            Run("seconds 1");
            Picture("level-download-put-away");
        }
        Run("to-map\nexpect LevelPackDownloader.source Online");
        // A count of 1 shows that putting the popup away neither broke off the transfer nor
        // started another.
        EXPECT_EQ(Transfers(pack), 1);
    }
}

TEST_F(Downloads, AChangedBundleChangesAPopupAndStaysOffline) {
    // Ends with a restart, so each call checks the session before it and leaves a fresh start for
    // the next.
    const auto showsStay = [this](const std::string& text) {
        Run("to-map\nback\nwait ExitGamePopup\nexpect-text Stay " + text + "\nrestart");
    };
    Run("to-map");
    // Swaps the localization key of the button's text, so the changed bundle can be told from the
    // old one by reading "Cancel" instead of "Stay".
    Serve("newer.bundle", Edited(PopupBundle(), "EXIT/stay", "GENERIC/cancel"));
    Serve(ContentPreloader::CATALOG,
          Strings::Replace(Served(ContentPreloader::CATALOG), PopupBundle(), "newer.bundle"));
    Serve(ContentPreloader::CATALOG_HASH, "newer");

    // The session that was running when the files changed keeps its old popup; the new one shows
    // only after the restart that ends this call.
    showsStay("Stay");
    showsStay("Cancel");
    // With no network, the changed text can only come from the bundle kept on disk.
    Run("network off\nrestart");
    showsStay("Cancel");
}

TEST_F(Downloads, ABadTransferLeavesTheOldFileAndNoRemains) {
    const std::string pack = Packs().front();
    Run("to-map");
    Serve(pack, Edited(pack, Service<ILevelContentManager>()->Levels().front(), "newcomer"));

    // The three faults are bytes that arrive damaged, a request that fails, and an answer that
    // comes too late.
    for (const std::string& fault : {"corrupt-file " + pack, "fail-file " + pack, "delay 1000 /files/" + pack}) {
        SCOPED_TRACE(fault);
        // Mending first clears the fault of the round before, so each round meets just its own.
        Run("server mend-file " + pack + "\nserver " + fault);
        StartAgainWithLevelsFrom("Cache");
        // Served still gives the bytes from before the put, which are the ones that have to
        // survive. Comparing inside EXPECT_TRUE keeps a mismatch from printing whole archives.
        EXPECT_TRUE(Files::Read(SkerryAssetUtils::GetAssetPath(pack)) == Served(pack));
        for (const std::string& name : Files::List(ContentPreloader::CatalogLocation())) {
            EXPECT_FALSE(name.starts_with("temp_")) << name;
        }
    }
}

TEST_F(Downloads, AFailureSaysWhichFileAndWhy) {
    for (const char* name : {"good", "broken", "stalled", "in/folder"}) {
        Serve(name, "bytes");
    }
    Run("server fail-file broken\nserver delay 1000 /files/stalled\nto-map");
    using Names = SkerryAssets::Names;
    // Asking for no files must complete with an empty result, not wait for a transfer that never
    // starts.
    EXPECT_EQ(Outcome(Assets()->LoadAsset(Names{})), "0 paths");
    // The server does have this file, but a name with a slash is not a plain file name and is
    // reported as not found.
    EXPECT_EQ(Outcome(Assets()->LoadAsset("in/folder")),
              "[ErrorAssetNotFound] Tried to download: in/folder\nMissing: in/folder");
    // A single name stays on its line, while several are listed one to a line. Only the file that
    // failed is missing; "good" is not, although the load as a whole fails.
    EXPECT_EQ(Outcome(Assets()->LoadAsset(Names{"broken", "good"})),
              "[ErrorOther] Tried to download: \nbroken\ngood\nMissing: \nbroken");
    // The message holds the full address, whose beginning depends on the test server, so only its
    // end is compared.
    EXPECT_TRUE(Outcome(Assets()->LoadAsset("stalled")).ends_with("/files/stalled has timeout"));
}

TEST_F(Downloads, OverlappingLoadsTransferAFileOnceAndKnowTheirTotalFromTheStart) {
    Serve("shared", "12345");
    Serve("other", "123");
    Run("to-map");
    std::set<double> totals;
    double loaded = 0;
    const auto watch = [&](const SkerryAssets::DownloadProgress& progress) {
        totals.insert(progress.bytesTotal);
        loaded = progress.bytesLoaded;
    };
    // Starts the transfer of "shared" first, so that the load below has to join one already under
    // way.
    Assets()->LoadAsset("shared").Subscribe(Owner::Run(), [] {});
    EXPECT_EQ(Outcome(Assets()->LoadAsset(SkerryAssets::Names{"shared", "other"}, {Owner::Run(), watch})), "2 paths");
    EXPECT_EQ(Transfers("shared"), 1);
    // The set gathers each total ever reported. A single 8, from 5 + 3 bytes, shows that the total
    // never started lower and grew as files were added.
    EXPECT_EQ(totals, std::set{8.0});
    // The 5 bytes of the joined transfer count here too, though another load started it.
    EXPECT_EQ(loaded, 8);
    EXPECT_TRUE(Files::Exists(Files::Join(Folders::Persistent(), "Skerry/assets_service/shared")));
}

TEST_F(Downloads, AFileThatIsNoBundleGivesWayToTheShippedOne) {
    Serve(PopupBundle(), "no archive");
    Run("to-map\nback\nwait ExitGamePopup\nexpect-text Stay Stay");
    // The transfer itself succeeds; it is the content that cannot be used, and the game does not
    // fetch it over and over.
    EXPECT_EQ(Transfers(PopupBundle()), 1);
}

TEST_F(Downloads, TheCachedBalancingStandsInUnlessItIsTorn) {
    // Each call starts from the state that the one before left, on the server and on disk, so
    // these checks cannot be reordered.
    const auto isBalanced = [this](const std::string& start) {
        Run(start + "\nrestart\nto-map\nseconds 1");
        return Service<LevelModificationDownloader>()->LevelBalancer().Value() != nullptr;
    };
    EXPECT_TRUE(isBalanced("to-map"));
    EXPECT_TRUE(isBalanced("server unlist-file levelModifications.json"));
    // A newer file is listed but cannot be fetched, and then the older cached one is not used.
    // With the network off, as in the next check, it is used again.
    EXPECT_FALSE(isBalanced("server put-file levelModifications.json newer\nserver fail-file levelModifications.json"));
    EXPECT_TRUE(isBalanced("network off"));
    // The stored value is the path of the cached file, not its content.
    Files::Write(KeyValueStore::GetString("cached_level_modification"), "{ torn");
    EXPECT_FALSE(isBalanced("allow-error JSON"));
}

TEST_F(Downloads, AnUnreadableLevelPreloadsNothing) {
    // The replacement drops the quotes around the key, so the level's text is no longer valid
    // JSON.
    Serve(Packs().front(), Edited(Packs().front(), "\"levelObjects\"", "torn"));
    Run("to-map");
    // Numbers with no readable level behind them must pass without an exception, and the template
    // "Ground" must not be cached.
    for (const int level : {0, 1, 1000}) {
        Service<ILevelAssetPreloader>()->StartPreload(level);
    }
    Run("seconds 1");
    EXPECT_FALSE(Service<IAddressableCache>()->IsCached(KeyedAssets::GuidOf("Ground")));
}

// The fireflies' cages are marked inside, which writes records of their parts, and a part has no template.
TEST_F(Downloads, ALevelThatMarksPartsOfItsPiecesPreloadsThemAll) {
    Run("to-map");
    Service<ILevelAssetPreloader>()->StartPreload(Service<ILevelContentManager>()->GetLevelNumber("fireflies.json"));
    Run("seconds 1");
    // Shows that the preload really ran; otherwise the absence of complaints below would prove
    // nothing.
    EXPECT_TRUE(Service<IAddressableCache>()->IsCached(KeyedAssets::GuidOf("FireflyCage")));
    for (const std::string& complaint : m_driver.RecentComplaints()) {
        EXPECT_THAT(complaint, testing::Not(testing::HasSubstr("Failed to find location")));
    }
}

TEST_F(Downloads, ASpriteShownAfterItsBundleHasGoneGetsItsAtlasLate) {
    Run("to-map");
    Service<AssetDownloadCache>()->SetDownloadConsent(true);
    const std::string atlas = "episodes_cove-episodes_cove";
    const auto handle = KeyedAssets::Load<SpriteAtlas>(atlas);
    m_driver.RunUntil([&] { return handle.IsDone(); }, "the atlas");
    const Ref<Sprite> sprite = handle.Result()->Sprites().front();
    // Releasing the only handle here lets the bundle go while the sprite object lives on, and the
    // assertion below makes sure that this has happened.
    handle.Release();
    ASSERT_FALSE(AssetStore::Current().Has("sprite", sprite->Name()));

    const Ref<Image> image = Scenes::Find("PlayButton")->GetComponentInChildren<Image>();
    image->SetSprite(sprite);
    Run("seconds 1");
    EXPECT_FALSE(Service<SpriteAtlasBundleLoader>()->IsSpriteAtlasLoaded(atlas)) << "Nothing has been drawn";
    // Taking the screenshot makes the game draw, and drawing the sprite is what asks for its
    // missing atlas. The atlas then gets a second to load.
    m_driver.SaveScreenshot(Files::Join(m_saves.Path(), "screen.png"));
    Run("seconds 1");
    Picture("late-atlas");
    EXPECT_TRUE(Service<SpriteAtlasBundleLoader>()->IsSpriteAtlasLoaded(atlas));
    EXPECT_EQ(sprite->GetTexture()->ReadPixels().Size(), sprite->GetTexture()->Size());
}

TEST_F(Downloads, AListedNameNeverLeadsOutOfTheFolder) {
    for (const char* name : {"", ".", "..", "../save", "a/b", "/etc/hosts"}) {
        EXPECT_FALSE(SkerryAssetUtils::IsPlainFileName(name)) << name;
    }
    // The stray file is a valid pack, so only its name can be the reason for refusing it. A count
    // of zero shows that it was never even requested.
    Serve("../stray.zip", Served(Packs().front()));
    Serve(LevelPackFiles::MANIFEST,
          Strings::Replace(Served(LevelPackFiles::MANIFEST), Packs().front(), "../stray.zip"));
    StartAgainWithLevelsFrom("Build");
    EXPECT_EQ(Transfers("../stray.zip"), 0);

    // The backend's own client already lists no such name, and finds no file by one.
    Skerry::Assets kit(*Service<SkerryServices>()->Session(), false);
    std::optional<Skerry::Assets::Metadata> listed;
    kit.LoadMetadata({Owner::Run(), [&listed](const Skerry::Assets::Metadata& metadata) { listed = metadata; }},
                     {Owner::Run(), [](const auto&, const auto&, auto, const std::string&) {}});
    Run("seconds 2");
    // Finding a known pack proves that the listing arrived, which gives the missing stray name its
    // meaning.
    ASSERT_TRUE(listed && listed->contains(Packs().front()));
    EXPECT_FALSE(listed->contains("../stray.zip"));
    // The file really exists where the name would lead, so Get returns nothing because of the name
    // and not because there is no file.
    Files::Write(Files::Join(Skerry::Assets::LocalFolder(), "../stray.zip"), "beside the folder");
    EXPECT_EQ(kit.Get("../stray.zip"), std::nullopt);
    Files::Write(Files::Join(Skerry::Assets::LocalFolder(), "stray.zip"), "in the folder");
    EXPECT_EQ(kit.Get("stray.zip"), Files::Join(Skerry::Assets::LocalFolder(), "stray.zip"));
}

TEST_F(Downloads, AnOfferKeyThatFailedOfflineResolvesAfterALogin) {
    ServeOffer("offer.bundle", "{}");
    // Asks for the same key each time, so the second call also shows that the earlier failure was
    // not remembered as final.
    const auto resolves = [this] {
        Service<IAddressableCache>()->Preload(OfferKey, AutoRelease::Disabled);
        Run("seconds 20");
        return Service<IAddressableCache>()->IsCached(OfferKey);
    };

    Run("allow-error LateOffer\nnetwork off\ndevice never-online\nto-map");
    EXPECT_FALSE(resolves());
    Run("network on");
    // The login that failed offline is tried again by hand, and the offer is asked for only after
    // it.
    Service<SkerrySessionManager>()->RetryLogin();
    Run("tap Button0\nseconds 5");
    EXPECT_TRUE(resolves());
}

TEST_F(Downloads, AFailedLoadIsTriedThreeTimesASecondApartAndThenAnew) {
    ServeOffer("offer.bundle", "{}");
    Run("allow-error LateOffer\nto-map\nserver corrupt-file offer.bundle");
    const auto load = [this] {
        // No value means still loading, an empty text means success, and any other text is the
        // error's message.
        const auto outcome = std::make_shared<std::optional<std::string>>();
        Service<IAddressableCache>()
            ->LoadAsset<SceneObject>(OfferKey, AutoRelease::Disabled)
            .Subscribe(
                Owner::Run(), [outcome](const Ref<SceneObject>&) { *outcome = ""; },
                [outcome](const StreamError& error) { *outcome = error.Message(); });
        const double start = Time::RealNow();
        m_driver.RunUntil([outcome] { return outcome->has_value(); }, "the load");
        return std::pair(**outcome, Time::RealNow() - start);
    };

    const auto [failure, seconds] = load();
    EXPECT_THAT(failure, testing::HasSubstr("Could not download asset 'offer.bundle'"));
    // Three attempts have two pauses of a second between them, hence at least 2 seconds.
    EXPECT_GE(seconds, 2);
    EXPECT_EQ(Transfers("offer.bundle"), 3);
    EXPECT_FALSE(Service<IAddressableCache>()->IsCached(OfferKey));

    Run("server mend-file offer.bundle");
    EXPECT_EQ(load().first, "");
    // Mending does not reset the count, so the one successful transfer comes on top of the three
    // failed ones.
    EXPECT_EQ(Transfers("offer.bundle"), 4);
    EXPECT_TRUE(Service<IAddressableCache>()->IsCached(OfferKey));
}

TEST_F(Downloads, ABundleThatAReloginBringsReplacesTheOneThatWasUsed) {
    for (const std::string child : {"Old", "New"}) {
        // The template's only child bears the round's name, which tells which of the two bundles
        // the offer was built from.
        ServeOffer(child + ".bundle", R"({"/)" + child + R"(": {}})");
        // The second round does not restart the game: a long pause makes it return to the logo and
        // log in again by itself.
        Run(child == "Old" ? "to-map" : "pause\nskip 86400\nresume\nwait Logo\nto-map");
        const auto handle = KeyedAssets::Load<SceneObject>(OfferKey);
        m_driver.RunUntil([&] { return handle.IsDone(); }, "the offer");
        EXPECT_TRUE(handle.Result()->GetTransform()->Find(child));
        handle.Release();
    }
}

TEST_F(Downloads, TheKitsAtlasIsHeldFromTheStart) {
    Run("to-map");
    const Ref<Sprite> sprite = Service<SpriteAtlasBundleLoader>()->GetSprite("button-prim");
    // No wait comes before this, so the atlas must be loaded by the time the map is reached. The
    // name asked for is only the beginning of the sprite's full name, and that is enough to find
    // it.
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "button-primary");
}

TEST(DownloadSizes, ReadInMegaBytesWithTheLanguagesDecimalMark) {
    const double bytes = 4.6 * 1024 * 1024;
    for (const auto& [locale, text] : std::vector<std::pair<std::string, std::string>>{
             {"", "4.60"}, {"en-EN", "4.60"}, {"ar-AE", "4.60"}, {"de-DE", "4,60"}, {"ru-RU", "4,60"}}) {
        EXPECT_EQ(DownloadBar::BytesToMegaBytes(bytes, locale), text) << locale;
    }
    // 5 KB is about 0.0049 MB and rounds away. The thousands get no separator, which German would
    // otherwise write as "1.024,00".
    EXPECT_EQ(DownloadBar::BytesToMegaBytes(1024 * 1024 * 1024.0 + 5 * 1024, "de-DE"), "1024,00");
}

TEST_F(Downloads, TheSecondChapterIsAskedForOnceWithItsTrueSize) {
    const Json bundles = Json::Parse(Served(ContentPreloader::CATALOG))["bundles"];
    const std::string bundle = bundles["biome_beach"]["file"].AsString();
    const std::string later = bundles["episodes_cove"]["file"].AsString();
    // The bytes are added before they are formatted, since rounded sizes may not add up: 1.004 and
    // 1.004 MB give "2.01", not 1.00 + 1.00.
    const std::size_t bytes = Served(bundle).size() + Served(later).size();
    const std::string size = DownloadBar::BytesToMegaBytes(static_cast<double>(bytes));
    const auto barReads = [&](double loaded) { return DownloadBar::BytesToMegaBytes(loaded) + " / " + size + " MB"; };

    Run("to-map\nserver config GameParameterData.DownloadPopupLevelOffset 15\nrestart");
    Run("wait-tappable ConfirmButton\nseconds 1\nexpect-text InfoLabel " + size);
    Picture("download-consent");
    // Nothing may be transferred before the player agrees.
    EXPECT_EQ(Transfers(bundle), 0);

    // Only the second file is held back, so after a second the bar must read exactly the first
    // bundle's size out of the total.
    Run("server delay 2 /files/" + later + "\ntap ConfirmButton\nseconds 1");
    Picture("download-running");
    EXPECT_EQ(Finger::TextsWithin(*Scenes::Find("AssetDownloadPopup/Panel/ProgressBar")),
              barReads(static_cast<double>(Served(bundle).size())));
    // The popup closes by itself after success, so the full bar has to be read within this short
    // moment.
    Run("wait-until AssetDownloadPopup.downloadState Success\nseconds 0.3");
    Picture("download-done");
    EXPECT_EQ(Finger::TextsWithin(*Scenes::Find("AssetDownloadPopup/Panel/ProgressBar")), barReads(bytes));

    Run("wait-gone AssetDownloadPopup\nrestart\nwait-tappable PlayButton\nseconds 2\nexpect-gone AssetDownloadPopup");
    EXPECT_EQ(Transfers(bundle), 1);
}

// Fetched ahead with the consent given, the next chapter's bar counts from a plain 0 until a megabyte has come.
TEST_F(Downloads, TheNextChapterFetchedAheadCountsFromAPlainZero) {
    Run("to-map\nserver delay 3 biome_\nserver level 29\nrestart\nto AssetDownloadPopupSubsequent");
    const std::string shown = Finger::TextsWithin(*Scenes::Find("AssetDownloadPopupSubsequent/Panel/ProgressBar"));
    // The blank after the zero matters: "0.00 / ", as the level download shows it, would fail.
    EXPECT_TRUE(shown.starts_with("0 / ")) << shown;
    Run("wait-gone AssetDownloadPopupSubsequent");
}

// The back key, which every popup hears, puts the next chapter's download away, and the download goes on to its end.
TEST_F(Downloads, TheBackKeyPutsTheNextChaptersDownloadAwayAndItGoesOn) {
    Run("to-map\nserver delay 3 biome_\nserver level 29\nrestart\nto AssetDownloadPopupSubsequent");
    const Ref<AssetDownloadPopupSubsequent> shown = Scenes::FindComponent<AssetDownloadPopupSubsequent>();
    Run("back\nseconds 0.5");
    EXPECT_TRUE(!shown || shown->IsClosing()) << "the back key left the chapter's download standing";
    Run("seconds 1");
    Picture("chapter-download-put-away");
    // The wait lets the delayed transfer finish. Had the back key stopped it, the popup would come
    // up again after the restart.
    Run("seconds 3\nrestart\nwait PlayButton\nseconds 3\nexpect-gone AssetDownloadPopupSubsequent");
}

// The bar fills from where its language reads, and the snail on its edge faces the way that it goes.
TEST_F(Downloads, TheDownloadBarFillsFromWhereItsLanguageReads) {
    const auto rect = [](const std::string& path) {
        return Scenes::Find("AssetDownloadPopup/Panel/ProgressBar/Track/" + path)
            ->GetComponent<RectTransform>()
            ->ScreenRect();
    };
    // The delay keeps the bar partly filled while both languages are checked on the same open
    // popup.
    Run("language ar\nto-map\nserver config GameParameterData.DownloadPopupLevelOffset 15\nrestart\n"
        "wait-tappable ConfirmButton\nserver delay 3 biome_\ntap ConfirmButton\nseconds 1");
    for (const std::string locale : {"ar-AE", "en-EN"}) {
        Run("call UI::Localizer.SetLocale " + locale + "\nseconds 0.5");
        const bool fromRight = locale == "ar-AE";
        const Rect inside = rect("Inside"), fill = rect("Inside/Fill");
        // A nearly full bar touches both ends and would pass the next check for either direction,
        // so the test stops here if the fill is too wide.
        ASSERT_LT(fill.width, inside.width * 0.9F) << locale;
        EXPECT_NEAR(fromRight ? fill.XMax() : fill.XMin(), fromRight ? inside.XMax() : inside.XMin(), 1) << locale;
        EXPECT_EQ(rect("Inside/Fill/Snail").Center().x < fill.Center().x, fromRight) << locale;
        // A negative horizontal scale mirrors the snail, so that it faces left when the bar fills
        // from the right.
        EXPECT_EQ(Scenes::Find("Track/Inside/Fill/Snail")->GetTransform()->LocalScale().x < 0, fromRight) << locale;
    }
}

TEST_F(Downloads, OfflineNearTheSecondChapterTheMapSaysWhyAndGoesOn) {
    // The consent is shown but never confirmed, so the chapter is still missing when the network
    // goes off.
    Run("to-map\nserver config GameParameterData.DownloadPopupLevelOffset 15\nrestart\nwait-tappable ConfirmButton");
    Run("network off\nrestart\nwait MessagePopup\nseconds 1");
    Picture("download-offline");
    Run("expect-text MessagePopup/Panel/Message \"The next chapter has to be downloaded. Connect to the internet to go "
        "on.\"\ntap Ok\nwait-tappable PlayButton\nexpect-gone AssetDownloadPopup");
}

TEST_F(Downloads, TheMapLetsGoOfALevelsTemplatesButNotOfTheLastingOnes) {
    const auto isCached = [](const char* name) {
        return Service<IAddressableCache>()->IsCached(KeyedAssets::GuidOf(name));
    };
    Run("open-level equal_blocks");
    // Makes sure that the level was really built from this template before the test checks that it
    // is let go.
    EXPECT_EQ(std::ranges::count(Scenes::FindComponents<LevelObject>(), KeyedAssets::GuidOf("BlockSmall"),
                                 &LevelObject::TemplateGuid),
              50);
    EXPECT_TRUE(isCached("BlockSmall"));
    const auto built = [](const char* name) { return AssetLoans::Find(TypeOf<SceneObject>(), name); };
    // These references do not keep their objects alive, so they can tell after the level whether
    // the templates were destroyed.
    const RefBase block = built("BlockSmall"), ground = built("Ground"), bird = built("Cobb");

    Run("call CoreManagerCasual.ExitLevel\nto-map");
    EXPECT_FALSE(isCached("BlockSmall"));
    EXPECT_TRUE(isCached("Ground"));
    // The bird is cached under its plain name, not under a GUID like the other two, so isCached
    // would not find it.
    EXPECT_TRUE(Service<IAddressableCache>()->IsCached("Cobb"));
    EXPECT_FALSE(block.IsAlive());
    EXPECT_TRUE(ground.IsAlive() && bird.IsAlive());
}
