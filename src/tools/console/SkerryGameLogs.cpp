/*
 * Sends logs by one of two routes. PostToSkerry either hands everything to the log collector or
 * opens the tag dialog; the dialog's closing leads to SendLogsWithTag, which gathers the items,
 * shows a spinner, closes the console and posts. The answer comes back later, to the success
 * lambda or to OnReportFailed. Both close the spinner, show the outcome in a popup and tell the
 * callback, so m_callback and m_spinner must last from the request to the answer.
 */
#include "tools/console/SkerryGameLogs.h"

#include "backend/save/UserPrefs.h"
#include "backend/session/SkerryServices.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "services/logs/LogCollector.h"
#include "tools/console/ConsoleLog.h"
#include "tools/console/ConsoleUI.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/InputValuePopup.h"
#include "ui/popups/generic/MessagePopup.h"
#include "ui/popups/generic/SpinnerPopup.h"

#include <cctype>

DESCRIBE(SkerryGameLogs) {
    INJECTS(m_userPrefs, m_playerProfile, m_skerryServices);
}

namespace {

// Testers read these as they stand, in every language, so they bypass the message's text ids.
void ShowOutcome(const std::string& title, const std::string& message) {
    const Ref<MessagePopup> popup = PopupHost::Show<MessagePopup>();
    // Each label is looked up on its own, so a popup that lacks one of them still shows the other.
    for (const auto& [path, text] : {std::pair{"Panel/Ribbon/Title", title}, {"Panel/Message", message}}) {
        if (const Ref<Transform> label = popup->GetTransform()->Find(path)) {
            label->GetSceneObject()->SetActive(true);
            label->GetComponent<Label>()->SetText(text);
        }
    }
}

// A typed tag as a file name: each character that is not a plain letter, a digit, "-" or "_" becomes "_".
std::string FileNameOf(const std::string& tag) {
    std::string name;
    for (const char c : tag) {
        // std::isalnum is undefined for a negative char, hence the unsigned byte. In the C locale
        // the lead byte of a character such as "é" fails the test and gives one "_", and its
        // second byte is skipped.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue; // the rest of a character already replaced
        name += std::isalnum(byte) != 0 || c == '-' || c == '_' ? c : '_';
    }
    return name;
}

} // namespace

void SkerryGameLogs::PostToSkerry(bool postAll, Delegate<void(const std::string&)> callback) {
    // Kept in the member because the answers arrive after this call has returned; it holds one
    // callback at a time.
    m_callback = std::move(callback);
    if (!postAll) return CommentDialog();

    LogCollector::Instance().PostToSkerry(m_skerryServices->GameLogs(), /*postAll=*/true,
                                          {this, [this](std::int64_t id) { m_callback("Log ID: " + ToText(id)); }},
                                          {this, [this](const std::string& text) { m_callback(text); }});
}

void SkerryGameLogs::CommentDialog() {
    // Over the console, which stays open until the report leaves, so that its picture goes with it.
    const Ref<InputValuePopup> popup = PopupHost::Show<InputValuePopup>(
        [](InputValuePopup& dialog) {
            dialog.SetTitle("Optional Tag");
            dialog.Setup(std::string());
        },
        {{"overrideSortingLayer", "Debug"}, {"sortingOrder", 1}});
    // The report hangs on the dialog's closing, and a popup that is gone by then counts as an
    // empty tag.
    popup->onClose.push_back({this, [this, popup] { SendLogsWithTag(popup ? popup->GetValue() : ""); }});
}

std::vector<Skerry::GameLogs::Item> SkerryGameLogs::TaggedReportItems(const std::string& tag) {
    std::vector<Skerry::GameLogs::Item> items;
    if (const Ref<ConsoleLog> console = GetComponent<ConsoleLog>()) {
        items.push_back({"Debug Log", "debug.txt", "text/plain", console->GetLogString()});
        if (std::string screenshot = console->GetScreenShot(); !screenshot.empty()) {
            items.push_back({"Screenshot", "screenshot.jpg", "image/jpeg", std::move(screenshot)});
        }
    }
    // The preferences are saved before they are read as JSON. An exception from either step leaves
    // this item out, and the tag is still added.
    try {
        m_userPrefs->Save();
        if (std::string json = m_userPrefs->GetUserDataAsJson(m_userPrefs->CurrentUserId()); !json.empty()) {
            items.push_back({"Savedata", "prefs.json", "text/json", std::move(json)});
        }
    } catch (const std::exception&) {
        // A report without the save data still tells the most.
    }
    // Only the file name is cleaned: "boss fight" is sent as boss_fight.txt, with the text as
    // typed inside.
    if (!tag.empty()) items.push_back({"Tag", FileNameOf(tag) + ".txt", "text/plain", tag});
    return items;
}

void SkerryGameLogs::SendLogsWithTag(const std::string& tag) {
    const Ref<Skerry::GameLogs> gameLogs = m_skerryServices->GameLogs();
    // Checked before the spinner is shown, because only an answer to the post closes it.
    if (!gameLogs) return;

    // Gathered before the console is toggled below, while its log and picture are still those of
    // the open console.
    std::vector<Skerry::GameLogs::Item> items = TaggedReportItems(tag);
    const Ref<SpinnerPopup> spinner = PopupHost::Show<SpinnerPopup>();
    spinner->SetDebugSortingLayer();
    m_spinner = spinner;
    // The report goes out behind the spinner, not behind the console.
    if (const Ref<ConsoleUI> console = GetComponentInParent<ConsoleUI>()) {
        const Ref<ConsoleLog> log = console->GetComponent<ConsoleLog>();
        // Toggle would open a closed console, so it is called only while the log shows.
        if (log && log->Show()) console->Toggle();
    }

    // The profile is optional; without one the report's title is just "Log ".
    const std::string name = m_playerProfile ? m_playerProfile->GetPlayerName() : "";
    gameLogs->Post("Log " + name, items,
                   {this,
                    [this](std::int64_t id) {
                        if (m_spinner) m_spinner->CloseImmediate();
                        ShowOutcome("Success", "Log id: " + ToText(id));
                        m_callback("Log ID: " + ToText(id));
                    }},
                   {this, &SkerryGameLogs::OnReportFailed});
}

// The counterpart of the success lambda. The popup names the error code as well, while the
// callback gets the text alone.
void SkerryGameLogs::OnReportFailed(Skerry::GameLogs::ErrorCode code, const std::string& text) {
    if (m_spinner) m_spinner->CloseImmediate();
    ShowOutcome("Failed", "Message: " + text + "\nErrorCode: " + EnumName(code));
    m_callback(text);
}
