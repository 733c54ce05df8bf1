/*
 * Runs the chosen trials one after another and prints their figures beside their limits. Without
 * --result the program is the parent: for each name it forks, and the child executes this same
 * binary again with --result and a path in a temporary folder. That second process takes the
 * RunHere branch of main, runs the one trial and writes its figures as JSON, which the parent
 * reads back and collects. So no trial starts with memory or state that an earlier one left in its
 * process.
 */
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <optional>
#include <set>

#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "programs/slingcart-bench/Trial.h"

namespace {

// The order here is the order of running when no names are given. The names double as the accepted
// arguments, so a new entry needs no change in main; one that opens a window must also go into
// WindowTrials, or on its own it gets no display.
const std::vector<std::pair<std::string, Figures (*)()>> Trials{{"physics", Trial::Physics},
                                                                {"collapse", Trial::Collapse},
                                                                {"drawing", Trial::Drawing},
                                                                {"explosion", Trial::Explosion},
                                                                {"start", Trial::FirstFrame},
                                                                {"load", Trial::LevelLoad},
                                                                {"peak", Trial::PeakMemory},
                                                                {"growth", Trial::MemoryGrowth},
                                                                {"memory-1080", Trial::LongPlayMemory},
                                                                {"driver", Trial::DriverPace},
                                                                {"drawing-1080", Trial::LargeDrawing},
                                                                {"window-720", Trial::SmallWindow},
                                                                {"window-1080", Trial::LargeWindow},
                                                                {"idle-map", Trial::IdleMap},
                                                                {"idle-popup", Trial::IdlePopup},
                                                                {"idle-chapter-2", Trial::IdleCove},
                                                                {"idle-pause", Trial::IdlePause},
                                                                {"idle-aim", Trial::IdleAim},
                                                                {"idle-aim-24", Trial::IdleAimLargest},
                                                                {"ready", Trial::MapReady}};

// These open a window, on a display of the bench's own.
const std::set<std::string> WindowTrials{"window-720", "window-1080", "idle-map",    "idle-popup", "idle-chapter-2",
                                         "idle-pause", "idle-aim",    "idle-aim-24", "ready"};

// Highest values that still pass, by a figure's key. PrintTable looks here before Floors, which
// holds the lowest ones; a figure in neither gets no bound and no verdict.
const std::map<std::string, double> Limits{{"step_vs_box2d", 1.5},
                                           {"frame_vs_box2d", 3},
                                           {"growth_1000_vs_100", 1.8},
                                           {"draw_vs_four_layers", 2},
                                           {"draw_calls", 40},
                                           {"worst_frame_vs_median", 4},
                                           {"first_frame_ms", 400},
                                           {"level_load_ms", 250},
                                           {"peak_mb", 350},
                                           {"growth_mb", 2},
                                           {"rss_30min_1080_mb", 250},
                                           {"rss_growth_1080_mb", 5},
                                           {"raster_vs_four_layers_1080", 1},
                                           {"map_ready_ms", 1500},
                                           {"idle_map_core_share", 0.1},
                                           {"idle_popup_core_share", 0.1},
                                           {"idle_chapter_2_core_share", 0.1},
                                           {"idle_pause_core_share", 0.1}};
const std::map<std::string, double> Floors{
    {"window_fps_720", 60}, {"window_low_fps_720", 50}, {"window_fps_1080", 60}, {"window_low_fps_1080", 50}};

// A display for the windows' trials, of room enough for a window of 1920 x 1080 with a margin.
class VirtualDisplay {
public:
    // Returns once Xvfb has written its display number to the -displayfd descriptor, which it does
    // when it is ready for clients. For 99 and a line break DISPLAY becomes ":99", and the trials'
    // processes inherit it.
    VirtualDisplay() {
        int channel[2];
        if (pipe(channel) != 0) throw std::runtime_error("No pipe for Xvfb");
        m_server = fork();
        if (m_server == 0) {
            close(channel[0]);
            const std::string fd = std::to_string(channel[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "2560x1440x24", "-nolisten", "tcp",
                   nullptr);
            _exit(1);
        }
        // The parent must drop its own write end. Otherwise the read below would never see the end
        // of the pipe if Xvfb dies early, and would block for good.
        close(channel[1]);
        std::string number;
        char letter = 0;
        while (read(channel[0], &letter, 1) == 1 && letter != '\n')
            number += letter;
        close(channel[0]);
        // A failed fork or exec ends up here too: with no writer left, the first read returns 0.
        if (number.empty()) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~VirtualDisplay() {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    pid_t m_server = -1;
};

// `name` must be one of Trials, since the lookup is used without a test for a miss; the IsMember
// check in main sees to that.
void RunHere(const std::string& name, const std::string& resultPath) {
    Json result = Json::Array();
    for (const Figure& figure : std::ranges::find(Trials, name, &decltype(Trials)::value_type::first)->second()) {
        result.Add(Json::Array({figure.key, figure.value, figure.reference}));
    }
    Files::Write(resultPath, result.Dump());
}

Figures RunInFreshProcess(const std::string& name) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("figures.json");
    const pid_t child = fork();
    if (child == 0) {
        // The driver prints how each level ended.
        std::freopen("/dev/null", "w", stdout);
        // On success this does not return: the child starts over in main. Its stdout is discarded
        // by now but stderr is kept, so the message of a failed trial still gets through.
        execl("/proc/self/exe", "slingcart-bench", name.c_str(), "--result", path.c_str(), nullptr);
        _exit(1);
    }
    // Starts as a failure, so a fork that gave no child is reported below. waitpid leaves 0 only
    // for an exit with code 0, so a trial that crashes counts as failed too.
    int status = 1;
    if (child > 0) waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error("The trial \"" + name + "\" failed");

    return ReadFigures(path);
}

void PrintTable(const Figures& figures) {
    constexpr auto Row = "| {:<26} | {:>8} | {:>7} | {:<6} | {} |\n";
    fmt::print(Row, "figure", "measured", "limit", "", "reference");
    fmt::print("|---|--:|--:|---|---|\n");
    for (const auto& [key, value, reference] : figures) {
        const auto limit = Limits.find(key);
        const auto floor = Floors.find(key);
        std::string bound, verdict;
        if (limit != Limits.end()) {
            bound = fmt::format("{}", limit->second);
            // Strict, and on the unrounded value: with a limit of 1.5 exactly 1.5 passes, while
            // 1.504 is missed though the table shows 1.50.
            if (value > limit->second) verdict = "missed";
        } else if (floor != Floors.end()) {
            bound = fmt::format("{} up", floor->second);
            if (value < floor->second) verdict = "missed";
        }
        // Two decimals below 10 and none from there on: 3.14159 prints as 3.14, and 12.6 as 13.
        fmt::print(Row, key, fmt::format("{:.{}f}", value, value < 10 ? 2 : 0), bound, verdict, reference);
    }
}

void PrintJson(const Figures& figures) {
    Json all = Json::Object(), references = Json::Object();
    for (const auto& [key, value, reference] : figures) {
        all.Set(key, value);
        references.Set(key, reference);
    }
    // The references go under one key of their own, so each figure stays a plain number at the top
    // level.
    all.Set("references", references);
    fmt::print("{}\n", all.Dump(2));
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures the speed and the memory of the real game. Build it with the release preset.");
    std::vector<std::string> names;
    for (const auto& [name, trial] : Trials) {
        names.push_back(name);
    }
    bool asJson = false;
    std::string resultPath;
    // `names` holds all trials at this point, which makes it both the list of accepted words and
    // the default; names on the command line replace it.
    app.add_option("trials", names, "Only these")->check(CLI::IsMember(names));
    app.add_flag("--json", asJson, "Print one object instead of a table");
    app.add_option("--result", resultPath, "Run one trial in this process, as for a profiler, and write to this file");
    CLI11_PARSE(app, argc, argv);

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    try {
        if (!resultPath.empty()) {
            // Only the first name counts in this mode; without any it is the first entry of
            // Trials.
            RunHere(names.front(), resultPath);
            return 0;
        }
        // Lives inside the try block, so Xvfb is stopped on the way out, also when a trial throws.
        std::optional<VirtualDisplay> display;
        if (std::ranges::any_of(names, [](const std::string& name) { return WindowTrials.contains(name); }))
            display.emplace();
        Figures figures;
        for (const std::string& name : names) {
            std::ranges::move(RunInFreshProcess(name), std::back_inserter(figures));
        }
        // A missed limit shows in the table but leaves the exit code at 0; code 1 comes from an
        // exception.
        asJson ? PrintJson(figures) : PrintTable(figures);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
