/*
 * Shows or hides the dot by switching m_blip, which must be assigned.
 */
#include "ui/widgets/ButtonWithBlip.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(ButtonWithBlip) {
    FIELDS(m_blip);
}

void ButtonWithBlip::SetBlipVisible(bool visible) {
    m_blip->SetActive(visible);
}
