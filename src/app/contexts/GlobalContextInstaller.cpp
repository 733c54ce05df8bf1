#include "app/contexts/GlobalContextInstaller.h"

#include "app/parameters/BuildConfig.h"
#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "ui/popups/PopupHost.h"

class AccountRecoverManager;
class AddressableCache;
class AnalyticsManager;
class ApplicationInitializer;
class AssetDownloadCache;
class AssetsManager;
class AttributionAnalytics;
class BadgeSpriteMapping;
class BonfireEventManager;
class BrewerManager;
class ChapterManager;
class ChaptersConfig;
class ChaptersViewConfig;
class CheatManagerRelease;
class ClientOperationManager;
class ContentPreloader;
class CoreGameParameters;
class CoreLevelManager;
class CoreManagerCasual;
class CoreProgressBase;
class CoreManagerCasual;
class CoreProgressCasual;
class CrashReportManager;
class DevicePushNotificationsManager;
class DifficultyContent;
class DownloadProgressManager;
class DummyLevelBotManager;
class EndGameEventManager;
class EventConfigurationManager;
class Feature;
class FontManager;
class FreeGiftManager;
class GameNotificationsManager;
class GenericSpriteMapping;
class GlobalAudioHandler;
class GlobalSceneObjectFactory;
class GlobalStateManager;
class GoogleSignInManager;
class HapticManager;
class InboxManager;
class InternalMailbox;
class IntroManager;
class Inventory;
class LeaderboardChestConfig;
class LeaderboardManager;
class LevelAssetsPreloader;
class LevelGoalsIconConfig;
class LevelMetaDataConfig;
class LevelModificationDownloader;
class LevelPackDownloader;
class LevelPoolManager;
class LevelSummaryManager;
class LifeManager;
class LocalizationManager;
class LoseVideoAdChestManager;
class LossOptimizerManager;
class MessageManager;
class MetaGameDatabase;
class MetaGameParameters;
class MetaManager;
class NotificationsConfig;
class OfferConfig;
class OfferContentPreloader;
class OfferManager;
class PackagedLevelContentManager;
class PlayerCommController;
class PlayerStatistics;
class PreLevelExtraBirdManager;
class PurchaseHandler;
class QualitySettingManager;
class RaceEventAssetReferences;
class RaceEventContentPreloader;
class RaceEventManager;
class RemoteNotificationManager;
class RewardConfig;
class RewardManager;
class RewardObjectTargets;
class SLTEventManager;
class SLTLifeManager;
class SafetyNetTryCount;
class SceneContainer;
class SceneLoaderManager;
class SceneObjectFactory;
class ScenePreloader;
class ServerGameParameters;
class ServerRequestHandler;
class ShopConfig;
class ShopEventManager;
class ShopManager;
class ShopOrderConfig;
class ShopSpriteMapping;
class ShowRatingManager;
class ShowSignInPopupManager;
class SkerryPayments;
class SkerryProfileFieldUpdater;
class SkerryService;
class SkerryServices;
class SkerrySessionManager;
class StarChestManager;
class SpriteAtlasBundleLoader;
class SunChestManager;
class SunflowerManager;
class SupportDeskManager;
class TeamManager;
class TeamVsTeamEventManager;
class TemplateManager;
class TimeAnalytics;
class UIAnalytics;
class UIAudioHandler;
class UnlockBirdsManager;
class UnlockPowerUpManager;
class UserData;
class UserPrefs;
class VideoAdChestManager;
class WinStreakManager;
class WinVideoAdChestManager;
namespace CommonCore {
class CoreManagerBase;
}
namespace Kestrom {
class Localizer;
}
namespace PaddockMeta {
class PlayerProfile;
}
namespace UI {
class Localizer;
}

DESCRIBE(GlobalContextInstaller) {}

namespace {

void BindPlayer(Container& container) {
    container.Bind<UserPrefs>().FromAsset();
    container.Bind<InternalMailbox>();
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
    container.Bind<AccountRecoverManager>().FromAsset();
    container.Bind<BrewerManager>().FromAsset();
    container.Bind<SunflowerManager>();
    container.Bind<SupportDeskManager>();
}

std::string ServerParametersName() {
    const std::string environment = BuildConfig::Environment();
    if (environment == "prod") return "ProdServerGameParameters";
    return environment == "stage" ? "StageServerGameParameters" : "DevServerGameParameters";
}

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
    container.Bind<DifficultyContent>().FromAsset();
    container.Bind<RaceEventAssetReferences>();
    container.Bind<ApplicationInitializer>().InterfacesOnly().Eager();
    container.Bind<ServerGameParameters>().FromAsset(ServerParametersName());
}

void BindBackend(Container& container) {
    container.Bind<PopupHost>().FromInstance(PopupHost::Instance());
    container.Bind<SkerryService>().FromAsset();
    container.Bind<SkerryPayments>().FromAsset();
    container.Bind<SkerryServices>().FromAsset();
    container.Bind<TimeAnalytics>();
    container.Bind<UIAnalytics>().Eager();
    container.Bind<GoogleSignInManager>();
    container.Bind<DevicePushNotificationsManager>().InterfacesOnly();
    container.Bind<SkerrySessionManager>();
}

void BindLevelSession(Container& container) {
    container.Bind<GlobalSceneObjectFactory>();
    container.Bind<SceneObjectFactory>();
    container.Bind<UI::Popup::Factory>();
    container.Bind<TemplateManager>().FromAsset();
    container.Bind<CoreLevelManager>().FromAsset().Eager();
    container.Bind<CoreManagerCasual>().FromAsset().AlsoAs<CommonCore::CoreManagerBase>();
    container.Bind<CoreProgressCasual>().FromAsset().AlsoAs<CoreProgressBase>();
    container.Bind<AnalyticsManager>().Eager();
    container.Bind<AttributionAnalytics>().Eager();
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
    container.Bind<DummyLevelBotManager>().InterfacesOnly();
    container.Bind<ShopEventManager>();
    container.Bind<FontManager>();
    container.Bind<PreLevelExtraBirdManager>();
    container.Bind<IntroManager>();
    container.Bind<OfferContentPreloader>();
    container.Bind<OfferManager>().Eager();
    container.Bind<PurchaseHandler>();
    container.Bind<SLTEventManager>();
    container.Bind<SLTLifeManager>();
    container.Bind<LevelPoolManager>();
    container.Bind<SkerryProfileFieldUpdater>().Eager();
    container.Bind<LeaderboardManager>();
    container.Bind<CrashReportManager>();
    container.Bind<TeamVsTeamEventManager>();
    container.Bind<DownloadProgressManager>();
    container.Bind<RaceEventManager>();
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
    container.Bind<BonfireEventManager>();
    container.Bind<CheatManagerRelease>();
}

void BindLevelContent(Container& container) {
    container.Bind<LevelPackDownloader>().InterfacesOnly();
    container.Bind<LevelModificationDownloader>();
    container.Bind<PackagedLevelContentManager>().FromAsset();
    container.Bind<LevelMetaDataConfig>();
}

} // namespace

void GlobalContextInstaller::InstallBindings(Container& container) {
    BindPlayer(container);
    BindConfiguration(container);
    BindBackend(container);
    BindLevelSession(container);
    BindMetaGame(container);
    BindLevelContent(container);
}
