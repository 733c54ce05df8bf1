/*
 * Moves and scales one sprite along two curves over its duration, between the points that Setup
 * gives it.
 */
#include "level/presentation/effects/SpriteParticle.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"

DESCRIBE(SpriteParticle) {
    FIELDS(sprite, fromPos, toPos, posCurve, sizeCurve, size, duration);
}

void SpriteParticle::Setup(Vector3 source, Vector2 target, Color color) {
    time = 0;
    fromPos = source;
    toPos = {target, 0};
    sprite->SetColor(color);
    Place();
}

void SpriteParticle::OnFrame() {
    time += Time::Delta();
    // Progress is clamped, so the second half holds the end of both curves: with a duration of 1,
    // it stands still from 1 to 2 seconds.
    if (time > 2 * duration) return Destroy(GetSceneObject());
    Place();
}

void SpriteParticle::Place() {
    const float progress = Math::Clamp01(time / duration);
    GetTransform()->SetPosition(Math::Lerp(fromPos, toPos, posCurve.Evaluate(progress)));
    GetTransform()->SetLocalScale(Vector3(size * sizeCurve.Evaluate(progress)));
}
