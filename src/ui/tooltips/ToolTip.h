#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/ui/pointer/PointerEvent.h"

class ToolTipContainer;

// The base of what PopupHost::ShowToolTip shows. The next tap, on it or anywhere else, closes it.
class ToolTip : public SceneBehaviour, public IPressListener, public IClickListener {
    DESCRIBED(ToolTip, SceneBehaviour)

public:
    void Initialize(Ref<ToolTipContainer> container, std::string context);
    void Close();
    // What it was opened for, in the caller's words.
    const std::string& Context() const { return m_context; }

    bool IncludeInScreenshots() const { return m_includeInScreenshots; }
    virtual bool ShowTooltipPreview(int /*state*/) { return false; }

    void OnPointerDown(const PointerEvent&) override { Close(); }
    void OnPointerClick(const PointerEvent&) override { Close(); }

private:
    bool m_includeInScreenshots = true;
    std::string m_context;
    Ref<ToolTipContainer> m_toolTipContainer;
};
