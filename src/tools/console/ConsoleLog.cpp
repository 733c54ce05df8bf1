/*
 * Collects logged lines, lists them on screen and uploads them as text. With cheats on, a listener
 * queues lines from any thread, OnFrame moves them into logs, and HandleLog adds a row or raises
 * the error flag. A send packs the log text and the screenshot into one container, cuts it into
 * chunks and posts them one after another, each answer leading to the next post. m_sending guards
 * the whole chain from CoSendLog to FinishUpload, which reports the result and toggles the
 * console.
 */
#include "tools/console/ConsoleLog.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>

#include "backend/kit/Session.h"
#include "backend/session/SkerryServices.h"
#include "backend/settings/BuildSettings.h"
#include "config/build/BuildConfig.h"
#include "config/build/ServerAddress.h"
#include "core/util/logging/Debug.h"
#include "core/util/random/FNVHash32.h"
#include "core/util/routines/RoutineExtensions.h"
#include "core/util/routines/RoutineRunner.h"
#include "core/util/runtime/Clocks.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "services/logs/GZipStreamUtil.h"
#include "tools/cheats/DebugPopup.h"
#include "tools/console/ConsoleUI.h"
#include "ui/layout/LayoutFlowPanel.h"

DESCRIBE(ConsoleLog) {
    FIELDS(m_ui, m_listUI, m_panel, m_element, m_scrollRect, m_popup);
    OPTIONAL_FIELDS(m_spinner, m_spinnerText);
    INJECTS(m_skerryServices);
    METHODS(SendLogClicked, SendShortLog, ClosePopup);
    STATE(m_show, m_hasError, m_formAddress);
}

// Shared by the console and its listener. The mutex guards messages, which a logging thread may
// append to while OnFrame empties it.
struct ConsoleLog::Incoming {
    std::mutex mutex;
    std::vector<LogMessage> messages;
};

// The progress of one send, held by shared_ptr so that it lasts from callback to callback. next
// indexes the chunk to post, and failed counts those given up.
struct ConsoleLog::Upload {
    std::string id;
    std::vector<std::string> chunks;
    std::size_t next = 0;
    std::size_t failed = 0;
};

namespace {

PerRun<Ref<ConsoleLog>> s_instance;

std::thread::id s_mainThread;

ConsoleLog::LogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return ConsoleLog::LogType::Error;
        case LogLevel::Warning: return ConsoleLog::LogType::Warning;
        case LogLevel::Info: break;
    }
    return ConsoleLog::LogType::Log;
}

// Counted in UTF-16 units, as the form's readers count them.
std::string CutUtf16(const std::string& text, std::size_t units, bool& wasCut) {
    std::size_t counted = 0;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the length of the UTF-8 sequence, so the cut falls between
        // characters and not inside one.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A four-byte character takes two UTF-16 units. With 79 of 80 units used it no longer
        // fits, and the text ends at 79.
        const std::size_t width = length == 4 ? 2 : 1;
        if (counted + width > units) {
            wasCut = true;
            return text.substr(0, at);
        }
        counted += width;
        at += length;
    }
    wasCut = false;
    return text;
}

// The device's own time of day, so without a zone.
std::string StampText(const DateTime& stamp) {
    return stamp.ToString("yyyy-MM-dd HH:mm:ss");
}

// Writes the least significant byte first, whatever the machine's own order: 258 becomes 02 01 00
// 00.
void AppendInt(std::string& bytes, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(char((bits >> shift) & 0xFF));
}

} // namespace

Ref<ConsoleLog> ConsoleLog::Instance() {
    return *s_instance;
}

void ConsoleLog::OnAwake() {
    // A later console takes its parent canvas with it and returns before it gets a listener, so
    // lines are not collected twice.
    if (*s_instance) {
        if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>()) Destroy(canvas->GetSceneObject());
        return;
    }
    if (BuildConfig::Cheats()) {
        s_mainThread = std::this_thread::get_id();
        m_incoming = std::make_shared<Incoming>();
        // The listener captures the queue and not this, since it can run on other threads; the
        // shared pointer keeps the queue alive for as long as the listener holds it.
        m_listener = std::make_unique<LogListener>([incoming = m_incoming](const LogMessage& message) {
            const std::lock_guard lock(incoming->mutex);
            incoming->messages.push_back(message);
        });
    }
    *s_instance = this;
}

void ConsoleLog::OnDestroy() {
    // A duplicate being destroyed must not clear the first console's registration.
    if (*s_instance == this) *s_instance = nullptr;
    m_listener.reset();
    SceneBehaviour::OnDestroy();
}

// What was logged since the last frame, on any thread, in the order written.
void ConsoleLog::OnFrame() {
    if (!m_incoming) return;
    std::vector<LogMessage> messages;
    {
        const std::lock_guard lock(m_incoming->mutex);
        // Swapping under the lock keeps it short. HandleLog runs after it is released, so a line
        // logged while rows are built can still be queued.
        messages.swap(m_incoming->messages);
    }
    for (const LogMessage& message : messages)
        HandleLog(message.text, {}, TypeOf(message.level));
}

void ConsoleLog::HandleLog(const std::string& message, const std::string& stackTrace, LogType type) {
    // Stamped with the tester's own clock, as the rest of the device shows the time.
    logs.push_back({DateTimeUtils::LocalNow(), message, stackTrace, type});
    // A closed console has no rows, so it only records the entry; SetShow builds the rows when it
    // opens.
    if (m_show) {
        AddUI(logs.back());
        m_panel->LayoutChildren();
    } else if (type == LogType::Error || type == LogType::Assert) {
        SetHasError(true);
    }
}

void ConsoleLog::SetShow(bool show) {
    m_show = show;
    m_listUI->SetActive(show);
    m_popup->SetActive(false);
    if (show) {
        BuildUI();
        SetHasError(false);
    } else {
        m_panel->Clear();
    }
}

void ConsoleLog::SetHasError(bool hasError) {
    m_hasError = hasError;
    if (m_ui) m_ui->SetError(hasError);
}

void ConsoleLog::BuildUI() {
    // The element is the pattern for the rows: it stays hidden, and AddUI switches on each copy.
    m_element->SetActive(false);
    m_panel->Clear();
    // Shows the latest entries: 250 logs start at index 150. The size test keeps the unsigned
    // subtraction from wrapping when there are fewer than 100.
    for (std::size_t index = logs.size() > ShownEntries ? logs.size() - ShownEntries : 0; index < logs.size();
         ++index) {
        AddUI(logs[index]);
    }
    m_panel->LayoutChildren();
    m_scrollRect->SetVerticalPosition(0);
}

void ConsoleLog::AddUI(const Log& log) {
    const Ref<SceneObject> row = Instantiate(m_element.Get(), m_panel->GetTransform());
    row->SetActive(true);
    const Ref<Label> label = row->GetComponentInChildren<Label>();
    label->SetText(RowText(log.message));
    label->SetColor(LogTypeColor(log.type));
    // Captures a copy of the entry, because a reference into logs could dangle once the vector
    // grows.
    row->GetComponentInChildren<Button>()->OnClick().Add(this, [this, log] { ClickedLog(log); });
    m_panel->Add(row->GetComponent<RectTransform>());
}

bool ConsoleLog::PopupShown() const {
    return m_popup->IsActive();
}

void ConsoleLog::ClickedLog(const Log& log) {
    if (PopupShown()) return;
    m_listUI->SetActive(false);
    // The popup is still inactive here, so the search has to include inactive objects.
    const Ref<Label> label = m_popup->GetComponentInChildren<Label>(Inactive::Include);
    label->SetText(PopupText(log));
    label->SetColor(LogTypeColor(log.type));
    m_popup->SetActive(true);
}

void ConsoleLog::ClosePopup() {
    m_popup->SetActive(false);
    m_listUI->SetActive(true);
}

// In the order of the kinds: Error, Assert, Warning, Log, Exception.
const std::array<Color, 5> ConsoleLog::logTypeColors = {
    Color{1, 0, 0, 1}, Color{1, 0, 0, 1}, Color{1, 0.92156863f, 0.015686275f, 1}, Color{1, 1, 1, 1}, Color{1, 0, 0, 1}};

std::string ConsoleLog::RowText(const std::string& message) {
    bool wasCut = false;
    const std::string shown = CutUtf16(message, RowCharacters, wasCut);
    return wasCut ? shown + " [...]" : shown;
}

std::string ConsoleLog::PopupText(const Log& log) {
    std::string message = Strings::Replace(log.message, ",", ", ");
    bool wasCut = false;
    message = CutUtf16(message, DetailCharacters, wasCut);
    if (wasCut) message += "\n[truncated]";
    return "<color=#FFFFFFFF>" + StampText(log.timeStamp) + "</color>\n\n" + message + "\n\n" + log.stackTrace;
}

std::string ConsoleLog::GetLogString(const Log& log) {
    return Format("{0} [{1}]\n\n{2}\n\n{3}", StampText(log.timeStamp), EnumName(log.type), log.message, log.stackTrace);
}

std::string ConsoleLog::GetLogString() const {
    std::string text;
    for (const Log& log : logs)
        text += GetLogString(log) + "\n";
    return text;
}

// Gives the first 15 entries and the last 100. Of 250, it writes 0 to 14, notes 135 skipped and
// resumes at 150; of 60, the second loop starts at 15, so no entry appears twice.
std::string ConsoleLog::GetShortLogString() {
    constexpr std::size_t Head = 15;
    std::string text;
    for (std::size_t index = 0; index < std::min(Head, logs.size()); ++index)
        text += GetLogString(logs[index]) + "\n";
    if (logs.size() > Head + ShownEntries) {
        text += Format("//--- SKIPPING {0} LOG ENTRIES ---//\n", logs.size() - Head - ShownEntries);
    }
    for (std::size_t index = std::max(Head, logs.size() > ShownEntries ? logs.size() - ShownEntries : 0);
         index < logs.size(); ++index) {
        text += GetLogString(logs[index]) + "\n";
    }
    return text;
}

void ConsoleLog::SendLogClicked() {
    SendLog();
}

void ConsoleLog::SendLog() {
    CoSendLog(GetLogString());
}

void ConsoleLog::SendShortLog() {
    PrintGameState();
    // Drains the queue now, so that lines logged by PrintGameState get into this text and do not
    // wait for the next frame.
    OnFrame();
    CoSendLog(GetShortLogString());
}

std::string ConsoleLog::GetScreenShot() const {
    return m_ui ? m_ui->GetScreenshot() : std::string();
}

void ConsoleLog::PrintGameState() {
    RoutineRunner::Instance()->PrintState();
    Managers::TimeManager::Instance()->PrintState();
}

std::string ConsoleLog::UploadIdHex(std::int32_t uploadId) {
    std::string bytes;
    AppendInt(bytes, uploadId);
    std::string hex;
    for (const char byte : bytes)
        hex += Format("{0:X2}", int(static_cast<unsigned char>(byte)));
    return hex;
}

// The header is 17 bytes: the four letters, a byte of 1, then the id and both lengths as four
// bytes each. The lengths tell a reader where the log ends and the screenshot begins; without a
// screenshot the second is 0.
std::string ConsoleLog::BuildContainer(std::int32_t uploadId, const std::string& log,
                                       const std::string& screenshotPng) {
    const std::string compressed = GZipStreamUtil::Compress(log);
    std::string bytes = "SLOG";
    bytes.push_back(1);
    AppendInt(bytes, uploadId);
    AppendInt(bytes, std::int32_t(compressed.size()));
    AppendInt(bytes, std::int32_t(screenshotPng.size()));
    return bytes + compressed + screenshotPng;
}

// Cuts by bytes, the last chunk taking what is left: 12000 bytes give 5000, 5000 and 2000.
std::vector<std::string> ConsoleLog::Chunks(const std::string& container) {
    std::vector<std::string> chunks;
    for (std::size_t at = 0; at < container.size(); at += ChunkBytes)
        chunks.push_back(container.substr(at, ChunkBytes));
    return chunks;
}

// One send at a time; the console closes when it ends, and says whether every chunk arrived.
void ConsoleLog::CoSendLog(const std::string& log) {
    if (m_sending) return;
    m_sending = true;
    // The id is a hash of the current time's text. It goes into the container and, as hex, with
    // each chunk, which ties the chunks of one send together.
    PaddockWorld::FNVHash32 hash;
    hash.InputString(DateTime::FromUnixMilliseconds(Time::UtcMilliseconds()).ToString());
    const std::int32_t id = hash.Value();
    m_listUI->SetActive(false);
    if (m_spinner) m_spinner->SetActive(true);
    if (m_spinnerText) m_spinnerText->SetText("Building log...");
    auto upload = std::make_shared<Upload>();
    upload->id = UploadIdHex(id);
    upload->chunks = Chunks(BuildContainer(id, log, GetScreenShot()));
    PostChunk(upload);
}

// Posts one chunk and is called again once it is answered, so chunks go out in order with one
// request open at a time. A chunk that fails is counted and not repeated.
void ConsoleLog::PostChunk(std::shared_ptr<Upload> upload) {
    if (upload->next >= upload->chunks.size()) return FinishUpload(upload);
    const std::size_t number = upload->next + 1;
    if (m_spinnerText) m_spinnerText->SetText(Format("Sending log...\n{0}/{1}", number, upload->chunks.size()));
    // Chunks are numbered from 1, as in 1/3. Base64 carries the binary chunk as text, at 6668
    // characters for a full 5000 bytes.
    const HttpFields fields{{"entry.1634507942", Format("{0}/{1}", number, upload->chunks.size())},
                            {"entry.1788253832", upload->id},
                            {"entry.156834351", BuildConfig::BuildVersion()},
                            {"entry.1238749279", Crypto::ToBase64(upload->chunks[upload->next])}};
    // Moves on only after the fields have read the chunk, so that success and failure both
    // continue with the following one.
    ++upload->next;
    // With no address nothing is sent: each chunk in turn is counted as failed until FinishUpload
    // reports them all.
    if (m_formAddress.empty()) {
        Debug::LogError("Error while sending log: there is no form to send it to");
        ++upload->failed;
        return PostChunk(upload);
    }
    Http::Send(FormRequest(fields), this, [this, upload](const HttpResponse& response) {
        if (response.Succeeded()) return PostChunk(upload);
        // One attempt a chunk: after a pause it is dropped, and the rest go on.
        RoutineExtensions::Invoke(
            GetSceneObject(),
            [this, upload, error = Format("{0} - {1}", response.status, response.error)] {
                Debug::LogError("Error while sending log: " + error);
                ++upload->failed;
                PostChunk(upload);
            },
            0.2f);
    });
}

// A path is the form of the game's own server, which files the log under the player who sends it, and so is told
// who that is; a form elsewhere, at an address of its own, is told nothing of the player.
HttpRequest ConsoleLog::FormRequest(const HttpFields& fields) const {
    if (!m_formAddress.starts_with('/')) return HttpRequest::PostForm(m_formAddress, fields);
    HttpRequest request = HttpRequest::PostForm(ServerAddress::Root() + m_formAddress, fields);
    const Ref<Skerry::Session> session = m_skerryServices ? m_skerryServices->Session() : nullptr;
    // Without a session, or with an empty token, the form is still posted, only without the
    // header.
    if (session && !session->GetAccessToken().Token.empty())
        request.headers.emplace_back("Authorization", "Bearer " + session->GetAccessToken().Token);
    return request;
}

void ConsoleLog::FinishUpload(const std::shared_ptr<Upload>& upload) {
    m_sending = false;
    if (m_spinner) m_spinner->SetActive(false);
    if (upload->failed == 0) {
        DebugPopup::Show("Log Sent", upload->id);
    } else {
        DebugPopup::Show("Log Not Sent", Format("{0} of {1} parts of log {2} could not be sent.", upload->failed,
                                                upload->chunks.size(), upload->id));
    }
    m_listUI->SetActive(true);
    if (m_ui) m_ui->Toggle();
}
