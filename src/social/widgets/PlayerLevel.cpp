/*
 * Draws a known level on a label and an optional background. Unlike the base class, Subscribe
 * accepts having no provider, and TriggerUpdate then draws nothing.
 */
#include "social/widgets/PlayerLevel.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

DESCRIBE(PlayerLevel) {
    OPTIONAL_FIELDS(m_selectedProvider);
}

void PlayerLevel::Initialize() {
    m_levelText = GetComponentOrThrow<Label>(true);
    m_levelBackground = GetComponentInChildren<Image>(Inactive::Include);
}

void PlayerLevel::Subscribe() {
    Provider = GetProvider(m_selectedProvider ? m_selectedProvider.Get() : GetSceneObject());
    if (Provider) Follow();
}

void PlayerLevel::OnStart() {
    // UpdateContent does no hiding, so an unknown level is hidden here; the first non-zero level
    // shows the badge again.
    if (!Provider || Provider->Level() == 0) Show(false);
}

void PlayerLevel::UpdateContent() {
    const int level = Provider->Level();
    if (level == 0) return;
    Show(true);
    m_levelText->SetText(std::to_string(level));
}

void PlayerLevel::Show(bool shown) const {
    if (m_levelBackground) m_levelBackground->SetEnabled(shown);
    m_levelText->SetEnabled(shown);
}
