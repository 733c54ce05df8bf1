/*
 * Fills the global container with services, in groups that InstallBindings runs one after another.
 * Each binding states where its object comes from (an asset, an existing instance or the container
 * itself), and the chained calls widen or narrow the types it can be asked for by. A few choices
 * are made during binding, from the build environment, the device's sign-in network, the
 * compiled-in cheats and the development level folder, so each holds from then on.
 * LevelContextInstaller injects some of these services by type, so the bound types are a contract
 * with the scene installers.
 */
#include "app/contexts/GlobalContextInstaller.h"

#include "app/contexts/Factories.h"
#include "app/loader/ApplicationInitializer.h"
#include "app/scenes/MetaManager.h"
#include "app/scenes/QualitySettingManager.h"
#include "backend/operations/ClientOperationManager.h"
#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/profile/PlayerStatistics.h"
#include "backend/profile/SkerryProfileFieldUpdater.h"
#include "backend/profile/UserData.h"
#include "backend/prompts/LevelPrompts.h"
#include "backend/requests/ServerRequestHandler.h"
#include "backend/save/UserPrefs.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "backend/session/SkerrySessionManager.h"
#include "backend/signin/DeviceSignInManager.h"
#include "backend/signin/EditorSignInManager.h"
#include "config/build/BuildConfig.h"
#include "config/build/SceneContainer.h"
#include "config/build/ServerGameParameters.h"
#include "config/cheats/CheatConditional.h"
#include "config/parameters/ChaptersConfig.h"
#include "config/parameters/MetaGameParameters.h"
#include "content/cache/AddressableCache.h"
#include "content/cache/SpriteAtlasBundleLoader.h"
#include "content/catalog/ContentPreloader.h"
#include "content/catalog/ContentPreloaderBase.h"
#include "content/catalog/RaceEventAssetReferences.h"
#include "content/downloads/AccountRecoverManager.h"
#include "content/downloads/AssetDownloadCache.h"
#include "content/downloads/AssetsManager.h"
#include "content/downloads/DownloadProgressManager.h"
#include "content/levels/LevelMetaDataConfig.h"
#include "content/levels/LevelModificationDownloader.h"
#include "content/levels/LevelPackDownloader.h"
#include "content/localization/GameLocalizer.h"
#include "content/scenes/GlobalStateManager.h"
#include "content/scenes/ScenePreloader.h"
#include "core/services/CoreManagerBase.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/chests/StarChestManager.h"
#include "economy/chests/SunChestManager.h"
#include "economy/chests/VideoAdChestChances.h"
#include "economy/chests/VideoAdChestManager.h"
#include "economy/config/RewardConfig.h"
#include "economy/config/ShopConfig.h"
#include "economy/config/ShopManager.h"
#include "economy/floaters/RewardObjectTargets.h"
#include "economy/intro/IntroManager.h"
#include "economy/inventory/Inventory.h"
#include "economy/lives/LifeManager.h"
#include "economy/profile/PlayerProfile.h"
#include "economy/rewards/RewardManager.h"
#include "economy/sprites/GenericSpriteMapping.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "economy/sprites/TeamVsTeamSpriteMapping.h"
#include "engine/device/Device.h"
#include "engine/inject/Container.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Describe.h"
#include "level/assists/LossOptimizerManager.h"
#include "level/assists/SafetyNetTryCount.h"
#include "level/flow/summary/LevelSummaryManager.h"
#include "level/hud/brewer/BrewerManager.h"
#include "level/hud/start/PreLevelExtraBirdManager.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/CoreLevelManager.h"
#include "level/model/Feature.h"
#include "level/model/LevelGoalsIconConfig.h"
#include "level/model/content/LevelAssetsPreloader.h"
#include "level/model/content/PackagedLevelContentManager.h"
#include "level/model/database/TemplateManager.h"
#include "level/presentation/audio/GlobalAudioHandler.h"
#include "level/presentation/audio/UIAudioHandler.h"
#include "level/results/winstreak/WinStreakManager.h"
#include "level/session/CoreManagerCasual.h"
#include "level/session/CoreProgressCasual.h"
#include "level/session/DifficultyContent.h"
#include "level/session/SLTProgress.h"
#include "level/session/SceneLoaderManager.h"
#include "meta/events/LeaderboardChestConfig.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "meta/events/endgame/LevelPoolManager.h"
#include "meta/events/race/RaceEventManager.h"
#include "meta/events/shop/ShopEventManager.h"
#include "meta/events/skins/EventConfigurationManager.h"
#include "meta/events/slt/SLTEventManager.h"
#include "meta/events/slt/SLTLifeManager.h"
#include "meta/events/sunflower/SunflowerManager.h"
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"
#include "meta/map/chapters/ChapterManager.h"
#include "meta/map/chapters/ChaptersViewConfig.h"
#include "meta/map/unlocks/MetaGameDatabase.h"
#include "meta/map/unlocks/UnlockBirdsManager.h"
#include "meta/map/unlocks/UnlockPowerUpManager.h"
#include "meta/offers/OfferConfig.h"
#include "meta/offers/OfferManager.h"
#include "meta/offers/views/OfferDisplayHost.h"
#include "meta/shop/FreeGiftManager.h"
#include "meta/shop/PurchaseClaims.h"
#include "meta/shop/PurchaseHandler.h"
#include "meta/shop/ShopOpener.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/analytics/TimeAnalytics.h"
#include "services/analytics/UIAnalytics.h"
#include "services/crashes/CrashReportManager.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/NotificationsConfig.h"
#include "services/notifications/PushNotifications.h"
#include "services/payments/SkerryPayments.h"
#include "services/settings/HapticManager.h"
#include "services/support/SupportDeskManager.h"
#include "social/chat/MessageManager.h"
#include "social/leaderboards/LeaderboardManager.h"
#include "social/messages/PlayerCommController.h"
#include "social/teams/InboxManager.h"
#include "social/teams/TeamManager.h"
#include "tools/bots/LevelBotConfig.h"
#include "tools/bots/LevelBotDataManager.h"
#include "tools/bots/LevelBotManager.h"
#include "tools/cheats/CheatManagerRelease.h"
#include "tools/dev/LevelContentManagerEditor.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/fonts/FontManager.h"
#include "ui/popups/PopupHost.h"

// Lists no fields and no injected services. Whatever the installer has to decide on it reads
// through static calls such as BuildConfig::Environment and Device::Current, so it depends on no
// service of the container that it fills.
DESCRIBE(GlobalContextInstaller) {}

namespace {

// Binds the player's state and the services around it. Those with FromAsset take their object from
// an asset, while the others, such as InternalMailbox and TeamManager, are left to the container.
// This group is installed first, so a service added here goes ahead of the configuration group in
// the start order, even if it uses that configuration.
void BindPlayer(Container& container) {
    container.Bind<UserPrefs>().FromAsset();
    container.Bind<InternalMailbox>();
    // Two classes are called Localizer, one in UI and one in Kestrom. This single binding answers
    // to both names, so code written against either one shares the same localizer. Two separate
    // bindings could give two objects, each with its own state.
    container.Bind<UI::Localizer>().FromAsset().AlsoAs<Kestrom::Localizer>();
    container.Bind<PaddockMeta::PlayerProfile>().FromAsset();
    container.Bind<ServerRequestHandler>().FromAsset();
    container.Bind<Inventory>().FromAsset();
    container.Bind<PlayerStatistics>().FromAsset();
    container.Bind<ShopManager>().FromAsset();
    container.Bind<ClientOperationManager>().FromAsset();
    container.Bind<TeamManager>();
    container.Bind<LifeManager>().FromAsset();
    container.Bind<MetaManager>().FromAsset();
    container.Bind<UnlockBirdsManager>().FromAsset();
    container.Bind<UnlockPowerUpManager>().FromAsset();
    container.Bind<FreeGiftManager>().FromAsset();
    // ShopOpener, OfferDisplayHost and PurchaseClaims can be asked for only through the interfaces
    // that they implement. A class that wants to inject one of them by its concrete type needs
    // this binding changed first.
    container.Bind<ShopOpener>().InterfacesOnly();
    container.Bind<OfferDisplayHost>().InterfacesOnly();
    container.Bind<PurchaseClaims>().InterfacesOnly();
    container.Bind<AccountRecoverManager>().FromAsset();
    container.Bind<BrewerManager>().FromAsset();
    container.Bind<SunflowerManager>();
    container.Bind<SupportDeskManager>();
}

// Compares the environment text exactly. "prod" gives ProdServerGameParameters and "stage" gives
// StageServerGameParameters. Whatever else comes, be it "dev", "Prod" with a capital or an empty
// text, ends at DevServerGameParameters, so a new environment runs on the development parameters
// until it gets a case here.
std::string ServerParametersName() {
    const std::string environment = BuildConfig::Environment();
    if (environment == "prod") return "ProdServerGameParameters";
    return environment == "stage" ? "StageServerGameParameters" : "DevServerGameParameters";
}

// Nearly all of these take their data from assets. SceneContainer, PlayerCommController and
// ApplicationInitializer are the exceptions. A new configuration type normally needs both a line
// here and an asset for FromAsset to find.
void BindConfiguration(Container& container) {
    container.Bind<OfferConfig>().FromAsset();
    container.Bind<ShopConfig>().FromAsset();
    container.Bind<ShopOrderConfig>().FromAsset();
    container.Bind<ShopSpriteMapping>().FromAsset();
    container.Bind<BadgeSpriteMapping>().FromAsset();
    container.Bind<MetaGameParameters>().FromAsset();
    container.Bind<RewardConfig>().FromAsset();
    container.Bind<SceneContainer>();
    container.Bind<ChaptersViewConfig>().FromAsset();
    container.Bind<ChaptersConfig>().FromAsset();
    container.Bind<CoreGameParameters>().FromAsset();
    container.Bind<LevelGoalsIconConfig>().FromAsset();
    container.Bind<LeaderboardChestConfig>().FromAsset();
    container.Bind<GenericSpriteMapping>().FromAsset();
    container.Bind<MetaGameDatabase>().FromAsset();
    container.Bind<ContentPreloader>().FromAsset();
    container.Bind<NotificationsConfig>().FromAsset();
    container.Bind<EventConfigurationManager>().FromAsset();
    container.Bind<PlayerCommController>().InterfacesOnly();
    container.Bind<TeamVsTeamSpriteMapping>().FromAsset();
    container.Bind<DifficultyContent>().FromAsset();
    container.Bind<RaceEventAssetReferences>().FromAsset();
    // Eager, because it is reachable only through its interfaces and should come to life even if
    // no other service asks for it. The other bindings of this group can wait until they are
    // needed.
    container.Bind<ApplicationInitializer>().InterfacesOnly().Eager();
    // The other asset bindings pass no name. This one has to, since a single type has three
    // possible assets, and the type alone cannot tell which of them the build should use.
    container.Bind<ServerGameParameters>().FromAsset(ServerParametersName());
}

// Binds exactly one sign-in manager, chosen by the device profile. "google" gives
// GoogleSignInManager, "apple" gives AppleSignInManager, and any other value, an empty one
// included, gives EditorSignInManager, so there is a manager in each case. All three are bound in
// the same plain way, so whoever uses sign-in should ask for a type that the three have in common,
// as only one of the concrete classes has a binding in a given run.
void BindSignInNetwork(Container& container) {
    const std::string& network = Device::Current().Profile().signInNetwork;
    if (network == "google") {
        container.Bind<GoogleSignInManager>();
    } else if (network == "apple") {
        container.Bind<AppleSignInManager>();
    } else {
        container.Bind<EditorSignInManager>();
    }
}

void BindBackend(Container& container) {
    // The popup host is a shared instance that exists apart from the container, so the container
    // is handed that object and makes no second one. PopupHost::Instance() is called right here,
    // during binding, and so cannot rely on any service of this container.
    container.Bind<PopupHost>().FromInstance(PopupHost::Instance());
    container.Bind<SkerryService>().FromAsset();
    container.Bind<SkerryPayments>().FromAsset();
    container.Bind<SkerryServices>().FromAsset();
    container.Bind<TimeAnalytics>();
    container.Bind<UIAnalytics>().Eager();
    // Called in the middle of the group on purpose of order: the chosen sign-in manager takes its
    // place after the analytics and before SkerrySessionManager, whichever of the three it is.
    BindSignInNetwork(container);
    container.Bind<DevicePushNotificationsManager>().InterfacesOnly();
    container.Bind<SkerrySessionManager>();
}

void BindLevelSession(Container& container) {
    // SceneObjectFactory is bound here and once more by LevelContextInstaller, so a level has a
    // factory of its own. GlobalSceneObjectFactory is bound in this context alone, which is what
    // ties its copies to the global services.
    container.Bind<GlobalSceneObjectFactory>();
    container.Bind<SceneObjectFactory>();
    container.Bind<UI::Popup::Factory>();
    container.Bind<TemplateManager>().FromAsset();
    container.Bind<CoreLevelManager>().FromAsset().Eager();
    // AlsoAs adds a base type to the binding. Code that knows only CoreManagerBase or
    // CoreProgressBase then shares one object with code that asks for the casual class, and
    // progress made through one type is seen through the other.
    container.Bind<CoreManagerCasual>().FromAsset().AlsoAs<CommonCore::CoreManagerBase>();
    container.Bind<CoreProgressCasual>().FromAsset().AlsoAs<CoreProgressBase>();
    container.Bind<AnalyticsManager>().Eager();
    container.Bind<AttributionAnalytics>().Eager();
    // SelfOnly leaves the interfaces out: LevelSummaryManager and LocalizationManager are found by
    // their class and by nothing else. An interface added to either class later will not be bound
    // until this limit goes.
    container.Bind<LevelSummaryManager>().SelfOnly();
    container.Bind<LocalizationManager>().SelfOnly();
    container.Bind<QualitySettingManager>();
    container.Bind<GlobalStateManager>();
    container.Bind<SceneLoaderManager>();
    container.Bind<Feature>();
}

void BindMetaGame(Container& container) {
    container.Bind<UserData>();
    container.Bind<MessageManager>();
    container.Bind<InboxManager>();
    container.Bind<RewardManager>();
    container.Bind<ChapterManager>();
    container.Bind<StarChestManager>();
    container.Bind<SunChestManager>();
    // Eager services in this group are those that have to be there without being asked for. Taking
    // Eager away from one would delay it until some other service first needs it, and for one that
    // nobody injects that moment may not come.
    container.Bind<WinStreakManager>().Eager();
    container.Bind<ShowSignInPopupManager>();
    container.Bind<ShowRatingManager>();
    container.Bind<EndGameEventManager>();
    container.Bind<GlobalAudioHandler>();
    container.Bind<UIAudioHandler>();
    container.Bind<AssetDownloadCache>();
    container.Bind<AssetsManager>();
    container.Bind<AddressableCache>().Eager();
    container.Bind<SpriteAtlasBundleLoader>().FromAsset();
    container.Bind<HapticManager>();
    // The bot plays only in builds with the testers' tools.
    if (CheatConditional::CheatsAreCompiledIn()) {
        container.Bind<LevelBotConfig>().FromAsset();
        container.Bind<LevelBotDataManager>();
        container.Bind<LevelBotManager>();
    } else {
        // Stands in where the bot is not built in, so that a request for the bot manager is still
        // answered. It is bound by its interfaces only, and LevelContextInstaller accordingly asks
        // for ILevelBotManager and not for a concrete class. Code shared by both kinds of build
        // must do the same, since LevelBotManager itself has no binding in this branch.
        container.Bind<DummyLevelBotManager>().InterfacesOnly();
    }
    container.Bind<ShopEventManager>();
    container.Bind<FontManager>();
    container.Bind<PreLevelExtraBirdManager>();
    container.Bind<IntroManager>();
    container.Bind<OfferContentPreloader>();
    container.Bind<OfferManager>().Eager();
    container.Bind<PurchaseHandler>();
    container.Bind<SLTEventManager>();
    // OnlyInto limits who may receive the object: SLTProgress is given to SLTEventManager and to
    // no other class. Other code has to go through that manager, which keeps the progress under
    // one owner.
    container.Bind<SLTProgress>().OnlyInto<SLTEventManager>();
    container.Bind<SLTLifeManager>();
    container.Bind<LevelPoolManager>();
    container.Bind<SkerryProfileFieldUpdater>().Eager();
    container.Bind<LeaderboardManager>();
    container.Bind<CrashReportManager>();
    container.Bind<TeamVsTeamEventManager>();
    container.Bind<DownloadProgressManager>();
    container.Bind<RaceEventManager>();
    // The win and the lose manager are parts of VideoAdChestManager and can be injected there
    // only. Both are bound ahead of it, and it is the eager one of the three, so creating it
    // brings in those that it injects.
    container.Bind<WinVideoAdChestManager>().OnlyInto<VideoAdChestManager>();
    container.Bind<LoseVideoAdChestManager>().OnlyInto<VideoAdChestManager>();
    container.Bind<VideoAdChestManager>().Eager();
    container.Bind<GameNotificationsManager>().InterfacesOnly();
    container.Bind<RemoteNotificationManager>().InterfacesOnly();
    container.Bind<LevelAssetsPreloader>().InterfacesOnly();
    container.Bind<ScenePreloader>().InterfacesOnly();
    container.Bind<SafetyNetTryCount>().InterfacesOnly().Eager();
    container.Bind<LossOptimizerManager>().InterfacesOnly();
    container.Bind<RaceEventContentPreloader>();
    container.Bind<RewardObjectTargets>();
    // Answers to CollectionEventManager as well as to its own type. LevelContextInstaller injects
    // it as BonfireEventManager, so the concrete type has to stay bound too.
    container.Bind<BonfireEventManager>().AlsoAs<CollectionEventManager>();
    container.Bind<CheatManagerRelease>();
}

// Binds the sources of level content. The packaged manager is bound in both branches, and what
// differs is who answers for ILevelContentManager: the packaged manager when there is no
// development folder, LevelContentManagerEditor when there is one.
void BindLevelContent(Container& container) {
    container.Bind<LevelPackDownloader>().InterfacesOnly();
    container.Bind<LevelModificationDownloader>();
    // A testers' build started with a level folder plays the levels of that folder, while the packs still download.
    if (LevelContentManagerEditor::DevelopmentLevelFolder().empty()) {
        container.Bind<PackagedLevelContentManager>().FromAsset();
    } else {
        // The types are listed one by one so that ILevelContentManager can be left out. With a
        // plain binding, as in the branch above, this manager and the editor one would both answer
        // for that interface. IContentDownloader stays in the list, which is why the packs go on
        // downloading, and IInitializable and IDisposable keep its start and its end working as
        // usual.
        container.Bind<PackagedLevelContentManager>()
            .FromAsset()
            .OnlyAs<PackagedLevelContentManager, IDisposable, IInitializable, IContentDownloader>();
        // Takes over the one interface that the packaged manager gave up. Whoever asks for
        // ILevelContentManager gets the levels of the folder and need not know that such a folder
        // is in use.
        container.Bind<LevelContentManagerEditor>().OnlyAs<LevelContentManagerEditor, ILevelContentManager>();
    }
    container.Bind<LevelMetaDataConfig>();
}

} // namespace

// The sequence of these calls is the sequence of the groups: UserPrefs comes before everything
// else, and LevelMetaDataConfig comes last. Moving a call moves its whole group in the start
// order, so a service that must start earlier is better moved alone, into an earlier helper.
void GlobalContextInstaller::InstallBindings(Container& container) {
    BindPlayer(container);
    BindConfiguration(container);
    BindBackend(container);
    BindLevelSession(container);
    BindMetaGame(container);
    BindLevelContent(container);
}
