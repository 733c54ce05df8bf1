#pragma once

#include <string>
#include <vector>

#include "backend/kit/GameLogs.h"
#include "core/util/runtime/SceneBehaviour.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"

class SkerryServices;
class UserPrefs;
namespace UI {
class Popup;
}
namespace PaddockMeta {
class PlayerProfile;
}

// Sends testers' logs to the backend's game-log service: either every log file, or a report with the console's log,
// a picture of the screen, the save data and a tag, and says how that went. It sits on the console's object.
class SkerryGameLogs : public SceneBehaviour {
    DESCRIBED(SkerryGameLogs, SceneBehaviour)

public:
    // With `postAll`, every log file, and the callback hears "Log ID: " and the id, or the error; else the comment
    // dialog opens, and the callback hears the tagged report's outcome.
    void PostToSkerry(bool postAll, Delegate<void(const std::string&)> callback);
    void SendLogs() { CommentDialog(); }
    void CommentDialog();
    void SendLogsWithTag(const std::string& tag);

    // What a tagged report holds, in the order sent.
    std::vector<Skerry::GameLogs::Item> TaggedReportItems(const std::string& tag);

private:
    void OnReportFailed(Skerry::GameLogs::ErrorCode code, const std::string& text);

    Inject<UserPrefs> m_userPrefs;
    InjectOptional<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<SkerryServices> m_skerryServices;

    Delegate<void(const std::string&)> m_callback;
    Ref<UI::Popup> m_spinner;
};
