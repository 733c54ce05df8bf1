/*
 * Starts a program with its input empty and its arguments passed without a shell. Run gives it two
 * pipes, reads both until they end and then collects the exit code. Start lets it share this
 * process's output and leaves the waiting to a thread of its own.
 */
#include "engine/device/Process.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Both ends of a pipe, closed in every child unless it is given one as a standard stream.
class Pipe {
public:
    Pipe() {
        if (pipe2(m_ends.data(), O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        close(ReadEnd());
        CloseWriteEnd();
    }

    int ReadEnd() const { return m_ends[0]; }
    int WriteEnd() const { return m_ends[1]; }
    // The -1 keeps the destructor from closing the number a second time, when it may already
    // belong to another file.
    void CloseWriteEnd() {
        if (WriteEnd() >= 0) close(WriteEnd());
        m_ends[1] = -1;
    }

private:
    std::array<int, 2> m_ends{};
};

// Returns 0 or an errno value.
int Spawn(pid_t& child, const std::vector<std::string>& command, const std::string& folder, int output, int errors) {
    if (command.empty()) return EINVAL;
    // These point into the strings of the command, which must stay alive until the spawn returns.
    // The list ends with a null, as exec requires.
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Reads both pipes in turn as data comes. Reading one to its end first could hang: a child that
// fills the other pipe blocks until somebody empties it.
void Drain(int output, int errors, ProcessResult& result) {
    std::array<pollfd, 2> pipes = {{{output, POLLIN, 0}, {errors, POLLIN, 0}}};
    std::array<char, 16384> buffer;
    while (pipes[0].fd >= 0 || pipes[1].fd >= 0) {
        if (poll(pipes.data(), pipes.size(), -1) < 0) continue;
        for (pollfd& pipe : pipes) {
            // A finished pipe has its fd set to -1, which poll skips and reports with no events. A
            // hang-up is reported unasked, and read then returns what is left and finally 0.
            if (pipe.revents == 0) continue;
            const ssize_t count = read(pipe.fd, buffer.data(), buffer.size());
            if (count > 0)
                (pipe.fd == output ? result.output : result.errors).append(buffer.data(), count);
            else if (count == 0 || errno != EINTR)
                pipe.fd = -1;
        }
    }
}

// An exit with code 3 gives 3; a child ended by a signal gives -1.
int WaitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

ProcessResult Process::Run(const std::vector<std::string>& command, const std::string& workingFolder) {
    Pipe output;
    Pipe errors;
    ProcessResult result;
    pid_t child = 0;
    if (const int error = Spawn(child, command, workingFolder, output.WriteEnd(), errors.WriteEnd())) {
        result.errors = std::generic_category().message(error);
        return result;
    }
    result.started = true;
    // Must come before Drain: while this process holds a write end, the pipe never reports its end
    // and the loop would not finish.
    output.CloseWriteEnd();
    errors.CloseWriteEnd();
    Drain(output.ReadEnd(), errors.ReadEnd(), result);
    result.exitCode = WaitForExit(child);
    return result;
}

bool Process::Start(const std::vector<std::string>& command) {
    pid_t child = 0;
    if (Spawn(child, command, {}, STDOUT_FILENO, STDERR_FILENO) != 0) return false;
    // Somebody has to wait for the child, or it would stay a zombie after it ends.
    std::thread(WaitForExit, child).detach();
    return true;
}

int Process::CurrentId() {
    return getpid();
}
