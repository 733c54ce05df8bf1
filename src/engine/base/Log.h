#pragma once

#include "engine/base/Format.h"

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

struct LogMessage {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// The process's log. An error means a fault in the program or its data, and fails a test or a driven run; trouble that
// is to be expected, such as a lost connection, is a warning. With arguments the text is a Format pattern, and alone it
// is written as it stands.
namespace Log {

// May be called from any thread.
void Write(LogLevel level, std::string_view text);
// The least level that is also printed to the standard error stream. At first that is Warning.
void SetConsoleLevel(LogLevel level);
void SetConsoleEnabled(bool enabled);
// Errors written since the process began.
int ErrorCount();

template <class... Args>
void Info(std::string_view text, const Args&... args) {
    Write(LogLevel::Info, sizeof...(Args) == 0 ? std::string(text) : Format(text, args...));
}

template <class... Args>
void Warning(std::string_view text, const Args&... args) {
    Write(LogLevel::Warning, sizeof...(Args) == 0 ? std::string(text) : Format(text, args...));
}

template <class... Args>
void Error(std::string_view text, const Args&... args) {
    Write(LogLevel::Error, sizeof...(Args) == 0 ? std::string(text) : Format(text, args...));
}

} // namespace Log

// Hears every message for as long as it lives, on the thread that wrote it. What a listener logs is only printed.
class LogListener {
public:
    using Callback = std::function<void(const LogMessage&)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
};
