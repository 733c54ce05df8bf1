/*
 * Closes by way of the container given to Initialize, so that the container also drops its
 * reference and hides its layer. Before Initialize, Close does nothing.
 */
#include "ui/tooltips/ToolTip.h"

#include "engine/reflect/Describe.h"
#include "ui/tooltips/ToolTipContainer.h"

DESCRIBE(ToolTip) {
    FIELDS(m_includeInScreenshots);
    METHODS(Close);
}

void ToolTip::Initialize(Ref<ToolTipContainer> container, std::string context) {
    m_toolTipContainer = std::move(container);
    m_context = std::move(context);
}

void ToolTip::Close() {
    if (m_toolTipContainer) {
        m_toolTipContainer->CloseToolTip();
    }
}
