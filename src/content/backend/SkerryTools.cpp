/*
 * Runs an external program and turns both kinds of failure into exceptions.
 */
#include "content/backend/SkerryTools.h"

#include "core/util/platform/ProcessRunner.h"
#include "engine/base/Format.h"
#include "engine/device/Process.h"

void SkerryTools::RunProcess(const std::string& program, const std::string& commandLine,
                             const std::string& workingFolder) {
    const ProcessResult result = Process::Run(ProcessRunner::CommandLine(program, commandLine), workingFolder);
    // Checked before the exit code, which means nothing for a program that never ran; the launch
    // error alone is reported.
    if (!result.started) throw std::runtime_error(result.errors);
    if (!result.Succeeded()) {
        throw std::runtime_error(Format("FAILED cmdLine.\nExit code: {0}\nOUT: {1}\nERR: {2}", result.exitCode,
                                        result.output, result.errors));
    }
}
