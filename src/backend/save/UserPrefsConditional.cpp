/*
 * Compares the stored value with m_value at start and again on each OnBeforeSave, then switches
 * the objects on or off to match.
 */
#include "backend/save/UserPrefsConditional.h"

#include "backend/save/UserPrefs.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(UserPrefsConditional) {
    FIELDS(m_key, m_value, m_match, ToggleSelf);
    INJECTS(m_userPrefs);
}

void UserPrefsConditional::OnStart() {
    m_userPrefs->OnBeforeSave.Add(this, &UserPrefsConditional::UpdateVisibility);
    UpdateVisibility();
}

void UserPrefsConditional::UpdateVisibility() {
    const bool shown = ShouldShow();
    if (ToggleSelf) {
        GetSceneObject()->SetActive(shown);
        return;
    }
    for (const auto& child : GetTransform()->Children()) {
        child->GetSceneObject()->SetActive(shown);
    }
}

bool UserPrefsConditional::ShouldShow() const {
    // A missing key hides the target under every condition, DisableIfTrue included.
    if (!m_userPrefs->HasString(m_key)) return false;
    if (m_match == Condition::NA) return true;

    // A numeric m_value is compared as an integer, other text as text.
    const std::optional<int> number = Strings::ParseInt(m_value);
    const bool equal =
        number ? m_userPrefs->GetInt(m_key, -9999) == *number : m_userPrefs->GetString(m_key, "<NA>") == m_value;
    // With DisableIfTrue, an unequal value picks DisableIfTrue here, which matches, so the target
    // shows.
    return m_match == (equal ? Condition::EnableIfTrue : Condition::DisableIfTrue);
}
