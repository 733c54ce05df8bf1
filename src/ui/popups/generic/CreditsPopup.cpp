/*
 * Fills the credits label from a text asset, clones it and moves both copies upwards on every
 * update. Init sets the text before it clones, so that the second copy carries it too.
 */
#include "ui/popups/generic/CreditsPopup.h"

#include "engine/assets/TextAsset.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "ui/localization/Localizer.h"

namespace {

constexpr float Gap = 960;
constexpr float StartDepth = 900;

// Names are the same in every language; the words around them are written as "{CREDITS/madeBy}".
std::string Translated(std::string text) {
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const std::size_t length = text.find('}', open) - open;
        // For "{CREDITS/madeBy}" at 0 the length is 15: all 16 characters are replaced, and the 14
        // between the braces are the text id.
        text.replace(open, length + 1, Kestrom::Localizer::Localize(text.substr(open + 1, length - 1)));
    }
    return text;
}

} // namespace

DESCRIBE(CreditsPopup) {
    FIELDS(m_credits, m_creditsText, m_source, m_speed);
}

void CreditsPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_creditsText->SetText(Translated(m_source->Text()));
    m_secondCopy = Instantiate(m_credits, m_credits->Parent());
    m_credits->SetAnchoredPosition(m_credits->AnchoredPosition() - Vector2(0, StartDepth));
    // Placed from the first copy's new position, so this must follow the line that lowers it.
    m_secondCopy->SetAnchoredPosition({0, m_credits->AnchoredPosition().y - TotalHeight()});
    RegisterUpdate();
}

float CreditsPopup::TotalHeight() const {
    return m_creditsText->PreferredHeight() + Gap;
}

void CreditsPopup::OnUpdate() {
    for (const Ref<RectTransform>& copy : {m_credits, m_secondCopy}) {
        const float y = copy->AnchoredPosition().y + m_speed * Time::Delta();
        // With a total height of 3000, a copy that passes 3000 goes to -3000 while the other is
        // near 0, so they stay one height apart.
        copy->SetAnchoredPosition({0, y > TotalHeight() ? -TotalHeight() : y});
    }
}
