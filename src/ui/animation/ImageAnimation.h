#pragma once

#include "core/util/runtime/SceneBehaviour.h"

class Sprite;

// Shows sprites one after the other, round and round, on the image beside it.
class ImageAnimation : public SceneBehaviour {
    DESCRIBED(ImageAnimation, SceneBehaviour)

    void OnAwake() override;
    void OnUpdate() override;
    void UpdateSprite(std::size_t frame);

    std::vector<Ref<Sprite>> m_sprites;
    bool m_setNativeSize = true;
    bool m_randomizeStartTime = false;
    // Rounds a second.
    float speed = 1;

    std::size_t m_currentFrame = 0;
    // From 0 up to 1 within the round.
    float m_time = 0;
};
