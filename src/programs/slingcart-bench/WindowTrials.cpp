// What a player waits for: the game in a real window, drawn by the software rasteriser, on the wall's clock.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <numbers>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "programs/slingcart-bench/BenchGame.h"
#include "programs/slingcart-bench/Meters.h"
#include "programs/slingcart-bench/Towers.h"
#include "programs/slingcart-bench/Trial.h"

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
Window OpenWindow(Vector2Int size) {
    if (!std::getenv("DISPLAY")) throw DriveFailure("A window's trial needs a display, as that of Xvfb");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    return Window("Slingcart", size);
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

} // namespace

Figures Trial::SmallWindow() {
    return MeasureWindow(BenchGame::UsualSize, "720");
}

Figures Trial::LargeWindow() {
    return MeasureWindow(BenchGame::LargeSize, "1080");
}
