/*
 * Swaps a renderer's sprite on a countdown that OnEnable starts and OnLateFrame runs down.
 */
#include "level/objects/animation/EyeBlinker.h"

#include "core/util/scene/MiscUtils.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"

DESCRIBE(EyeBlinker) {
    OPTIONAL_FIELDS(openedEyes, closedEyes);
    FIELDS(blinkEveryXSeconds, blinkDuration, m_eyesOpened);
}

void EyeBlinker::OnEnable() {
    m_renderer = MiscUtils::GetOrAddComponent<SpriteRenderer>(GetSceneObject());
    if (openedEyes) {
        m_renderer->SetSprite(openedEyes);
    }
    m_timer = Random::Range(blinkEveryXSeconds.x, blinkEveryXSeconds.y);
}

void EyeBlinker::OnLateFrame() {
    m_timer -= Time::Delta();
    if (m_timer > 0) {
        return;
    }
    m_eyesOpened = !m_eyesOpened;
    m_renderer->SetSprite(m_eyesOpened ? openedEyes : closedEyes);
    // Open eyes last a random time, closed ones a fixed time: by default 0.5 to 5 seconds against
    // 0.3. Time past zero is dropped, not carried over.
    m_timer = m_eyesOpened ? Random::Range(blinkEveryXSeconds.x, blinkEveryXSeconds.y) : blinkDuration;
}
