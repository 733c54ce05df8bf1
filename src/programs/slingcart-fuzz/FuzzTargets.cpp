#include "programs/slingcart-fuzz/FuzzTargets.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/InventoryOperations.h"
#include "backend/operations/LevelOperations.h"
#include "backend/responses/PlayerStateResponse.h"
#include "backend/save/UserPrefs.h"
#include "backend/session/SkerryServices.h"
#include "backend/settings/BuildSettings.h"
#include "content/cache/AddressableCache.h"
#include "content/cache/SpriteAtlasBundleLoader.h"
#include "content/levels/LevelPackFiles.h"
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/services/CoreManagerBase.h"
#include "core/services/IInitializable.h"
#include "core/util/runtime/TimeManager.h"
#include "engine/inject/Container.h"
#include "engine/net/Http.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/assists/LossOptimizerManager.h"
#include "level/flow/GameManager.h"
#include "level/model/CoreLevel.h"
#include "level/model/CoreLevelLoader.h"
#include "level/model/content/PackagedLevelContentManager.h"
#include "level/model/database/TemplateManager.h"
#include "level/presentation/scenery/biomes/BiomeSpawner.h"
#include "programs/slingcart-drive/Command.h"
#include "server/LocalServer.h"

using namespace ClientOperations;

namespace {

constexpr double LoadSeconds = 5;
// Enough for the level's objects to start and for a step of physics and of play.
constexpr int FramesInLevel = 2;
// The save is read at once; the downloads that it names take several frames more, which libFuzzer's time is better
// spent on other saves.
constexpr int FramesAfterRead = 1;

template <class T>
Ref<T> Service() {
    return Container::Global().Resolve<T>();
}

Json RequestOf(const char* method, const std::string& path, Json body = {}) {
    return Json::Object({{"method", method}, {"path", path}, {"body", std::move(body)}});
}

Json Batch(const char* path, Json operation) {
    const Json body = Json::Object({{"nick", "Pip"}, {"seed", 7}, {"operations", Json::Array({std::move(operation)})}});
    return RequestOf("POST", path, body);
}

template <class Operation>
Json Batch(const char* path, Operation operation) {
    return Batch(path, ToJson(operation));
}

// The loss optimiser's tables, the sprite atlases, the level templates and the asset cache are the same whatever the
// player's save holds. The remote configuration is read again, since those that read the save wait for it.
bool ReadsNoSave(Object* service) {
    return RefAs<LossOptimizerManager>(service) || RefAs<SpriteAtlasBundleLoader>(service) ||
           RefAs<TemplateManager>(service) || RefAs<AddressableCache>(service);
}

// An operation of the events, which have no type of the client's that is easily made here.
Json EventOperation(const char* type, Json members) {
    return members.Set("type", type);
}

} // namespace

FuzzTargets::FuzzTargets(const std::string& target)
    : m_target(Find(target)), m_driver(LaunchOptions{.dataFolder = m_folder.Path()}, 1) {
    Command::Run(m_driver, {"to-map"});
    m_userFolder = Service<UserPrefs>()->UserDataPath();
    m_driver.AllowError("");
    // Offline, so that the server does not put right what the files hold.
    if (target == "save" || target == "config") m_driver.ServerControl({"down"});
}

FuzzTargets::Target FuzzTargets::Find(const std::string& name) {
    using Self = FuzzTargets;
    const std::map<std::string, Target> targets = {
        {"level", {&Self::Levels, &Self::PlayLevel}},         {"pack", {&Self::Packs, &Self::ReadPack}},
        {"save", {&Self::Saves, &Self::StartWithSave}},       {"state", {&Self::States, &Self::AdoptState}},
        {"config", {&Self::Configs, &Self::StartWithConfig}}, {"request", {&Self::Requests, &Self::SendRequest}}};
    if (!targets.contains(name)) throw DriveFailure("There is no target {0}", name);
    return targets.at(name);
}

std::vector<std::string> FuzzTargets::Levels() {
    const Ref<PackagedLevelContentManager> content = Service<PackagedLevelContentManager>();
    std::vector<std::string> levels;
    for (const char* top : {"assets", "tests"}) {
        for (const std::string& path : Files::ListRecursively(top)) {
            if (!path.ends_with(".level")) continue;
            Command::Run(m_driver, {"use-level", Files::Join(top, path)});
            levels.push_back(content->LoadLevelJsonSyncByName(content->GetNameByIndex(0)));
        }
    }
    return levels;
}

// The level scene is loaded once, and each level is built in it in place of the one before.
void FuzzTargets::PlayLevel(const std::string& input) {
    if (!m_level.IsAlive() || !m_game.IsAlive()) return OpenLevel(input);
    switch (BuildLevel(input)) {
        case Built::Stands: return RunLevelFrames();
        // The game leaves a level scene whose level could not be built, and nothing more of the level that stood
        // there before is played: no frame runs here. What the load built before it stopped is taken away, which
        // leaves the scene as every load finds it, the one before gone and its play not yet begun anew.
        case Built::Refused: return ClearLevel();
        case Built::Hangs:
            m_driver.Restart(Driver::Ending::Kill);
            Command::Run(m_driver, {"to-map"});
            m_level = nullptr;
            return;
    }
}

FuzzTargets::Built FuzzTargets::BuildLevel(const std::string& input) {
    // The game builds each level in a level scene of its own, and the play of the one before ends with its scene,
    // which also sets the time back to its own pace, as a level that was fast-forwarded or paused left it otherwise.
    m_game->EndPlay();
    if (m_game->GameState() == GameState::Paused) Lumo::TimeManager::UnPause();
    Lumo::TimeManager::SetTimeScale(1);
    const Ref<CoreLevelLoader> loader = m_level->LevelLoader();
    ClearLevel();
    auto ended = std::make_shared<bool>(false);
    auto stands = std::make_shared<bool>(false);
    loader->LoadLevelFromJsonAsync(m_level->CurrentLevelName(), LevelType::Saga, input, "")
        .Subscribe(
            Owner::Run(), [] {}, [ended](const StreamError&) { *ended = true; },
            [ended, stands] { *ended = *stands = true; });
    if (!m_driver.TryRunUntil([ended] { return *ended; }, LoadSeconds)) return Built::Hangs;
    if (!*stands) return Built::Refused;
    // As when the level scene has loaded it, so that the level's play begins.
    EventManager::Send(Event_OnLevelLoaded(m_level, LevelType::Saga));
    return Built::Stands;
}

// The game loads the level scene anew for each level, and the level before goes with it at once, scenery and all. Here
// the scene stays, so the level goes when the next is built in its place, and at once: left to the end of a frame, it
// stood on in the first step of the next level's physics, or, after a level that could not be built and so played no
// frame, in that of the level after, two levels' ground and blocks in one world, which the solver took over a minute
// to part. Left standing, every level's hills, clouds and flares would be moved and drawn in each frame of all that
// came after it.
void FuzzTargets::ClearLevel() {
    Container::Current().Resolve<BiomeSpawner>()->Unload();
    for (const Ref<Transform>& child : m_level->LevelRoot()->GetTransform()->Children()) {
        DestroyNow(child->GetSceneObject());
    }
    m_level->LevelLoader()->UnloadCurrentLevel();
    // Its memory goes too, as a scene's does in the frame that unloads it, before the next level is built: kept to the
    // end of the next frame, it was read again there, cold, after the build had filled the caches with the new level.
    Engine::FreeDestroyed();
}

// The level's objects start in the first frame, and its play takes a step there; a second frame runs only when the
// first held no step of physics.
void FuzzTargets::RunLevelFrames() {
    const double before = Time::FixedNow();
    m_driver.RunFrames(1);
    if (Time::FixedNow() == before) m_driver.RunFrames(1);
}

void FuzzTargets::OpenLevel(const std::string& input) {
    const auto session = Service<CommonCore::CoreManagerBase>();
    Service<PackagedLevelContentManager>()->StandIn(1, "fuzzed.json", input);
    session->LoadLevel(1, LevelType::Saga, "");
    if (m_driver.TryRunUntil([session] { return !session->IsLoadingLevel(); }, LoadSeconds)) {
        m_driver.RunFrames(FramesInLevel);
        m_level = Scenes::FindComponent<CoreLevel>();
        m_game = Scenes::FindComponent<GameManager>();
    } else {
        m_driver.Restart(Driver::Ending::Kill);
        Command::Run(m_driver, {"to-map"});
    }
}

std::vector<std::string> FuzzTargets::Packs() {
    return {Files::Read(LevelPackFiles::ShippedPath("LevelPack1.zip"))};
}

void FuzzTargets::ReadPack(const std::string& input) {
    const std::string path = Files::Join(m_folder.Path(), "fuzzed.zip");
    Files::Write(path, input);
    const Ref<PackagedLevelContentManager> content = Service<PackagedLevelContentManager>();
    content->ReadPacks({.levelpacks = {"fuzzed"}}, {{"fuzzed", path}});
    for (const std::string& level : content->Levels()) {
        content->LoadLevelJsonSyncByName(level);
    }
}

std::vector<std::string> FuzzTargets::Saves() {
    Service<ClientOperationManager>()->Apply<InventoryPurchaseOperation>("ExtraBird");
    const Ref<UserPrefs> prefs = Service<UserPrefs>();
    prefs->Save();
    return {Json::Parse(prefs->GetUserDataAsJson(prefs->CurrentUserId())).Dump(), Files::Read(prefs->PrefsFilePath())};
}

// The services that keep the player's state are reset and started again, as at a start, so that they read the file;
// the game around them runs on and does not load anew. Those that read nothing of the file keep what they hold.
void FuzzTargets::StartWithSave(const std::string& input) {
    if (m_readers.empty()) {
        for (const Ref<IInitializable>& service : Container::Global().ResolveAll<IInitializable>()) {
            if (!ReadsNoSave(service.GetObject())) m_readers.push_back(service);
        }
    }
    for (const auto step : {&IInitializable::BeforeReset, &IInitializable::Reset}) {
        for (auto service = m_readers.rbegin(); service != m_readers.rend(); ++service) {
            ((**service).*step)();
        }
    }
    Files::Write(Files::Join(m_userFolder, UserPrefs::PrefsFileName), input);
    // Nothing waits for the services here, so one callback that does nothing serves them all.
    static const IInitializable::InitCallback started([](const TypeInfo&) {});
    for (const Ref<IInitializable>& service : m_readers) {
        service->Init(started);
    }
    m_driver.RunFrames(FramesAfterRead);
}

std::vector<std::string> FuzzTargets::States() {
    const std::string fresh = m_driver.ServerControl({"state"});
    m_driver.ServerControl({"level", "40"});
    m_driver.ServerControl({"bundle", "StarChest", "Timed", "UnlimitedLives", "15"});
    return {fresh, m_driver.ServerControl({"state"})};
}

void FuzzTargets::AdoptState(const std::string& input) {
    auto state = TryFromJsonText<PlayerStateResponse>(input);
    if (!state || !state->IsValid()) return;
    state->OnAfterDeserialize();
    Service<ClientOperationManager>()->UpdatePlayerState(*state);
    m_driver.RunFrames(2);
}

std::vector<std::string> FuzzTargets::Configs() {
    return {Json::Parse(Files::Read(Files::Join(m_userFolder, "appConfig.json"))).Dump()};
}

// Offline the game takes the configuration that it keeps, as at a start, and hands it to everything that reads it.
void FuzzTargets::StartWithConfig(const std::string& input) {
    Files::Write(Files::Join(m_userFolder, "appConfig.json"), input);
    const TaskHandle<void> load = Service<SkerryServices>()->LoadAppConfigData().Start(Owner::Run());
    m_driver.RunUntil([load] { return !load.IsRunning(); }, "the configuration");
    m_driver.RunFrames(FramesAfterRead);
}

std::vector<std::string> FuzzTargets::Requests() {
    const auto cloud = [](const char* service, const std::string& path) {
        return Format("/cloud/{0}/1/apps/{1}/{2}", service, std::string(BuildSettings::ClientId()), path);
    };
    const char* apply = "/game/operation/apply";
    const std::string player = Service<SkerryServices>()->GetAccountId();
    SagaLevelCompleteOperation win;
    win.level = 1;
    win.xpGained = 140;
    const Json requests[] = {
        Batch("/game/login", win),
        Batch(apply, InventoryDepositOperation(ItemType::Progress, 600, "PlayerXP")),
        Batch(apply, InventoryWithdrawOperation(ItemType::Currency, 5, "HardCoin")),
        Batch(apply, InventoryPurchaseOperation("ExtraBird")),
        Batch(apply, InventoryRefundOperation(ItemType::PreLevelBooster, "ExtraBird")),
        Batch(apply, VideoRewardOperation(VideoAdChestType::Win, 1)),
        Batch("/game/operation/wallet", ClaimItemBundleOperation("WelcomeStarChest")),
        RequestOf("POST", "/game/player/profile", Json::Object({{"nick", "Pip"}, {"avatar", 2}})),
        RequestOf("GET", "/game/player/" + player + "/public"),
        RequestOf("GET", "/files/de-DE.json"),
        RequestOf("GET", cloud("assets", "metadata?name=de-DE.json")),
        RequestOf("GET", cloud("consent", "player/consents?locale=de")),
        RequestOf("POST", cloud("consent", "player/age"), Json::Object({{"age", 30}})),
        RequestOf("POST", cloud("billing", "purchases"), Json::Object({{"productId", "coins_small"}})),
        RequestOf("POST", cloud("analytics", "events"), Json::Object({{"events", Json::Array({Json::Object()})}})),
        Batch(apply, EventOperation("SagaLevel",
                                    Json::Object({{"level", 1},
                                                  {"xpGained", 10},
                                                  {"eventScores",
                                                   Json::Object({{"kiosk_1", 20}, {"bonfire_1", 40}, {"tvt1", 2}})}}))),
        Batch(apply, EventOperation("EventRewardPurchase", Json::Object({{"eventId", "kiosk_1"}, {"rewardIndex", 0}}))),
        Batch(apply, EventOperation("JoinTeamVsTeamEvent", Json::Object({{"eventId", "tvt1"}, {"team", 1}}))),
        Batch(apply, EventOperation("TeamEventRoundConclude", Json::Object({{"eventId", "tvt1"}}))),
        Batch(apply, EventOperation("JoinRaceEvent", Json::Object({{"eventId", "rally1"}}))),
        Batch(apply, EventOperation("RaceEventTierConclude", Json::Object({{"eventId", "rally1"}}))),
        Batch(apply, EventOperation("SltLevel", Json::Object({{"eventId", "slt_1"}, {"level", 0}, {"xpGained", 5}}))),
        Batch(apply, EventOperation("EndGameLevel", Json::Object({{"eventId", "challenge_1"}, {"xpGained", 5}}))),
        Batch(apply, EventOperation("CompleteEvent", Json::Object())),
        Batch(apply, EventOperation("ConsumeInboxMessage", Json::Object({{"messageId", "A-1"}}))),
        RequestOf("POST", "/game/teams/acorn1/join"),
        RequestOf("POST", "/game/teams/acorn1/lives"),
        RequestOf("POST", "/game/teams/acorn1/lives/0a1b"),
        RequestOf("POST", "/game/teams/acorn1/players/ZFERN001/promote"),
        RequestOf("POST", "/game/teams/acorn1", Json::Object({{"description", "Ours"}, {"emblem", 3}})),
        RequestOf("POST", "/game/teams", Json::Object({{"name", "Fuzzers"}, {"type", "open"}, {"country", "XD"}})),
        RequestOf("GET", "/game/teams/search?keyword=a&minSize=1&maxSize=50&showFull=false"),
        RequestOf("GET", "/game/teams/my"),
        RequestOf("GET", "/game/inbox"),
        RequestOf("POST", "/game/report",
                  Json::Object({{"type", "Message"}, {"topic", "Spam"}, {"chatToken", "x"}, {"messageId", 1}})),
        RequestOf("GET", "/game/players/top?global=true"),
        RequestOf("GET", cloud("playercomm", "players/" + player + "/messages?feeds=news&max=5")),
        RequestOf("POST", cloud("playercomm", "players/" + player + "/claim"),
                  Json::Object({{"messageId", "welcome_gift"}})),
        RequestOf("POST", cloud("playercomm", "players/" + player + "/report"),
                  Json::Object({{"messageId", "welcome"}, {"type", "MESSAGE_VIEW"}})),
        RequestOf("POST", cloud("support", "requests"),
                  Json::Object({{"subject", "Help"},
                                {"description", "The cart is stuck"},
                                {"customFields", Json::Object({{"build", "1"}})}})),
        RequestOf("GET", cloud("support", "requests")),
        RequestOf("POST", cloud("push2", "devices/register"), Json::Object({{"type", "desktop"}})),
        RequestOf("POST", cloud("gamelogs", "player/logs"), Json::Object({{"log", "a line"}})),
    };
    std::vector<std::string> seeds;
    for (const Json& request : requests) {
        seeds.push_back(request.Dump());
    }
    return seeds;
}

// What does not describe a request is sent as the body of one.
void FuzzTargets::SendRequest(const std::string& input) {
    Json described = Json::TryParse(input).value_or(Json());
    if (!described.IsObject()) described = Json::Object();
    // The server skips an operation whose id it has seen.
    static int nextId = 1000;
    if (Json* batch = described["body"].IsObject() ? described["body"].Find("operations") : nullptr) {
        for (std::size_t index = 0; batch->IsArray() && index < batch->Size(); ++index) {
            if ((*batch)[index].IsObject()) (*batch)[index].Set("id", nextId++);
        }
    }

    const std::string path = described["path"].StringOr("/game/operation/apply");
    HttpRequest request =
        HttpRequest::WithJson(described["method"].StringOr("POST") == "GET" ? "GET" : "POST",
                              m_driver.Host().GetServer()->Url() + (path.starts_with("/") ? path : "/"),
                              described["body"].IsNull() ? input : described["body"].Dump());
    const std::string token = Service<SkerryServices>()->GetAccessToken();
    request.headers.emplace_back("Kestrom-Access-Token", token);
    request.headers.emplace_back("Authorization", "Bearer " + token);
    const auto transfer = Http::Send(std::move(request), Owner::Run());
    m_driver.RunUntil([transfer] { return transfer->IsDone(); }, "the server's answer");
}
