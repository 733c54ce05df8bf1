#include <GLES3/gl31.h>
#include <gmock/gmock.h>

#include "app/loader/ErrorHandler.h"
#include "app/loader/GameLoader.h"
#include "backend/session/SkerryServices.h"
#include "content/localization/GameLocalizer.h"
#include "core/services/IInitializable.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Strings.h"
#include "engine/base/TimeSpan.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/KeyValueStore.h"
#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "level/model/Feature.h"
#include "level/model/content/ILevelContentManager.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "programs/slingcart-drive/Diagnosis.h"
#include "services/crashes/CrashReportManager.h"
#include "support/GameTest.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/MetaUtils.h"

namespace {

// Calls back, but never becomes ready.
class StubbornService : public Object, public IInitializable {
    DESCRIBED(StubbornService, Object)

public:
    bool IsInit() const override { return false; }
    void Init(InitCallback onInitDone) override {
        // Taken before the callback, so an attempt counts whatever the loader does on hearing
        // back. It is real time, because the test measures the pauses between attempts.
        startTimes.push_back(Time::RealNow());
        onInitDone(GetTypeInfo());
    }
    void Reset() override {}

    // One entry for each call of Init, the first attempt included.
    std::vector<double> startTimes;
};

DESCRIBE(StubbornService) {}

// Never calls back at all.
class SilentService : public Object, public IInitializable {
    DESCRIBED(SilentService, Object)

public:
    bool IsInit() const override { return false; }
    void Init(InitCallback /*onInitDone*/) override {}
    void Reset() override {}
};

DESCRIBE(SilentService) {}

using StartUp = GameTest;

} // namespace

// The order in which they get ready, and so what each may ask of the others at its start.
TEST_F(StartUp, TheServicesStartInTheOrderOfTheirBindings) {
    Run("wait GameLoader");
    std::vector<std::string> names;
    for (const Ref<IInitializable>& service : Container::Global().ResolveAll<IInitializable>()) {
        names.push_back(service.GetObject()->GetTypeInfo().FullName());
    }
    // One joined string checks order, absence and surplus together: a service that is added,
    // dropped or moved changes it, so this list has to follow the bindings.
    EXPECT_EQ(
        Strings::Join(names, " "),
        "UserPrefs InternalMailbox UI::Localizer PaddockMeta::PlayerProfile ServerRequestHandler Inventory "
        "PlayerStatistics ShopManager ClientOperationManager TeamManager LifeManager MetaManager "
        "UnlockBirdsManager UnlockPowerUpManager FreeGiftManager AccountRecoverManager BrewerManager "
        "SunflowerManager OfferConfig ShopConfig ShopOrderConfig MetaGameParameters RewardConfig "
        "ChaptersConfig CoreGameParameters ContentPreloader NotificationsConfig PlayerCommController "
        "TemplateManager CoreLevelManager CoreManagerCasual UserData MessageManager InboxManager "
        "RewardManager AddressableCache SpriteAtlasBundleLoader LevelBotConfig OfferContentPreloader OfferManager "
        "SLTLifeManager GameNotificationsManager LossOptimizerManager RaceEventContentPreloader "
        "LevelPackDownloader PackagedLevelContentManager");
    // The collection events' common face is the bonfire's.
    EXPECT_EQ(Container::Global().TryResolve<CollectionEventManager>().Get(),
              Container::Global().Resolve<BonfireEventManager>().Get());
}

// An entry of the rig preloader that was left empty is passed over, and the rest are still made ready.
TEST_F(StartUp, TheRigPreloaderPassesOverAnEmptyEntry) {
    Run("wait GameLoader");
    // The gap stands before the named rig, so that rig is reached only by going past the gap.
    AssetLibrary::AddFile("RigsWithAGap.template.json", R"({"AssetPreloader": {"preloadSkeletons": ["", "cobb"]}})");
    EXPECT_NO_THROW({
        Container::Current().Instantiate(AssetLibrary::Load<SceneObject>("RigsWithAGap").Get());
        Run("frames 2");
    });
}

TEST_F(StartUp, RetriesThreeTimesEverLaterAndThenShowsTheError) {
    Container::Global().Bind<StubbornService>();
    Run("tap Button0\nwait NetworkErrorPopup\nexpect-shown GameLoader 1\nexpect-shown UICamera 1");
    // A further second with the popup open gives a surplus attempt the chance to show up in the
    // count below.
    Run("seconds 1");
    Picture("retried-in-vain");

    const std::vector<double>& times = Service<StubbornService>()->startTimes;
    // The first start and three retries make four. This has to be an ASSERT, as the loop below
    // reads up to times[3].
    ASSERT_EQ(times.size(), 4u);
    for (const int retry : {1, 2, 3}) {
        // The pauses are 6, 9 and 12 seconds. The tolerance of 0.9 stays well below the 3 seconds
        // between one pause and the next, so a pause that failed to grow is noticed.
        EXPECT_NEAR(times[retry] - times[retry - 1], 3 + 3 * retry, 0.9);
    }
    // Exactly one is left, so the retries have not kept any other service from getting ready.
    EXPECT_EQ(GameLoader::LoaderInstance()->UnreadyServices().size(), 1u);
}

TEST_F(StartUp, ASplashHeldByASilentServiceSaysWhichOne) {
    Container::Global().Bind<SilentService>();
    // With no callback there is no failure to wait for, so a fixed time passes instead.
    Run("tap Button0\nseconds 30");
    const std::string diagnosis = Diagnose(m_driver);
    // The line break belongs to the expected text: no second name may follow on that line.
    EXPECT_THAT(diagnosis, testing::HasSubstr("The loader waits for: SilentService\n"));
    EXPECT_THAT(diagnosis, testing::HasSubstr("The splash waits at: Loader"));
}

TEST_F(StartUp, TheLanguageAndALastingSwitchSurviveARestart) {
    Run("to-map");
    Service<UI::Localizer>()->SetLocale("de-DE", {});
    Service<Feature>()->SetFlag(Feature::CheerSystem, false, /*persistent=*/true);
    // The counterpart, set without the persistent argument: it has to be forgotten, and so reads
    // as enabled again after the restart.
    Service<Feature>()->SetFlag(Feature::GrumbleMeter, false);

    // "Bleiben" on the exit popup's button shows that the game came back in German.
    Run("seconds 1\nrestart\nto-map\nback\nwait ExitGamePopup\nexpect-text Stay Bleiben");
    EXPECT_FALSE(Service<Feature>()->IsEnabled(Feature::CheerSystem));
    EXPECT_TRUE(Service<Feature>()->IsEnabled(Feature::GrumbleMeter));
}

// The splash looks for the language chosen before, of which a first launch has none.
TEST_F(StartUp, AFirstLaunchLooksForNoUserBeforeThereIsOne) {
    std::vector<std::string> errors;
    // Connected before the game is driven on, since the message would come during the splash. Each
    // text is copied into a string, as a view need not outlive the call.
    Debug::ErrorLogged().Add(Owner::Run(), [&errors](std::string_view text) { errors.emplace_back(text); });
    Run("to-map");
    EXPECT_EQ(std::ranges::count(errors, "User ID was empty!"), 0);
}

TEST_F(StartUp, TheIdleMapSendsWhatWasApplied) {
    Run("to-map\nseconds 5");
    BookWin();
    // Nothing here asks for a flush: the waiting alone has to take the status from Pending to Ok.
    Run("expect ClientOperationManager.currentSyncStatus Pending\nseconds 31");
    Run("expect ClientOperationManager.currentSyncStatus Ok");
}

TEST_F(StartUp, TheSagaEndsAtTheLastInstalledLevelAlsoWithoutAServer) {
    // The second round turns the network off and changes the device before its loader comes, so
    // the same check runs without a server.
    for (const char* start : {"wait GameLoader", "network off\ndevice never-online\nwait GameLoader"}) {
        Run(start);
        // Asked before the levels have loaded, the cap must not settle on none.
        ASSERT_FALSE(Service<ILevelContentManager>()->LevelsLoaded().Value());
        // The result is dropped on purpose. What counts is that this early answer is not kept,
        // which the last comparison of the round would show.
        Service<EndGameEventManager>()->GetCachedMaxSagaLevel();
        Run("to-map");
        const auto levels = static_cast<int>(Service<ILevelContentManager>()->Levels().size());
        // Without this, two zeros would pass as equal below.
        EXPECT_GT(levels, 0);
        EXPECT_EQ(Service<EndGameEventManager>()->GetCachedMaxSagaLevel(), levels);
    }
}

TEST_F(StartUp, ALoggedExceptionReachesTheCrashReportsUnderAHashedId) {
    Run("to-map\nallow-error wobbly");
    Debug::LogException(std::runtime_error("A wobbly wheel"));

    const auto& history = DesktopDevice::Current().Asked();
    ASSERT_EQ(history.crashReports.size(), 1u) << testing::PrintToString(history.crashReports);
    EXPECT_TRUE(history.crashReports[0].find("A wobbly wheel") != std::string::npos);
    EXPECT_EQ(history.crashUserId.size(), 32u);
    // The hash is worked out again from the account's id, so a report can be matched to an account
    // although it does not carry the id itself.
    EXPECT_EQ(history.crashUserId, CrashReportManager::GetUserHash(Service<SkerryServices>()->GetAccountId()));
}

TEST_F(StartUp, TimesReadInAsFewUnitsAsTheirStyleAllows) {
    struct Case {
        double seconds;
        const char* full;
        const char* simple;
        const char* brief;
    };
    Run("to-map");
    // The full style keeps a unit that is zero, where the other two drop it: 120 seconds read "2m
    // 0s", "2 min" and "2m". 3900 seconds are 65 minutes, where both units count, so all three
    // read "1h 5m". No time at all reads "0d 0h" in each style.
    for (const Case& time : {Case{0, "0d 0h", "0d 0h", "0d 0h"},
                             {45, "0m 45s", "45 sec", "45s"},
                             {120, "2m 0s", "2 min", "2m"},
                             {3900, "1h 5m", "1h 5m", "1h 5m"},
                             {7200, "2h 0m", "2 hr", "2h"},
                             {97200, "1d 3h", "3 hr", "1d 3h"}}) {
        const TimeSpan span = TimeSpan::FromSeconds(time.seconds);
        EXPECT_EQ(MetaUtils::ParseTime(span), time.full);
        EXPECT_EQ(MetaUtils::ParseTimeSimple(span), time.simple);
        EXPECT_EQ(MetaUtils::ParseTimeShort(span), time.brief);
    }
}

TEST_F(StartUp, AnUnreadableInventoryHoldsTheSplashUntilTheServerSendsOne) {
    Run("to-map\nserver inventory Currency HardCoin 321\nserver down");
    // The brace is never closed, so the text cannot be parsed as JSON.
    Service<IUserPrefs>()->SetString("Inventory", "{ torn");
    // Saved at once, so that the broken text is what the next launch finds after the kill.
    Service<IUserPrefs>()->Save();

    Run("kill\nwait NetworkErrorPopup\nexpect SplashScreen.gate Restore");
    // The local copy is unreadable, so 321 can only have come from the server.
    Run("server up\nto-map\nexpect-text CoinsArea 321");
}

TEST_F(StartUp, ADiskErrorShowsOnceAndLeadsBackThroughTheSplash) {
    // Two errors in a row must share one popup, and Retry must go back as far as the logo.
    Run("to-map\nrepeat 2 call ErrorHandler.OnDiskError\nseconds 1\nexpect-shown DiskErrorPopup 1\ntap Retry\nwait "
        "Logo\nto-map");
}

TEST_F(StartUp, AReloginFromBehindTheErrorPopupReachesTheMap) {
    Run("to-map");
    // The event is sent by hand while the network still works, so the login that follows can
    // succeed.
    EventManager::Send(ErrorHandler::NetworkError());
    Run("wait NetworkErrorPopup\ncall GameLoader.ReLogin 0\nwait Logo\nwait-tappable PlayButton");
    EXPECT_TRUE(GameLoader::LoaderInstance()->IsInitialized());
}

TEST_F(StartUp, NoPopupLastsIntoTheSplashWhetherOpenOrFadingOut) {
    Run("to-map\ntap ChaptersButton\nseconds 1\ncall GameLoader.ReLogin 0\nwait Logo");
    // Here "back" has just begun to close the popup when the login starts, which catches it while
    // it fades out. Above it was fully open.
    Run("to-map\ntap ChaptersButton\nseconds 1\nback\ncall GameLoader.ReLogin 0\nwait Logo\nto-map");
}

TEST_F(StartUp, TheAudioLogoIsSilentForAMutedPlayer) {
    // Restarts the game for each answer, as the logo plays at the launch and has to meet the
    // settings as they were just stored.
    const auto playsLogo = [this] {
        Run("restart\nframes 10");
        return std::ranges::count(Mixer::PlayingEvents(), "audio_logo") > 0;
    };
    // Shows first that the logo is heard at all, or its absence below would prove nothing.
    EXPECT_TRUE(playsLogo());
    for (const char* key : {AudioWrapper::MUTE_MUSIC_KEY, AudioWrapper::MUTE_SFX_KEY}) {
        KeyValueStore::SetInt(key, 1);
        EXPECT_FALSE(playsLogo()) << key;
        // Put back, so that the next key is tried alone.
        KeyValueStore::SetInt(key, 0);
    }
}

// The boot scene shows the splash's picture before the splash itself comes, and what its first picture decodes stays
// as it was decoded; on a small screen that is at half size, as the rest.
TEST_F(StartUp, TheFirstPictureTakesTheSplashAtHalfSizeOnASmallScreen) {
    m_driver.RunFrames(1);
    m_driver.GetEngine().Draw();
    // Checked before the Load below, which might otherwise be what decodes the texture.
    ASSERT_THAT(Texture::DecodedAfter(0), testing::Contains("splash.page1"));
    const Ref<Texture> splash = AssetLibrary::Load<Texture>("splash.page1");
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, splash->DeviceTexture());
    // The width is asked of OpenGL ES itself, because Width() still tells the full size when the
    // decoded picture has half of it.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, splash->Width() / 2);
}
