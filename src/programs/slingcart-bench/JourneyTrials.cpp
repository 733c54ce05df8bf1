// What starting, loading and playing on cost in time and memory.
#include "backend/profile/CoreProgressBase.h"
#include "engine/inject/Container.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "programs/slingcart-bench/BenchGame.h"
#include "programs/slingcart-bench/Meters.h"
#include "programs/slingcart-bench/Trial.h"

namespace {

int CurrentLevel() {
    return Container::Global().Resolve<CoreProgressBase>()->CurrentSagaLevel();
}

} // namespace

Figures Trial::FirstFrame() {
    const double loaded = Meters::ProcessMilliseconds();
    BenchGame game;
    game.GetDriver().RunFrames(1);
    const double booted = Meters::ProcessMilliseconds();
    game.Draw();
    const double drawn = Meters::ProcessMilliseconds();
    return {{"first_frame_ms", drawn,
             fmt::format("program {:.0f} ms, server and boot {:.0f} ms, graphics {:.0f} ms", loaded, booted - loaded,
                         drawn - booted)}};
}

// Pictures are decoded when they are first drawn, so the level's first frame is part of its load.
Figures Trial::LevelLoad() {
    BenchGame game;
    const int number = game.ReachLargestLevel();
    game.Draw();
    const double load = Meters::ProcessCostOf([&] { game.LoadLevel(number); });
    const double firstFrame = game.StepWithoutRasterising();
    return {{"level_load_ms", load + firstFrame,
             fmt::format("level {}: loading {:.0f} ms, its first frame {:.0f} ms", number, load, firstFrame)}};
}

Figures Trial::PeakMemory() {
    constexpr int Levels = 10;
    constexpr int MostAttempts = 40;
    BenchGame::DrawNowAndThen();
    BenchGame game;
    game.Run({"to-map"});
    const double atMap = Meters::PeakMegabytes();
    for (int attempt = 0; CurrentLevel() <= Levels; ++attempt) {
        if (attempt == MostAttempts) throw DriveFailure("Level {0} is not won", CurrentLevel());
        game.OpenLevel(CurrentLevel());
        game.Run({"autoplay"});
        if (game.GetDriver().LastOutput() == "won") {
            game.Run({"to-map"});
        } else {
            game.LeaveLevel();
        }
    }
    return {{"peak_mb", Meters::PeakMegabytes(), fmt::format("{:.0f} MB as far as the first map", atMap)}};
}

// The saga played on by autoplay at 1920 x 1080 for half an hour of the game's time, with one picture a second. Each
// reading is taken on the map once it has let go of what the level drew, which a scene does at its first picture three
// seconds or more after it was loaded, so within four. The map is free a second after its load when the level was
// lost, and many seconds after it when the level was won and its rewards came first: the wait counts from the load.
Figures Trial::LongPlayMemory() {
    constexpr double Minutes = 30, GrowthFrom = 10;
    constexpr double SecondsToSettle = 5;
    BenchGame::DrawNowAndThen();
    BenchGame game(BenchGame::LargeSize);
    double sceneLoaded = 0;
    Scenes::Loaded().Add(Owner::Run(), [&sceneLoaded](Scene&) { sceneLoaded = Time::UnscaledNow(); });
    game.Run({"to-map"});
    const auto minutes = [] { return Time::RealNow() / 60; };
    const auto hasSettled = [&] { return Time::UnscaledNow() >= sceneLoaded + SecondsToSettle; };
    const auto settledMegabytes = [&] {
        game.GetDriver().RunUntil(hasSettled, "the map to settle");
        return Meters::ResidentMegabytes();
    };
    double early = 0;
    int earlyLevel = 0;
    // What the maps after the tenth minute held, which depends on what each of them showed. Only those that had
    // settled by the time they were free count: waiting on the others would change the road that autoplay takes.
    double lowest = 0, highest = 0;
    const auto note = [&](double resident) {
        lowest = early == 0 ? resident : std::min(lowest, resident);
        highest = std::max(highest, resident);
    };
    int levels = 0;
    while (minutes() < Minutes) {
        game.OpenLevel(CurrentLevel());
        game.Run({"autoplay"});
        ++levels;
        if (game.GetDriver().LastOutput() == "won") {
            game.Run({"to-map"});
        } else {
            game.LeaveLevel();
        }
        if (minutes() < GrowthFrom || (early != 0 && !hasSettled())) continue;
        note(settledMegabytes());
        if (early == 0) {
            early = lowest;
            earlyLevel = CurrentLevel();
            Meters::ForgetHighestResident();
        }
    }
    const double late = settledMegabytes();
    note(late);
    return {{"rss_30min_1080_mb", late,
             fmt::format("{} levels played in {:.0f} minutes, up to level {}; {:.0f} to {:.0f} MB on the maps after "
                         "minute {:.0f}, at most {:.0f} MB at any moment since",
                         levels, minutes(), CurrentLevel(), lowest, highest, GrowthFrom,
                         Meters::HighestResidentMegabytes())},
            {"rss_growth_1080_mb", late - early,
             fmt::format("{:.1f} MB after {:.0f} minutes, on the map at level {}, {:.1f} MB after 30", early,
                         GrowthFrom, earlyLevel, late)}};
}

Figures Trial::MemoryGrowth() {
    BenchGame game;
    const int number = game.ReachLargestLevel();
    const auto residentAfter = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            game.OpenLevel(number);
            game.Draw();
            game.LeaveLevel();
            game.Draw();
        }
        return Meters::ResidentMegabytes();
    };
    const double early = residentAfter(10);
    const double late = residentAfter(50);
    return {{"growth_mb", late - early, fmt::format("{:.1f} MB after round 10, {:.1f} MB after 60", early, late)}};
}

Figures Trial::DriverPace() {
    BenchGame game;
    game.OpenLevel(game.ReachLargestLevel());
    const int firstFrame = Time::FrameCount();
    const double cost = Meters::ProcessCostOf([&] { game.Run({"autoplay"}); }) / 1000;
    const double played = (Time::FrameCount() - firstFrame) * Engine::DefaultFrameSeconds;
    return {{"driver_vs_real_time", played / cost, fmt::format("{:.0f} s of autoplay in {:.2f} s", played, cost)}};
}
