/*
 * Keeps a phase within the round, turns it into a sprite index and touches the image only when
 * that index changes.
 */
#include "ui/animation/ImageAnimation.h"

#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(ImageAnimation) {
    FIELDS(m_sprites, m_setNativeSize, m_randomizeStartTime, speed);
}

void ImageAnimation::OnAwake() {
    if (m_randomizeStartTime) {
        m_time = Random::Range(0.0f, 1.0f);
    }
    // The first sprite shows until the first update, even when the starting phase is random.
    GetComponent<Image>()->SetSprite(m_sprites.at(m_currentFrame));
    RegisterUpdate();
}

void ImageAnimation::OnUpdate() {
    // The wrap keeps the phase below 1 and so the index below the sprite count: with four sprites,
    // 0.74 gives 2 and 0.75 gives 3.
    m_time = std::fmod(m_time + Time::Delta() * speed, 1.0f);
    UpdateSprite(static_cast<std::size_t>(m_time * static_cast<float>(m_sprites.size())));
}

void ImageAnimation::UpdateSprite(std::size_t frame) {
    if (std::exchange(m_currentFrame, frame) == frame) {
        return;
    }
    const Ref<Image> image = GetComponent<Image>();
    image->SetSprite(m_sprites.at(frame));
    if (m_setNativeSize) {
        image->SetNativeSize();
    }
}
