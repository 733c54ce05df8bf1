/*
 * Adds the frame's share of the speed to the angle and wraps it at a full turn: 350 and 20 give
 * 10.
 */
#include "ui/widgets/UIRotator.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

DESCRIBE(UIRotator) {
    FIELDS(m_rotationSpeed);
}

void UIRotator::OnFrame() {
    GetTransform()->SetLocalRotation(
        std::fmod(GetTransform()->LocalRotation() + m_rotationSpeed * Time::Delta(), 360.0f));
}
