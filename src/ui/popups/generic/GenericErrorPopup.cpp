/*
 * Hands the content to the base popup, then hides the message or title whose text is empty and
 * fills the message's placeholders.
 */
#include "ui/popups/generic/GenericErrorPopup.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(GenericErrorPopup) {
    FIELDS(m_message, m_title);
}

void GenericErrorPopup::SetContent(const ContentTable& content) {
    Super::SetContent(content);
    m_message->GetSceneObject()->SetActive(!GetContentText("message").empty());
    const std::string argument = GetContentText("argument");
    // Split at the first comma: "item,SHOP/coins" gives the placeholder "item" and the text id
    // "SHOP/coins". Without a comma no argument is set.
    if (const std::size_t comma = argument.find(','); comma != argument.npos) {
        m_message->SetLocalizableArgument(argument.substr(0, comma), argument.substr(comma + 1));
    }
    const std::string count = GetContentText("count");
    if (const std::size_t comma = count.find(','); comma != count.npos) {
        // A number that cannot be parsed, as in "lives,many", counts as 0.
        m_message->SetArgument(count.substr(0, comma), Strings::ParseInt(count.substr(comma + 1)).value_or(0));
    }
    m_title->SetActive(!GetContentText("title").empty());
}
