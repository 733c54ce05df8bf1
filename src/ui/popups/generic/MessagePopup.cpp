/*
 * Passes the content to the base popup, then shows each optional message object only if its text
 * is not empty. The previews take the same path through SetContent, with text ids from a fixed
 * table.
 */
#include "ui/popups/generic/MessagePopup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace {

struct Preview {
    const char* title;
    const char* message;
};

constexpr Preview Previews[] = {
    {"SETTINGS/facebookConnectSuccessTitle", "SETTINGS/facebookConnectSuccess"},
    {"SETTINGS/facebookConnectSuccessTitle", "SETTINGS/facebookConnectSuccessReload"},
    {"SETTINGS/facebookConnectFailureTitle", "SETTINGS/facebookConnectFailure"},
};

} // namespace

DESCRIBE(MessagePopup) {
    OPTIONAL_FIELDS(m_message, m_message2);
}

void MessagePopup::SetContent(const ContentTable& content) {
    Super::SetContent(content);
    ApplySortingOverride();
    if (m_message2) {
        m_message2->SetActive(!GetContentText("message2").empty());
    }
    if (m_message) {
        m_message->SetActive(!GetContentText("message").empty());
    }
}

bool MessagePopup::ShowPopupPreview(int state) {
    // The table has three entries, so states 0 to 2 are shown; -1 or 3 returns false and leaves
    // the content as it was.
    if (state < 0 || state >= std::ssize(Previews)) {
        return false;
    }
    SetContent({{"title", Previews[state].title}, {"message", Previews[state].message}});
    return true;
}
