#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "programs/common/GameHost.h"

// Ends the script.
class DriveFailure : public std::runtime_error {
public:
    template <class... Args>
    explicit DriveFailure(std::string_view pattern, const Args&... args)
        : std::runtime_error(Format(pattern, args...)) {}
};

// Runs the real game on a virtual clock of 60 frames a second. The clock holds still while the server or a worker is
// busy, so their answers take no game time and a run repeats exactly. An engine error throws `DriveFailure`.
class Driver {
public:
    static constexpr double PatienceSeconds = 120;
    enum class Ending { Quit, Kill };

    // The built-in server, if it starts one, listens on `serverPort` (0: a free one), and draws its ids from the seed.
    Driver(const LaunchOptions& options, std::uint64_t seed, bool verbose = false, int serverPort = 0);
    ~Driver();

    void RunFrames(int count);
    void RunSeconds(double seconds);
    // False when the time ran out first.
    bool TryRunUntil(const std::function<bool()>& isDone, double seconds);
    // Fails after `PatienceSeconds`, saying that it waited for `what`.
    void RunUntil(const std::function<bool()>& isDone, const std::string& what);

    // Ends this run and begins another with the same data. `whileStopped` runs in between.
    void Restart(Ending ending, const std::function<void()>& whileStopped = {});
    // The device's language in later runs, such as "de".
    void UseLanguage(std::string language) { m_language = std::move(language); }
    // A first launch leads from the intro into level 1 and on to the welcome chest. Most scripts want the map instead,
    // so the driver switches both off until this is called.
    void RestartAsNewPlayer();
    // Ends the run for good, and fails if that raises an error.
    void Finish();

    Engine& GetEngine() const { return *m_engine; }
    GameHost& Host() { return m_host; }
    std::string ServerControl(const std::vector<std::string>& words);
    void SaveScreenshot(const std::string& path);

    // Writes a command's result, and keeps it for `expect-output`.
    void Print(const std::string& text);
    const std::string& LastOutput() const { return m_lastOutput; }
    // From now on an error that holds this text no longer ends the script.
    void AllowError(std::string text);
    // The latest troubles that the game carried on from, for a failure's report.
    const std::vector<std::string>& RecentComplaints() const { return m_complaints; }

private:
    void BeginRun();
    void ServeIntroConfig();
    void RunFrame();
    void AwaitOutsideWork();
    void NoteMessage(const LogMessage& message);
    void ThrowIfErrors();

    std::uint64_t m_seed;
    bool m_verbose;
    std::string m_language = "en";
    bool m_skipsWelcome = true;
    bool m_servesIntroConfig = false;
    std::atomic<std::int64_t> m_calendar;
    GameHost m_host;
    std::mutex m_errorsMutex;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_allowedErrors;
    std::vector<std::string> m_complaints;
    LogListener m_logListener;
    std::string m_lastOutput;
    std::unique_ptr<Engine> m_engine;
};
