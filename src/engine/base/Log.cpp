/*
 * Each message goes through one shared state behind one lock: Write counts it if it is an error,
 * prints it if it reaches the console level, then hands it to the listeners. A LogListener enters
 * itself in that state when it is made and leaves it when it is destroyed. Callbacks run with the
 * lock held, so a slow one holds up logging on other threads.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

struct Listening {
    const LogListener* listener;
    LogListener::Callback callback;
};

struct LogState {
    // Recursive, because a callback runs under the lock and may log, or make and destroy
    // listeners, on the same thread.
    std::recursive_mutex mutex;
    std::vector<Listening> listeners;
    LogLevel consoleLevel = LogLevel::Warning;
    bool consoleEnabled = true;
    bool notifying = false;
    int errorCount = 0;
};

// Never destroyed, so that static destructors can still log.
LogState& State() {
    static LogState& state = *new LogState;
    return state;
}

void Print(const LogMessage& message) {
    constexpr const char* Labels[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", Labels[static_cast<int>(message.level)], message.text.c_str());
}

void Notify(LogState& state, const LogMessage& message) {
    state.notifying = true;
    // Walks a copy, because a callback may add or remove listeners. The live list is searched each
    // time, so one removed meanwhile is skipped.
    for (const Listening& entry : std::vector(state.listeners)) {
        if (std::ranges::find(state.listeners, entry.listener, &Listening::listener) == state.listeners.end()) {
            continue;
        }
        try {
            entry.callback(message);
        } catch (const std::exception& error) {
            // The notifying flag is still set, so this error is counted but reaches no listener
            // and cannot recurse.
            Log::Error("A log listener failed: {0}", error.what());
        }
    }
    state.notifying = false;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    const LogMessage message{level, std::string(text)};
    if (level == LogLevel::Error) {
        ++state.errorCount;
    }
    if (state.consoleEnabled && level >= state.consoleLevel) {
        Print(message);
    }
    if (!state.notifying) {
        Notify(state, message);
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    const std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

void Log::SetConsoleEnabled(bool enabled) {
    const std::lock_guard lock(State().mutex);
    State().consoleEnabled = enabled;
}

int Log::ErrorCount() {
    const std::lock_guard lock(State().mutex);
    return State().errorCount;
}

LogListener::LogListener(Callback callback) {
    const std::lock_guard lock(State().mutex);
    State().listeners.push_back({this, std::move(callback)});
}

LogListener::~LogListener() {
    const std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [this](const Listening& entry) { return entry.listener == this; });
}
