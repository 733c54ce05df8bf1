#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/inject/Inject.h"
#include "engine/ui/pointer/PointerEvent.h"

class Container;
class RectTransform;
class ToolTip;

// Shows one tooltip at a time on a layer that covers the screen. A tap on the layer closes the tooltip and goes on to
// the button beneath, so it costs the player nothing; the button that opened the tooltip cannot reopen it in that tap.
// A popup that opens closes it too, as it would otherwise hang over the popup's title and take its taps.
class ToolTipContainer : public SceneBehaviour, public IPressListener, public IClickListener {
    DESCRIBED(ToolTipContainer, SceneBehaviour)

public:
    // At the pointer, in place of any other.
    Ref<ToolTip> ShowToolTip(const Ref<ToolTip>& original, const std::string& context);
    void CloseToolTip();
    bool IsShowingToolTip() const { return m_currentToolTip.IsAlive(); }

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void PlaceAtPointer(RectTransform& toolTip) const;
    Ref<SceneObject> ButtonUnder(const PointerEvent& event) const;

    // Active only while a tooltip is shown.
    Ref<RectTransform> m_container;
    Inject<Container> m_services;
    Ref<ToolTip> m_currentToolTip;
    // Of the tooltip that the present tap is closing.
    std::optional<std::string> m_lastContext;
    Ref<SceneObject> m_pressedButton;
};
