/*
 * Start a blur from a popup opening or from an object being enabled, and do nothing while Graphics
 * has not drawn.
 */
#include "level/presentation/blur/BlurTriggers.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/graphics/RawImage.h"
#include "level/presentation/blur/BlurMaker.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>

DESCRIBE(PopupShadeTrigger) {
    FIELDS(m_onShade);
}

DESCRIBE(BlurredBackdrop) {
    FIELDS(m_makerTemplate);
}

void PopupShadeTrigger::OnEnable() {
    PopupHost::OnPopupOpened().Add(WhileEnabled(), [this](const Ref<UI::Popup>& popup) {
        const auto isShaded = [](const Ref<UI::Popup>& each) { return each && each->ShowShade(); };
        // A shaded popup that opens while another shaded one is visible makes no calls.
        if (Graphics::HasDrawn() && isShaded(popup) && std::ranges::none_of(PopupHost::VisiblePopups(), isShaded)) {
            m_onShade.Invoke();
        }
    });
}

void BlurredBackdrop::OnEnable() {
    if (!Graphics::HasDrawn()) return;
    const Ref<BlurMaker> maker = Instantiate(m_makerTemplate);
    for (const Ref<Camera>& camera : Camera::AllActive()) {
        // Leaves the main camera's view in the sharp picture.
        if (camera != Camera::Main()) maker->AddIgnoredCamera(camera);
    }
    // The image may be inactive at this point, and SetTarget deactivates it in any case.
    maker->SetTarget(GetComponentInChildren<RawImage>(Inactive::Include));
    maker->CreateTexture();
}
