/*
 * Steps the game frame by frame on a clock that moves only with the frames. Before each frame the
 * driver waits in real time for workers and server, then copies the game's time to m_calendar,
 * which the server reads as its clock. Errors arrive through the log listener, are collected under
 * a mutex and are thrown as DriveFailure after the frame. A restart replaces the engine, while the
 * host, the calendar and the error lists carry on.
 */
#include "programs/slingcart-drive/Driver.h"

#include <cmath>

#include "config/parameters/MetaGameParameters.h"
#include "core/util/logging/Debug.h"
#include "engine/async/WorkerPool.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/device/DesktopDevice.h"
#include "engine/net/Network.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "server/LocalServer.h"

namespace {

constexpr std::size_t ComplaintsKept = 8;
constexpr std::chrono::seconds LongestRealWait{60};
constexpr std::array WelcomeSwitches{"directToLevel", "welcomeStarChestEnabled"};
// A first launch that is cut short asks no age either.
constexpr const char* AgeCheckSwitch = "ageCheck";

// Rounds to the nearest frame, so a quotient just below a whole number loses none: at 60 frames a
// second 0.5 s gives 30.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Engine::DefaultFrameSeconds));
}

} // namespace

// The clock given to the host reads m_calendar, which is declared before m_host and so is already
// set. An error during this first boot is thrown after the first frame, as nothing here checks for
// one.
Driver::Driver(const LaunchOptions& options, std::uint64_t seed, bool verbose, int serverPort)
    : m_seed(seed),
      m_verbose(verbose),
      m_calendar(EngineOptions().startUtcMilliseconds),
      m_host(options, {.port = serverPort, .clock = [this] { return m_calendar.load(); }, .seed = seed}),
      m_logListener(std::bind_front(&Driver::NoteMessage, this)) {
    Log::SetConsoleLevel(verbose ? LogLevel::Info : LogLevel::Warning);
    // On a server of its own no other player can share its devices' ids or receipts, so those follow the seed too.
    if (options.serverUrl.empty()) Crypto::SeedIdBytes(seed);
    BeginRun();
}

Driver::~Driver() = default;

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
    }
}

void Driver::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::TryRunUntil(const std::function<bool()>& isDone, double seconds) {
    // The condition is tested before the first frame and again after the last: 3 frames allow 4
    // tests, and 0 seconds allow one test without a frame.
    for (int framesLeft = FramesIn(seconds); !isDone(); --framesLeft) {
        if (framesLeft == 0) return false;
        RunFrame();
    }
    return true;
}

void Driver::RunUntil(const std::function<bool()>& isDone, const std::string& what) {
    if (!TryRunUntil(isDone, PatienceSeconds)) throw DriveFailure("Waited {0} s for {1}", PatienceSeconds, what);
}

// The old engine must be gone before `whileStopped` runs, so that it can change the device's data
// between two runs. The seed goes up by one, so runs differ from each other but repeat from script
// to script: 7, then 8, then 9.
void Driver::Restart(Ending ending, const std::function<void()>& whileStopped) {
    AwaitOutsideWork();
    if (ending == Ending::Kill) m_engine->Kill();
    m_engine.reset();
    if (whileStopped) whileStopped();
    ++m_seed;
    BeginRun();
    ThrowIfErrors();
}

void Driver::RestartAsNewPlayer() {
    Restart(Ending::Quit, [this] {
        m_host.UseDevice("new-player");
        // Clearing the second flag makes ServeIntroConfig send the switches once more, this time
        // as "true".
        m_skipsWelcome = m_servesIntroConfig = false;
    });
}

void Driver::Finish() {
    m_engine.reset();
    ThrowIfErrors();
}

std::string Driver::ServerControl(const std::vector<std::string>& words) {
    if (!m_host.GetServer()) throw DriveFailure("Only the built-in server can be controlled");
    if (m_engine) AwaitOutsideWork();
    // Sent before the script's own command, so that a script which sets one of these switches is
    // not overruled at the next frame.
    ServeIntroConfig();
    return m_host.GetServer()->Control(words);
}

void Driver::SaveScreenshot(const std::string& path) {
    if (m_engine) Files::Write(path, Graphics::CaptureScreen().EncodePng());
}

void Driver::Print(const std::string& text) {
    m_lastOutput = Strings::TrimEnd(text);
    if (!m_lastOutput.empty()) fmt::print("{}\n", m_lastOutput);
    std::fflush(stdout);
}

void Driver::AllowError(std::string text) {
    const std::scoped_lock lock(m_errorsMutex);
    m_allowedErrors.push_back(std::move(text));
}

void Driver::BeginRun() {
    m_engine = m_host.BeginRun({.startUtcMilliseconds = m_calendar}, m_seed);
    DeviceProfile profile = DesktopDevice::Current().Profile();
    profile.language = m_language;
    DesktopDevice::Current().SetProfile(std::move(profile));
    Debug::ErrorLogged().Add(Owner::Run(), [this](std::string_view text) {
        if (m_verbose) Log::Info(text);
        m_complaints.emplace_back(text);
        if (m_complaints.size() > ComplaintsKept) m_complaints.erase(m_complaints.begin());
    });
    // The built-in parameters are changed before Boot, so the game starts with them;
    // ServeIntroConfig gives the server the same values.
    if (m_skipsWelcome) {
        const Ref<MetaGameParameters> builtIn = AssetLibrary::Find<MetaGameParameters>("MetaGameParameters");
        Json section = builtIn->ConfigData();
        for (const char* key : WelcomeSwitches)
            section["introConfig"].Set(key, false);
        section.Set(AgeCheckSwitch, false);
        builtIn->SetConfigData(section);
    }
    GameHost::Boot();
}

// Once, as soon as there is a server.
void Driver::ServeIntroConfig() {
    // The flag is set only when there is a server, because the first test ends the condition
    // early. Until then each frame tries again.
    if (!m_host.GetServer() || std::exchange(m_servesIntroConfig, true)) return;
    for (const std::string key : WelcomeSwitches) {
        m_host.GetServer()->Control(
            {"config", "GameParameterData.introConfig." + key, m_skipsWelcome ? "false" : "true"});
    }
    m_host.GetServer()->Control(
        {"config", std::string("GameParameterData.") + AgeCheckSwitch, m_skipsWelcome ? "false" : "true"});
}

void Driver::RunFrame() {
    ServeIntroConfig();
    AwaitOutsideWork();
    m_engine->RunFrame();
    ThrowIfErrors();
}

// The clock moves on here and not before, so the server sees one time however soon its thread gets to a request.
void Driver::AwaitOutsideWork() {
    WorkerPool::WaitUntilIdle();
    const auto giveUpAt = std::chrono::steady_clock::now() + LongestRealWait;
    Server::LocalServer* const server = m_host.GetServer();
    // Answers the server holds back are not waited for, as the clock stands still in this loop and
    // could not bring them due. With 3 requests busy and 2 held back it waits; with 2 and 2 it
    // goes on.
    const auto heldBack = [server] { return server ? server->ReleaseDueAnswers() : 0; };
    // What the server pushes over a socket, as a control makes it do, comes at no set time: it is waited for too.
    while (Network::BusyCount() > heldBack() || (server && server->HasUnsentSocketMessages())) {
        if (std::chrono::steady_clock::now() > giveUpAt) throw DriveFailure("The server does not answer");
        Network::Wait(1);
    }
    m_calendar = Time::UtcMilliseconds();
}

void Driver::NoteMessage(const LogMessage& message) {
    if (message.level != LogLevel::Error) return;
    const std::scoped_lock lock(m_errorsMutex);
    const auto isHeld = [&](const std::string& allowed) { return Strings::Contains(message.text, allowed); };
    // Allowed texts are matched when the message arrives, so AllowError does not take back an
    // error already noted.
    if (std::ranges::none_of(m_allowedErrors, isHeld)) m_errors.push_back(message.text);
}

void Driver::ThrowIfErrors() {
    const std::scoped_lock lock(m_errorsMutex);
    // Empties the list but reports only the first error, so the same errors are not thrown again
    // by a later call.
    if (!m_errors.empty()) throw DriveFailure("Engine error: {0}", std::exchange(m_errors, {}).front());
}
