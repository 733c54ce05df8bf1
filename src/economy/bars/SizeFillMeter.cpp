/*
 * Passes one fill value on to a list of SizeFill widgets and reads it back from the first, or 0
 * from an empty list.
 */
#include "economy/bars/SizeFillMeter.h"

#include "engine/reflect/Describe.h"
#include "ui/widgets/SizeFill.h"

DESCRIBE(SizeFillMeter) {
    FIELDS(m_sizeFills);
}

float SizeFillMeter::GetCurrentFill() const {
    return m_sizeFills.empty() ? 0 : m_sizeFills.front()->GetCurrentFill();
}

void SizeFillMeter::SetCurrentFill(float fill) {
    for (const Ref<SizeFill>& sizeFill : m_sizeFills) {
        sizeFill->SetFill(fill);
    }
}
