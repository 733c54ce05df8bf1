#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "backend/settings/BuildSettings.h"
#include "core/util/runtime/SceneBehaviour.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/inject/Inject.h"
#include "engine/net/Http.h"
#include "engine/reflect/Enum.h"

class ConsoleUI;
class Label;
class LayoutFlowPanel;
class LogListener;
class ScrollView;
class SkerryServices;

// The testers' console: it keeps every line that the game logs while cheats are on, lists the latest, shows one whole,
// and posts the log with a screenshot to an online form in numbered chunks.
class ConsoleLog : public SceneBehaviour {
    DESCRIBED(ConsoleLog, SceneBehaviour)

public:
    enum class LogType { Error, Assert, Warning, Log, Exception };
    friend ENUM_NAMES(LogType, Error, Assert, Warning, Log, Exception)

        struct Log {
        DateTime timeStamp;
        std::string message;
        std::string stackTrace;
        LogType type = LogType::Log;
    };

    static constexpr int ShownEntries = 100;
    static constexpr int RowCharacters = 80;
    static constexpr int DetailCharacters = 10000;
    static constexpr int ChunkBytes = 5000;

    static Ref<ConsoleLog> Instance();

    bool Show() const { return m_show; }
    void SetShow(bool show);
    bool HasError() const { return m_hasError; }
    void SetHasError(bool hasError);
    const std::vector<Log>& Logs() const { return logs; }

    void HandleLog(const std::string& message, const std::string& stackTrace, LogType type);
    void BuildUI();
    void AddUI(const Log& log);
    void ClickedLog(const Log& log);
    void ClosePopup();
    bool PopupShown() const;

    // A row's and the detail view's colour, by the kind of the entry: red for faults, yellow for warnings.
    static const std::array<Color, 5> logTypeColors;
    static Color LogTypeColor(LogType type) { return logTypeColors.at(static_cast<std::size_t>(type)); }
    // What a row shows of a message.
    static std::string RowText(const std::string& message);
    static std::string PopupText(const Log& log);
    static std::string GetLogString(const Log& log);
    std::string GetLogString() const;
    std::string GetShortLogString();

    void SendLogClicked();
    void SendLog();
    void SendShortLog();
    // PNG bytes, or empty without a capture.
    std::string GetScreenShot() const;
    void PrintGameState();

    // The bytes that one send posts: a header, the gzipped log and the screenshot.
    static std::string BuildContainer(std::int32_t uploadId, const std::string& log, const std::string& screenshotPng);
    // The id's bytes, least significant first, as upper-case hex.
    static std::string UploadIdHex(std::int32_t uploadId);
    static std::vector<std::string> Chunks(const std::string& container);

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnFrame() override;
    void CoSendLog(const std::string& log);
    struct Upload;
    void PostChunk(std::shared_ptr<Upload> upload);
    void FinishUpload(const std::shared_ptr<Upload>& upload);
    HttpRequest FormRequest(const HttpFields& fields) const;

    Ref<ConsoleUI> m_ui;
    Ref<SceneObject> m_listUI;
    Ref<LayoutFlowPanel> m_panel;
    Ref<SceneObject> m_element;
    Ref<ScrollView> m_scrollRect;
    Ref<SceneObject> m_popup;
    // Turns, with what it is doing beneath it, while the log is built and sent.
    Ref<SceneObject> m_spinner;
    Ref<Label> m_spinnerText;

    std::vector<Log> logs;
    bool m_show = false;
    bool m_hasError = false;
    bool m_sending = false;
    // Where the chunks are posted: a path on the game's own server, or an address of its own; none when empty.
    std::string m_formAddress{BuildSettings::LogFormUrl()};
    InjectOptional<SkerryServices> m_skerryServices;
    // Lines logged on other threads wait here for the next frame.
    struct Incoming;
    std::shared_ptr<Incoming> m_incoming;
    std::unique_ptr<LogListener> m_listener;
};
