#pragma once

#include "engine/async/Ease.h"
#include "engine/scene/DataAsset.h"

class SceneObject;

// The pace and the effects of a snippet's reveal. Times are seconds.
class SnippetRevealConfig : public DataAsset {
    DESCRIBED(SnippetRevealConfig, DataAsset)

public:
    struct BubbleAnimationConfig {
        DESCRIBED(BubbleAnimationConfig)

        float duration = 0.5f;
        // From one bubble to the next.
        float delay = 0.5f;
        EaseType easeType = EaseType::BackOut;
    };

    struct BubbleExplosionStep {
        DESCRIBED(BubbleExplosionStep)

        Ref<SceneObject> particles;
        float disappearAnimationTime = 0;
        // From the start of the burst to the first reveal.
        float disappearAnimationDelay = 0;
        float finalScale = 0;
        EaseType easeType{};
    };

    struct TrailMoveStep {
        DESCRIBED(TrailMoveStep)

        Ref<SceneObject> trailObjectTemplate;
    };

    struct RevealStep {
        DESCRIBED(RevealStep)

        Ref<SceneObject> particles;
        // A clip that every snippet has.
        std::string animation;
    };

    BubbleAnimationConfig BubbleAnimation;
    BubbleExplosionStep BubbleExplosion;
    TrailMoveStep TrailMove;
    RevealStep Reveal;
};
