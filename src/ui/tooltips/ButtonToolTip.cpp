/*
 * Builds a menu by copying one of two template buttons into m_buttonContainer for each entry.
 */
#include "ui/tooltips/ButtonToolTip.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "ui/localization/labels/ILocalizedElement.h"

DESCRIBE(ButtonToolTip) {
    FIELDS(m_buttonContainer, m_greenButton, m_redButton);
}

void ButtonToolTip::OnStart() {
    m_greenButton->GetSceneObject()->SetActive(false);
    m_redButton->GetSceneObject()->SetActive(false);
}

void ButtonToolTip::AddButton(const Ref<Button>& original, const std::string& textId, const Delegate<>& callback) {
    const Ref<Button> button = Instantiate(original, m_buttonContainer.Get());
    button->GetComponentInChildren<ILocalizedElement>(Inactive::Include)->SetText(textId);
    // Added ahead of the callback. Close shuts whatever tooltip the container shows at that
    // moment, so if it ran second it would close one that the callback had just opened.
    button->OnClick().Add(this, &ToolTip::Close);
    button->OnClick().Add(callback);
    // The original is hidden by OnStart, so its copy has to be switched on.
    button->GetSceneObject()->SetActive(true);
}
