/*
 * Runs the program on a thread of its own while the caller waits on a future with a time limit. A
 * failed exit is reported through Debug::LogErrorFormat with both captured outputs, and returned
 * as false.
 */
#include "core/util/platform/ProcessRunner.h"

#include "core/util/logging/Debug.h"
#include "engine/base/Strings.h"
#include "engine/device/Process.h"

#include <future>
#include <iomanip>
#include <sstream>
#include <thread>

namespace {

constexpr std::chrono::milliseconds Timeout{45000};

std::string Captured(const std::string& heading, const std::string& text) {
    // Drops blank lines, so an empty output leaves just its heading.
    return Strings::Join(Strings::SplitNonEmpty(heading + "\n" + text, "\n"), "\n");
}

} // namespace

std::vector<std::string> ProcessRunner::CommandLine(const std::string& command, const std::string& arguments) {
    std::vector<std::string> words{command};
    std::istringstream stream(arguments);
    // A word that opens with a double quote runs to the closing one and loses both: a "b c" gives
    // a and b c. Inside quotes a backslash escapes the next character, so a literal one must be
    // doubled.
    for (std::string word; stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

bool ProcessRunner::RunProcess(const std::string& workingFolder, const std::string& command,
                               const std::string& arguments) {
    // Captures copies, because the thread can outlive this call and the caller's strings after a
    // timeout.
    std::packaged_task<ProcessResult()> run(
        [=] { return Process::Run(CommandLine(command, arguments), workingFolder); });
    std::future<ProcessResult> finished = run.get_future();
    // Detached, with a future from a packaged_task, whose destructor does not wait. A future from
    // std::async would block here until the program ended, even when throwing.
    std::thread(std::move(run)).detach();
    if (finished.wait_for(Timeout) != std::future_status::ready) {
        throw std::runtime_error(command + " is still running");
    }
    // Rethrows here whatever was thrown on the thread.
    const ProcessResult result = finished.get();
    if (!result.Succeeded()) {
        Debug::LogErrorFormat("Error running command: {0}\n{1}\n{2}", command, Captured("stdout:", result.output),
                              Captured("stderr:", result.errors));
    }
    return result.Succeeded();
}

bool ProcessRunner::RunPythonProcess(const std::string& workingFolder, const std::string& scriptName,
                                     const std::string& arguments) {
    return RunProcess(workingFolder, "python", scriptName + " " + arguments);
}
