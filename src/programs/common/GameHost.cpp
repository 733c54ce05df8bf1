/*
 * Prepares what surrounds the game's runs, much of it process-wide: the persistent folder, the
 * server's address and the folder of development levels. The constructor sets these and the
 * destructor empties them again. For each run BeginRun makes an engine and applies the seed, the
 * screen size and the device's state, and Boot then loads the first scene. A local server, once
 * started, is kept until the host ends, however often the game goes offline and back.
 */
#include "programs/common/GameHost.h"

#include "app/splash/SplashScreen.h"
#include "config/build/ServerAddress.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/Folders.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "server/LocalServer.h"
#include "server/store/Database.h"
#include "tools/dev/LevelContentManagerEditor.h"

GameHost::GameHost(LaunchOptions options, Server::ServerOptions builtInServer)
    : m_options(std::move(options)), m_builtInServer(std::move(builtInServer)) {
    UseDevice("game");
    if (!m_options.offline) Connect();
    LevelContentManagerEditor::SetDevelopmentLevelFolder(m_options.levelFolder);
}

GameHost::~GameHost() {
    ServerAddress::Set("");
    Folders::SetPersistent("");
    LevelContentManagerEditor::SetDevelopmentLevelFolder("");
}

std::unique_ptr<Engine> GameHost::BeginRun(const EngineOptions& engineOptions, std::uint64_t seed) const {
    auto engine = std::make_unique<Engine>(engineOptions);
    Random::Seed(seed);
    Screen::SetSize(m_options.screenSize);
    if (m_options.offline) DesktopDevice::Current().SetReachability(NetworkReachability::NotReachable);
    // Until SetSignInNetwork is called the device keeps its own profile. After that only these two
    // fields are replaced and the rest is written back as read.
    if (m_signInNetwork) {
        DeviceProfile profile = DesktopDevice::Current().Profile();
        profile.signInNetwork = *m_signInNetwork;
        profile.hasAccount = m_hasAccount;
        DesktopDevice::Current().SetProfile(profile);
    }
    return engine;
}

void GameHost::Boot() {
    constexpr int BootSceneIndex = 0;
    SplashScreen::ChooseTextureSize();
    if (!AssetLibrary::Names(".scene.json").empty()) Scenes::Load(BootSceneIndex);
}

void GameHost::UseDevice(const std::string& name) const {
    Folders::SetPersistent(Files::Join(m_options.dataFolder, name));
}

void GameHost::SetOffline(bool offline) {
    m_options.offline = offline;
    // The address is set before the device reports a network. Going offline leaves the server
    // running, so Connect finds it here and starts no second one.
    if (!offline) Connect();
    DesktopDevice::Current().SetReachability(offline ? NetworkReachability::NotReachable
                                                     : NetworkReachability::LocalNetwork);
}

void GameHost::Connect() {
    if (m_options.serverUrl.empty() && !m_server) {
        Server::ServerOptions options = m_builtInServer;
        options.dataFolder = Files::Join(m_options.dataFolder, "server");
        options.servedFolder = ServedFolder();
        // The default address is used, whatever the caller's options hold.
        options.address = Server::ServerOptions().address;
        try {
            m_server = std::make_unique<Server::LocalServer>(options);
        } catch (const Server::DamagedDatabase&) {
            // Another port would cure neither a damaged database nor a folder in use, so neither
            // gets the second attempt below.
            throw;
        } catch (const Server::FolderInUse&) {
            throw;
        } catch (const std::runtime_error& error) {
            // Port 0 already asks the system for any free port, so trying it again would change
            // nothing.
            if (options.port == 0) throw;
            Log::Warning("{0}: the local server listens on a free port instead", std::string(error.what()));
            options.port = 0;
            m_server = std::make_unique<Server::LocalServer>(options);
        }
    }
    ServerAddress::Set(m_server ? m_server->Url() : m_options.serverUrl);
}

std::string ServedFolder() {
    // On Linux this link leads to the running program, whatever the working directory:
    // /opt/game/bin/app gives /opt/game/served.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "served";
}
