/*
 * Makes a tap around a popup's panel close it: Init moves the area behind its siblings, binds the
 * button to the popup and lets taps through the backdrop.
 */
#include "ui/popups/TapOutToClose.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/popups/IPopupHost.h"

DESCRIBE(TapOutToClose) {
    OPTIONAL_FIELDS(m_button, m_background);
}

void TapOutToClose::Init(const Ref<Popups::IPopup>& popup) {
    GetTransform()->SetAsFirstSibling();
    if (m_button) {
        // Cleared first, so that a repeated Init leaves one Close per tap.
        m_button->OnClick().ClearListeners();
        m_button->OnClick().Add(popup, &Popups::IPopup::Close);
    }
    if (m_background) {
        m_background->SetTakesHits(false);
    }
}
