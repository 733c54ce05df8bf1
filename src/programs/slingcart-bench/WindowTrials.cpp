// What a player waits for: the game in a real window, drawn by the software rasteriser, on the wall's clock.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <thread>

#include "config/cheats/CheatConditional.h"
#include "engine/base/Files.h"
#include "engine/device/DesktopDevice.h"
#include "engine/input/Input.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/pointer/Pointer.h"
#include "meta/events/transition/CloudTransitionPopup.h"
#include "programs/common/GameHost.h"
#include "programs/common/PacedLoop.h"
#include "programs/slingcart-bench/BenchGame.h"
#include "programs/slingcart-bench/Meters.h"
#include "programs/slingcart-bench/Towers.h"
#include "programs/slingcart-bench/Trial.h"
#include "programs/slingcart-drive/Command.h"
#include "programs/slingcart-drive/Finger.h"
#include "ui/popups/PopupHost.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double SecondsMeasured = 5;
// What a scene does first, as it decodes its pictures, is played before the measuring begins.
constexpr double SecondsToSettle = 1;
// Of the pointer's circle over the map, as a share of the screen's height, and how long a turn of it takes.
constexpr float PointerCircle = 0.3f;
constexpr double PointerTurnSeconds = 2;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A window needs a display, which the bench starts for the trials that want one.
Window OpenWindow(Vector2Int size, Window::Opening opening = Window::Opening::Now) {
    if (!std::getenv("DISPLAY")) throw DriveFailure("A window's trial needs a display, as that of Xvfb");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    return Window("Slingcart", size, false, opening);
}

struct Pace {
    double median, low, worstMs;
};

// Runs the game as the window's own program does, with `beforeFrame` given the seconds since the start, and times
// each frame from one swap of the buffers to the next.
Pace PlayInRealTime(Window& window, Engine& engine, double seconds,
                    const std::function<void(double)>& beforeFrame = {}) {
    FramePacer pacer;
    const Clock::time_point began = Clock::now();
    Clock::time_point lastFrame = began, lastSwap = began;
    std::vector<double> gaps;
    while (SecondsSince(began) < seconds) {
        window.PollEvents();
        const double now = SecondsSince(began);
        pacer.Stir(now);
        if (beforeFrame) beforeFrame(now);
        const Clock::time_point start = Clock::now();
        engine.RunFrame(std::chrono::duration<double>(start - std::exchange(lastFrame, start)).count(), true);
        const Clock::time_point swapped = Clock::now();
        if (lastSwap != began) gaps.push_back(std::chrono::duration<double, std::milli>(swapped - lastSwap).count());
        lastSwap = swapped;
        std::this_thread::sleep_until(start + std::chrono::duration<double>(pacer.ShortestFrame(SecondsSince(began))));
    }
    std::ranges::sort(gaps);
    const double slowest = gaps.at(gaps.size() * 99 / 100);
    return {1000 / Meters::Median(gaps), 1000 / slowest, gaps.back()};
}

std::string LoadNow() {
    double loads[1] = {0};
    getloadavg(loads, 1);
    return fmt::format("a load of {:.0f}", loads[0]);
}

Figures MeasureWindow(Vector2Int size, const std::string& suffix) {
    Window window = OpenWindow(size);
    BenchGame game(size);
    Engine& engine = game.GetDriver().GetEngine();
    game.Run({"to-map"});
    const Vector2 middle = Vector2(size) / 2.0f;
    const float radius = PointerCircle * static_cast<float>(size.y);
    const auto movePointer = [&](double now) {
        const double angle = now / PointerTurnSeconds * 2 * std::numbers::pi;
        Input::Post(InputEvent::PointerMove(middle + radius * Vector2(std::cos(angle), std::sin(angle))));
    };
    PlayInRealTime(window, engine, SecondsToSettle, movePointer);
    const Pace map = PlayInRealTime(window, engine, SecondsMeasured, movePointer);
    const std::string mapLoad = LoadNow();
    game.OpenLevelSource(TowersLevel(300, "steel"));
    Topple(game);
    const Pace collapse = PlayInRealTime(window, engine, SecondsMeasured);
    const std::string collapseLoad = LoadNow();
    const auto reference = [&](const Pace& pace, const std::string& load) {
        return fmt::format("median {:.0f}, 1%-low {:.0f}, worst {:.0f} ms, {}", pace.median, pace.low, pace.worstMs,
                           load);
    };
    return {{"window_fps_" + suffix, std::min(map.median, collapse.median),
             fmt::format("collapse: {}; map: {}", reference(collapse, collapseLoad), reference(map, mapLoad))},
            {"window_low_fps_" + suffix, std::min(map.low, collapse.low), "the lower of the collapse and the map"}};
}

int g_pictures = 0;
const FrameHook s_countPictures(FramePhase::Draw, [] { ++g_pictures; });

// A screen left alone, run as the window's own program runs it: the share of one core that the whole process takes,
// the rasteriser's threads and the local server included, once the screen has stood untouched for a while, and for
// reference over that while. `arrange` leads from the map to the screen.
Figures MeasureIdleScreen(const std::string& key, const std::string& screen,
                          const std::vector<std::vector<std::string>>& arrange) {
    constexpr double UntouchedSeconds = 12;
    constexpr double IdleSeconds = 20;
    const Vector2Int size = BenchGame::UsualSize;
    Window window = OpenWindow(size);
    BenchGame game(size);
    game.Run({"to-map"});
    for (const std::vector<std::string>& words : arrange)
        game.Run(words);
    PacedLoop loop(window, game.GetDriver().GetEngine());
    loop.Stir();
    int frames = 0;
    double mainThread = 0;
    const auto shareUntil = [&](double seconds) {
        const double processor = Meters::ProcessMilliseconds(), wall = loop.Seconds();
        frames = g_pictures = 0;
        mainThread = 0;
        while (loop.Seconds() < seconds) {
            mainThread += Meters::ThreadCostOf([&] { loop.RunOnce(); });
            ++frames;
        }
        return (Meters::ProcessMilliseconds() - processor) / 1000 / (loop.Seconds() - wall);
    };
    const double untouched = shareUntil(UntouchedSeconds);
    const double idle = shareUntil(UntouchedSeconds + IdleSeconds);
    return {{key, idle,
             fmt::format("{:.0f} s of {} at {} x {}, after it had stood untouched for {:.0f} s, when it took {:.2f} "
                         "of a core; {} frames, {} of them drawn, the main thread {:.0f} ms; {}",
                         IdleSeconds, screen, size.x, size.y, UntouchedSeconds, untouched, frames, g_pictures,
                         mainThread, LoadNow())}};
}

// From the process's start by the wall's clock, which counts in hundredths of a second.
double MillisecondsSinceStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // The start time is the twenty-second field, and the name, the second, is passed over.
    for (int index = 3; index <= 22; ++index)
        fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6 - started;
}

constexpr const char* ReturningPlayerFolder = "SLINGCART_BENCH_RETURNING_PLAYER";

void RunInChild(const std::function<void()>& work, const char* failure) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = 1;
    if (child > 0) waitpid(child, &status, 0);
    if (status != 0) throw DriveFailure(failure);
}

Figures MeasureMapReady(const std::string& folder) {
    constexpr int FramesBetweenClicks = 6;
    // The game that a player starts has none of the testers' tools.
    CheatConditional::LeaveCheatsOut();
    // As the window's own program starts.
    Window window = OpenWindow(BenchGame::LargeSize, Window::Opening::Aside);
    const GameHost host({.dataFolder = folder, .screenSize = BenchGame::LargeSize});
    const std::unique_ptr<Engine> engine = host.BeginRun({.virtualClock = false}, 1);
    DesktopDevice::Current().AttachToHost();
    GameHost::Boot();
    double windowOpen = 0;
    FramePacer pacer;
    const Clock::time_point began = Clock::now();
    double sceneLoaded = 0;
    Scenes::Loaded().Add(Owner::Run(), [&](Scene&) {
        pacer.Stir(SecondsSince(began));
        sceneLoaded = MillisecondsSinceStart();
    });
    Clock::time_point lastFrame = began;
    double clicked = 0, firstFrame = 0, cloudsShown = 0, cloudsGone = 0;
    int cloudsFrame = 0;
    std::optional<Vector2> pressed;
    int frame = 0;
    for (; !Finger::IsShown("PreLevelPopup"); ++frame) {
        if (SecondsSince(began) > Driver::PatienceSeconds) throw DriveFailure("The map's play button does not answer");
        if (!window.PollEvents().empty()) pacer.Stir(SecondsSince(began));
        if (pressed) {
            Input::Post(InputEvent::PointerUp(*std::exchange(pressed, std::nullopt)));
        } else if (const Ref<SceneObject> button = Finger::FindTappable("PlayButton")) {
            if (frame % FramesBetweenClicks == 0 || clicked == 0) {
                pressed = Pointer::FindTapPoint(*button);
                Input::Post(InputEvent::PointerDown(*pressed));
                pacer.Stir(SecondsSince(began));
                clicked = MillisecondsSinceStart();
            }
        }
        const Clock::time_point start = Clock::now();
        const bool drawn = window.DrawsNextFrame();
        if (drawn && windowOpen == 0) windowOpen = MillisecondsSinceStart();
        engine->RunFrame(std::chrono::duration<double>(start - std::exchange(lastFrame, start)).count(), drawn);
        if (drawn && firstFrame == 0) firstFrame = MillisecondsSinceStart();
        // The splash's gates are passed once the clouds come, and the map is its own once they have gone.
        if (PopupHost::IsOpen<CloudTransitionPopup>()) {
            if (cloudsShown == 0) {
                cloudsShown = MillisecondsSinceStart();
                cloudsFrame = frame;
            }
        } else if (cloudsShown > 0 && cloudsGone == 0) {
            cloudsGone = MillisecondsSinceStart();
        }
        std::this_thread::sleep_until(start + std::chrono::duration<double>(pacer.ShortestFrame(SecondsSince(began))));
    }
    return {
        {"map_ready_ms", clicked,
         fmt::format("window {:.0f} ms, first frame {:.0f} ms, the clouds from {:.0f} ms (frame {}), the map's scene "
                     "{:.0f} ms, the clouds gone {:.0f} ms, {} frames, {}",
                     windowOpen, firstFrame, cloudsShown, cloudsFrame, sceneLoaded, cloudsGone, frame, LoadNow())}};
}

} // namespace

Figures Trial::SmallWindow() {
    return MeasureWindow(BenchGame::UsualSize, "720");
}

Figures Trial::LargeWindow() {
    return MeasureWindow(BenchGame::LargeSize, "1080");
}

Figures Trial::IdleMap() {
    return MeasureIdleScreen("idle_map_core_share", "the map", {});
}

// The back key on the map asks whether the player is leaving.
Figures Trial::IdlePopup() {
    return MeasureIdleScreen("idle_popup_core_share", "the map under its \"Leaving?\" popup",
                             {{"back"}, {"wait", "ExitGamePopup"}});
}

// The second chapter begins at level 16, where boats rock on its sea.
Figures Trial::IdleCove() {
    return MeasureIdleScreen("idle_chapter_2_core_share", "the second chapter's map", {{"map-at", "16"}});
}

// A level as far as its first turn, where it waits for the shot while its birds and scenery move; the largest level of
// the saga has the sea's bands and boats in motion over most of the screen. Under the pause menu, which the back key
// opens, nothing moves but the menu's hint.
std::vector<std::vector<std::string>> AtFirstTurn(int level) {
    return {{"level", std::to_string(level)}, {"wait-turn"}};
}
const std::vector<std::vector<std::string>> LargestLevel = AtFirstTurn(24);

Figures Trial::IdleAim() {
    return MeasureIdleScreen("idle_aim_core_share", "level 8 waiting for a shot", AtFirstTurn(8));
}

Figures Trial::IdleAimLargest() {
    return MeasureIdleScreen("idle_aim_24_core_share", "level 24 waiting for a shot", LargestLevel);
}

Figures Trial::IdlePause() {
    std::vector<std::vector<std::string>> arrange = LargestLevel;
    arrange.push_back({"back"});
    arrange.push_back({"wait-until", "GameManager.gameState", "Paused"});
    return MeasureIdleScreen("idle_pause_core_share", "level 24 under its pause menu", arrange);
}

// The player clicks the map's play button as soon as it takes a click, and again until its popup opens. The game
// runs as the window's own program runs it, on the wall's clock, for a player who has been to the map before: a run of
// the driver leaves such a player's data in a folder, the game starts on it once in the window, as such a player has
// seen it, and a process of its own then starts on it again, so that the time counts from the start of a process that
// has done nothing else.
Figures Trial::MapReady() {
    if (const char* folder = std::getenv(ReturningPlayerFolder)) return MeasureMapReady(folder);
    const TemporaryFolder data;
    // The driver plays the first launch in a process of its own too, which leaves nothing behind in this one.
    RunInChild(
        [&data] {
            Driver driver({.dataFolder = data.Path(), .screenSize = BenchGame::LargeSize}, 1);
            // It answers the terms, the privacy question and the age check, plays the comic and wins two levels.
            const std::vector<std::vector<std::string>> firstLaunch{{"new-player"},
                                                                    {"to", "IntroComicPopup"},
                                                                    {"wait-until", "IntroComicPopup.isDone", "true"},
                                                                    {"tap", "960", "540"},
                                                                    {"wait-turn"},
                                                                    {"autoplay"},
                                                                    {"wait", "LevelCompletePopup"},
                                                                    {"to-map"},
                                                                    {"win"},
                                                                    {"to-map"}};
            for (const std::vector<std::string>& words : firstLaunch)
                Command::Run(driver, {words.begin(), words.end()});
            driver.Finish();
        },
        "The returning player's first launch failed");
    // The driver keeps a new player's save as if on a device of its own; the game looks for it on its usual one.
    std::filesystem::remove_all(Files::Join(data.Path(), "game"));
    std::filesystem::rename(Files::Join(data.Path(), "new-player"), Files::Join(data.Path(), "game"));
    const TemporaryFolder results;
    const std::string resultPath = results.PathOf("figures.json");
    const auto start = [&] {
        RunInChild(
            [&] {
                setenv(ReturningPlayerFolder, data.Path().c_str(), 1);
                execl("/proc/self/exe", "slingcart-bench", "ready", "--result", resultPath.c_str(), nullptr);
                _exit(1);
            },
            "The returning player's start failed");
    };
    // A player who comes back has seen the game in a window before, which the driver does not draw.
    start();
    start();
    return ReadFigures(resultPath);
}
