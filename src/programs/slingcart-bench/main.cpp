#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "programs/slingcart-bench/Trial.h"

namespace {

const std::vector<std::pair<std::string, Figures (*)()>> Trials{
    {"physics", Trial::Physics},     {"collapse", Trial::Collapse},   {"drawing", Trial::Drawing},
    {"explosion", Trial::Explosion}, {"start", Trial::FirstFrame},    {"load", Trial::LevelLoad},
    {"peak", Trial::PeakMemory},     {"growth", Trial::MemoryGrowth}, {"driver", Trial::DriverPace}};

const std::map<std::string, double> Limits{{"step_vs_box2d", 1.5},
                                           {"frame_vs_box2d", 3},
                                           {"growth_1000_vs_100", 1.8},
                                           {"draw_vs_four_layers", 2},
                                           {"draw_calls", 40},
                                           {"worst_frame_vs_median", 4},
                                           {"first_frame_ms", 400},
                                           {"level_load_ms", 250},
                                           {"peak_mb", 350},
                                           {"growth_mb", 2}};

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
        execl("/proc/self/exe", "slingcart-bench", name.c_str(), "--result", path.c_str(), nullptr);
        _exit(1);
    }
    int status = 1;
    if (child > 0) waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error("The trial \"" + name + "\" failed");

    Figures figures;
    const Json result = Json::Parse(Files::Read(path));
    for (const Json& item : result.Items()) {
        figures.push_back({item.Items()[0].AsString(), item.Items()[1].AsDouble(), item.Items()[2].AsString()});
    }
    return figures;
}

void PrintTable(const Figures& figures) {
    constexpr auto Row = "| {:<21} | {:>8} | {:>7} | {:<6} | {} |\n";
    fmt::print(Row, "figure", "measured", "at most", "", "reference");
    fmt::print("|---|--:|--:|---|---|\n");
    for (const auto& [key, value, reference] : figures) {
        const auto limit = Limits.find(key);
        const bool isLimited = limit != Limits.end();
        fmt::print(Row, key, fmt::format("{:.{}f}", value, value < 10 ? 2 : 0),
                   isLimited ? fmt::format("{}", limit->second) : "",
                   isLimited && value > limit->second ? "missed" : "", reference);
    }
}

void PrintJson(const Figures& figures) {
    Json all = Json::Object(), references = Json::Object();
    for (const auto& [key, value, reference] : figures) {
        all.Set(key, value);
        references.Set(key, reference);
    }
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
    app.add_option("trials", names, "Only these")->check(CLI::IsMember(names));
    app.add_flag("--json", asJson, "Print one object instead of a table");
    app.add_option("--result", resultPath, "Run one trial in this process, as for a profiler, and write to this file");
    CLI11_PARSE(app, argc, argv);

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    try {
        if (!resultPath.empty()) {
            RunHere(names.front(), resultPath);
            return 0;
        }
        Figures figures;
        for (const std::string& name : names) {
            std::ranges::move(RunInFreshProcess(name), std::back_inserter(figures));
        }
        asJson ? PrintJson(figures) : PrintTable(figures);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
