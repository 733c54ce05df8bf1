/*
 * Gathers log messages and exceptions and writes them to one file per run, for export or posting.
 * An entry first waits in m_logsToSave; FlushToFile appends the waiting ones to the file and moves
 * them to m_importantLogs, where Trim thins out the debug lines. Errors are flushed at once, other
 * lines when enough are waiting. RuntimeInitialize turns the recording on only in builds with
 * cheats.
 */
#include "services/logs/LogCollector.h"

#include <algorithm>
#include <typeinfo>

#include "config/build/BuildConfig.h"
#include "core/util/logging/Debug.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "engine/base/Demangle.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/device/Folders.h"
#include "engine/device/Process.h"
#include "engine/scene/Time.h"

namespace {

PerRun<LogCollector> s_instance;

constexpr const char* NoDescription = "No description";
// The run files, directly in the game's own folder.
constexpr std::string_view LogFilePattern = "*.log";
// The pattern without its star: ".log".
constexpr std::string_view LogExtension = LogFilePattern.substr(1);
constexpr const char* TimestampStyle = "yyyy.MM.dd HH:mm:ss.fff";
// What the engine writes for an exception that it caught on the game's behalf.
constexpr std::string_view CaughtExceptionPrefix = "Exception in ";

Skerry::GameLogs::Item TextItem(const std::string& fileName, std::string text) {
    return {NoDescription, fileName, "text/plain", std::move(text)};
}

} // namespace

LogCollector& LogCollector::Instance() {
    return *s_instance;
}

void LogCollector::RuntimeInitialize() {
    if (!BuildConfig::Cheats()) return;
    Instance().Activate();
    Instance().DeleteOldLogFiles(MaxFilesCount);
}

// Taken once because it is part of the file name; a time read anew at each flush would scatter the
// run over many files.
LogCollector::LogCollector() : m_sessionStartTime(DateTime::FromUnixMilliseconds(Time::UtcMilliseconds())) {}

LogCollector::~LogCollector() = default;

void LogCollector::Activate() {
    // A second activation would add another exception handler and record each exception twice.
    if (IsActive()) return;
    m_listener = std::make_unique<LogListener>([this](const LogMessage& message) { Record(message); });
    Debug::ExceptionLogged().Add(m_lifetime, [this](const std::exception& error) { OnUnhandledException(error); });
}

void LogCollector::Record(const LogMessage& message) {
    switch (message.level) {
        case LogLevel::Info: return OnLogMessage(message.text, {}, LogType::Log);
        case LogLevel::Warning: return OnLogMessage(message.text, {}, LogType::Warning);
        case LogLevel::Error:
            // Caught exceptions arrive as plain error text, so the prefix tells them apart:
            // "Exception in Shop" is filed as Exception, "Shop failed" as Error.
            return OnLogMessage(message.text, {},
                                message.text.starts_with(CaughtExceptionPrefix) ? LogType::Exception : LogType::Error);
    }
}

// Every exception that reaches the game's report, whatever its class: each is one that the game did not expect.
void LogCollector::OnUnhandledException(const std::exception& error) {
    // A std::exception carries no trace, so the name of its actual class takes that place.
    OnLogMessage(error.what(), Demangle(typeid(error).name()), LogType::Exception);
}

void LogCollector::OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type) {
    const std::lock_guard lock(m_mutex);
    m_logsToSave.push_back({DateTimeUtils::LocalNow(), type, message, stackTrace});
    switch (type) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception:
            HasUnreportedException = true;
            // Written without waiting for the threshold, since the game may end right after an
            // error and lose what is only in memory.
            FlushToFile();
            break;
        case LogType::Log:
            ++m_debugLogsCount;
            Trim();
            [[fallthrough]];
        case LogType::Warning:
            if (std::ssize(m_logsToSave) >= FlushToFileThreshold) FlushToFile();
            break;
    }
}

// Beyond the last few, the oldest written debug line goes for each that arrives; every other line stays.
void LogCollector::Trim() {
    if (m_debugLogsCount <= MaxDebugLogsCount) return;
    // Only written lines are searched, as the waiting ones must still reach the file. The count
    // covers both, so it stays unchanged when no debug line has been written yet.
    const auto oldest = std::ranges::find(m_importantLogs, LogType::Log, &LogEntry::type);
    if (oldest == m_importantLogs.end()) return;
    m_importantLogs.erase(oldest);
    --m_debugLogsCount;
}

void LogCollector::FlushToFile() {
    // OnLogMessage calls this with the lock already held, ExportAll without it, so the mutex must
    // let the same thread lock it again.
    const std::lock_guard lock(m_mutex);
    if (m_logsToSave.empty()) return;
    std::string text;
    for (LogEntry& entry : m_logsToSave) {
        // Has to come before the move below, which takes the entry's strings away.
        text += FormatEntry(entry);
        m_importantLogs.push_back(std::move(entry));
    }
    // The entries live on in m_importantLogs, so ImportantLogs still has them if the write fails.
    m_logsToSave.clear();
    // A file that cannot be written loses these lines. Saying so through the log would only bring us back here, and
    // the code that logged must never fail for it.
    try {
        Files::Append(CurrentFilePath(), text);
    } catch (const std::exception&) {
    }
}

std::string LogCollector::FormatEntry(const LogEntry& entry) {
    // The trace's line break is written even without a trace, so such an entry ends in a blank
    // line.
    return entry.timestamp.ToString(TimestampStyle) + " | " + EnumName(entry.type) + " | " + entry.message + "\n" +
           entry.stackTrace + "\n";
}

std::vector<std::string> LogCollector::LogFiles() const {
    const std::string folder = Folders::Persistent();
    std::vector<std::pair<std::int64_t, std::string>> files;
    for (const std::string& name : Files::List(folder)) {
        const std::string path = Files::Join(folder, name);
        if (Files::ExtensionOf(name) == LogExtension && !Files::FolderExists(path)) {
            files.emplace_back(Files::ModifiedTime(path), path);
        }
    }
    // Newest first, which DeleteOldLogFiles counts on.
    std::ranges::sort(files, std::greater());
    std::vector<std::string> paths;
    for (auto& [time, path] : files)
        paths.push_back(std::move(path));
    return paths;
}

void LogCollector::DeleteOldLogFiles(int keep) {
    const std::vector<std::string> files = LogFiles();
    const std::string current = CurrentFilePath();
    // With keep at 3 and five files, those at 3 and 4 go. A negative keep counts as 0; unclamped
    // it would turn into a huge index and delete nothing.
    for (size_t i = std::max(keep, 0); i < files.size(); ++i) {
        // The file of this run stays, whatever its place in the list.
        if (files[i] != current) Files::Delete(files[i]);
    }
}

std::vector<LogCollector::LogEntry> LogCollector::ImportantLogs() {
    const std::lock_guard lock(m_mutex);
    // Newest first: the waiting entries are later than all the written ones, so they lead, and
    // both lists are read backwards.
    std::vector<LogEntry> entries(m_logsToSave.rbegin(), m_logsToSave.rend());
    entries.insert(entries.end(), m_importantLogs.rbegin(), m_importantLogs.rend());
    return entries;
}

std::string LogCollector::GetErrorLog(int maxLength) {
    const std::lock_guard lock(m_mutex);
    std::string text;
    // Errors are flushed under the same lock that adds them, so none can be waiting in
    // m_logsToSave. The oldest comes first.
    for (const LogEntry& entry : m_importantLogs) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception || entry.type == LogType::Assert) {
            text += entry.message + "\n" + entry.stackTrace + "\n\n";
        }
    }
    // Cuts off the end, so the earliest errors survive; a limit below 1 means no limit.
    if (maxLength >= 1 && std::ssize(text) > maxLength) text.resize(maxLength);
    return text;
}

std::vector<std::string> LogCollector::ReadAllSavedLogs() const {
    std::vector<std::string> texts;
    // Nothing is flushed first, so lines still waiting in memory are not in these texts.
    for (const std::string& path : LogFiles())
        texts.push_back(Files::Read(path));
    return texts;
}

std::vector<Skerry::GameLogs::Item> LogCollector::ExportAll() {
    // Brings the waiting lines into the file before it is read.
    FlushToFile();
    std::vector<Skerry::GameLogs::Item> items;
    for (const std::string& path : LogFiles()) {
        if (std::string text = Files::Read(path); !text.empty()) {
            items.push_back(TextItem(Files::NameOf(path), std::move(text)));
        }
    }
    return items;
}

std::vector<Skerry::GameLogs::Item> LogCollector::ExportImportant() {
    std::string text;
    // ImportantLogs returns a copy, so the formatting needs no lock. The text runs from the newest
    // entry to the oldest.
    for (const LogEntry& entry : ImportantLogs())
        text += FormatEntry(entry);
    // The prefix sets this extract apart from the full file of the same run.
    return {TextItem("short_" + CurrentFileName(), std::move(text))};
}

void LogCollector::PostToSkerry(const Ref<Skerry::GameLogs>& gameLogs, bool postAll,
                                Delegate<void(std::int64_t)> onSuccess, Delegate<void(const std::string&)> onError) {
    // Without a service neither callback is called.
    if (!gameLogs) return;
    gameLogs->Post(NoDescription, postAll ? ExportAll() : ExportImportant(),
                   {m_lifetime,
                    [this, onSuccess](std::int64_t id) {
                        // Only after success, so a failed post leaves the files in place.
                        DeleteOldLogFiles(0);
                        onSuccess(id);
                    }},
                   {m_lifetime, [onError](Skerry::GameLogs::ErrorCode, const std::string& text) { onError(text); }});
}

std::string LogCollector::CurrentFileName() const {
    // The process id keeps two runs that start in the same second apart.
    return ToText(Process::CurrentId()) + "_" + m_sessionStartTime.ToString("yyyy-MM-dd-HH-mm-ss") +
           std::string(LogExtension);
}

std::string LogCollector::CurrentFilePath() const {
    return Files::Join(Folders::Persistent(), CurrentFileName());
}
