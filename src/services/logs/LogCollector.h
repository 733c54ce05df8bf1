#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/kit/GameLogs.h"
#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Enum.h"

class LogListener;
struct LogMessage;

// Keeps what the game logs in a file per run in the persistent folder, for testers to send. Only builds with cheats
// collect. Debug and warning lines are written in batches; errors and exceptions at once, so that a crash loses none.
class LogCollector {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };
    friend ENUM_NAMES(LogType, Error, Assert, Warning, Log, Exception);

    struct LogEntry {
        DateTime timestamp; // The device's local time.
        LogType type = LogType::Log;
        std::string message;
        std::string stackTrace;
    };

    static constexpr int MaxFilesCount = 4;
    static constexpr int FlushToFileThreshold = 9;
    static constexpr int MaxDebugLogsCount = 16;

    static LogCollector& Instance();
    // Once, as the game loads.
    static void RuntimeInitialize();

    LogCollector();
    ~LogCollector();

    void Activate();
    bool IsActive() const { return m_listener != nullptr; }

    // May be called from any thread.
    void OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type);
    void OnUnhandledException(const std::exception& error);
    void FlushToFile();
    // Keeps the newest `keep` files, and always this run's.
    void DeleteOldLogFiles(int keep);

    // Newest first: those still to be written, then those written.
    std::vector<LogEntry> ImportantLogs();
    // Errors, exceptions and assertions written so far, oldest first, cut to the length when it is at least 1.
    std::string GetErrorLog(int maxLength);
    std::vector<std::string> ReadAllSavedLogs() const;
    // Every log file that holds anything, newest first.
    std::vector<Skerry::GameLogs::Item> ExportAll();
    std::vector<Skerry::GameLogs::Item> ExportImportant();
    // Without a service nothing happens and neither callback is called. After a success only this run's file is left.
    void PostToSkerry(const Ref<Skerry::GameLogs>& gameLogs, bool postAll, Delegate<void(std::int64_t)> onSuccess,
                      Delegate<void(const std::string&)> onError);

    std::string CurrentFileName() const;
    std::string CurrentFilePath() const;
    static std::string FormatEntry(const LogEntry& entry);

    // Set by every error, assertion or exception.
    std::atomic<bool> HasUnreportedException = false;

private:
    void Record(const LogMessage& message);
    void Trim();
    // Paths of the log files in the persistent folder, newest first.
    std::vector<std::string> LogFiles() const;

    std::recursive_mutex m_mutex;
    std::vector<LogEntry> m_logsToSave;
    std::list<LogEntry> m_importantLogs;
    DateTime m_sessionStartTime;
    std::atomic<int> m_debugLogsCount = 0;
    std::unique_ptr<LogListener> m_listener;
    Lifetime m_lifetime;
};
