/*
 * Keeps one tooltip at most, created under m_container and placed at the pointer. A new tooltip, a
 * click on the layer, an opening popup and the tooltip's own Close all end in CloseToolTip, which
 * destroys it and hides the layer. Pointer events that reach the layer are passed on to the button
 * beneath. m_lastContext holds a value only while a click is being handled.
 */
#include "ui/tooltips/ToolTipContainer.h"

#include "engine/inject/Container.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/Destroy.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/Pointer.h"
#include "ui/popups/PopupHost.h"
#include "ui/tooltips/ToolTip.h"

DESCRIBE(ToolTipContainer) {
    FIELDS(m_container);
    INJECTS(m_services);
}

Ref<ToolTip> ToolTipContainer::ShowToolTip(const Ref<ToolTip>& original, const std::string& context) {
    // Outside a click m_lastContext is empty and equals no string, not even an empty one. If a
    // click closes the tooltip for "gift" and the button beneath asks for "gift" again, it gets
    // null, so callers must expect that.
    if (context == m_lastContext) {
        return nullptr;
    }
    // Must come before the activation, as it hides the container.
    CloseToolTip();
    m_container->GetSceneObject()->SetActive(true);
    m_currentToolTip = m_services->Instantiate(original, m_container.Get());
    m_currentToolTip->Initialize(this, context);
    PlaceAtPointer(*RectTransform::Of(m_currentToolTip));
    return m_currentToolTip;
}

void ToolTipContainer::PlaceAtPointer(RectTransform& toolTip) const {
    Layout::Flush();
    const Vector2 layer = m_container->Size();
    // Turns screen pixels into layer units: x 540 on a screen 1080 wide, with a layer 720 wide,
    // gives 360.
    const Vector2 pointer = Input::PointerPosition() / Vector2(Screen::Size()) * layer;
    toolTip.SetAnchors(Vector2(0), Vector2(0));
    // Keeps a tooltip with a centred pivot from passing the right and top edges: one 200 wide on a
    // layer of 720 gets an x of 620 at most.
    toolTip.SetAnchoredPosition(glm::min(pointer, layer - toolTip.Size() / 2.0f));
}

void ToolTipContainer::CloseToolTip() {
    // The reference is emptied first, so that a nested call during the steps below finds nothing
    // to close again.
    if (const Ref<ToolTip> toolTip = std::exchange(m_currentToolTip, nullptr)) {
        toolTip->GetSceneObject()->SetActive(false);
        Destroy(toolTip->GetSceneObject());
    }
    m_container->GetSceneObject()->SetActive(false);
}

void ToolTipContainer::OnEnable() {
    PopupHost::OnPopupOpened().Add(WhileEnabled(), [this](const Ref<UI::Popup>&) { CloseToolTip(); });
}

void ToolTipContainer::OnPointerDown(const PointerEvent& event) {
    // Remembered so that the release goes to the button that got the press, even if the pointer
    // has moved off it.
    m_pressedButton = ButtonUnder(event);
    Pointer::Send(m_pressedButton, &IPressListener::OnPointerDown, event);
}

void ToolTipContainer::OnPointerUp(const PointerEvent& event) {
    Pointer::Send(std::exchange(m_pressedButton, nullptr), &IPressListener::OnPointerUp, event);
}

void ToolTipContainer::OnPointerClick(const PointerEvent& event) {
    // The context has to be read before CloseToolTip lets go of the tooltip.
    if (m_currentToolTip) {
        m_lastContext = m_currentToolTip->Context();
    }
    // Closes before the click is passed on; afterwards it would close a tooltip that the button
    // had just opened.
    CloseToolTip();
    Pointer::Send(ButtonUnder(event), &IClickListener::OnPointerClick, event);
    m_lastContext.reset();
}

Ref<SceneObject> ToolTipContainer::ButtonUnder(const PointerEvent& event) const {
    for (const Ref<SceneObject>& hit : Pointer::HitsAt(event.position)) {
        // Hits inside the layer are skipped. The first one outside it decides, and hits after that
        // are not tried.
        if (!hit->GetTransform()->IsChildOf(m_container)) {
            return Pointer::NearestListener<Button>(hit);
        }
    }
    return nullptr;
}
