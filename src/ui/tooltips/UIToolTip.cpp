/*
 * Hides its own object when the close button is clicked.
 */
#include "ui/tooltips/UIToolTip.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(UIToolTip) {
    FIELDS(m_closeButton);
}

void UIToolTip::OnEnable() {
    // Bound to the enabled time, so that showing the hint again does not pile up handlers.
    m_closeButton->OnClick().Add(WhileEnabled(), [this] { GetSceneObject()->SetActive(false); });
}
