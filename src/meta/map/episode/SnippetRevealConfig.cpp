/*
 * Registers the reveal settings and their four nested groups with reflection, and holds no logic
 * of its own.
 */
#include "meta/map/episode/SnippetRevealConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(SnippetRevealConfig::BubbleAnimationConfig) {
    FIELDS(duration, delay, easeType);
}

DESCRIBE(SnippetRevealConfig::BubbleExplosionStep) {
    FIELDS(particles, disappearAnimationTime, disappearAnimationDelay, finalScale, easeType);
}

DESCRIBE(SnippetRevealConfig::TrailMoveStep) {
    FIELDS(trailObjectTemplate);
}

DESCRIBE(SnippetRevealConfig::RevealStep) {
    FIELDS(particles, animation);
}

DESCRIBE(SnippetRevealConfig) {
    // The registered names carry a prefix that the members lack, so each name is paired with its
    // member by hand.
    type.Field("m_bubbleAnimation", &Self::BubbleAnimation).Field("m_bubbleExplosion", &Self::BubbleExplosion);
    type.Field("m_trailMove", &Self::TrailMove).Field("m_reveal", &Self::Reveal);
}
