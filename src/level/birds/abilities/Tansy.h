#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "level/birds/Bird.h"
#include "level/birds/abilities/Bubble.h"

class Collider;
class LevelObject;

// The bird that, at its first touch, frees all the blocks around it and wraps them in a bubble.
class Tansy : public Bird {
    DESCRIBED(Tansy, Bird)

public:
    std::string GetBirdAudioID() const override { return "cha_tansy"; }
    bool CompletedTurn() const override;
    void ActivateGrumbleMeterAbility() override;

private:
    void OnHitOther(SceneObject&, Vector2, float) override { HandleBubbleCreation(); }
    void OnHitDestroyable(LevelObject&, Vector2, float) override { HandleBubbleCreation(); }
    void HandleBubbleCreation();
    // Frees it of what holds it, and says whether the bubble can take it.
    bool Capture(const LevelObject& object) const;
    void HandleRope() const;
    void AddBubble(const std::vector<Ref<LevelObject>>& captured);
    std::vector<Ref<Collider>> TryGetCloudBlockColliders() const;
    // Whether its bubble, if it has made one, has burst, lost all it held, or gone.
    bool AddBubblesExploded() const;

    // One unit in radius.
    Ref<SceneObject> bubbleTemplate;
    Ref<SceneObject> m_vfxTemplate;
    Ref<SceneObject> m_vfxTemplateAngered;
    Bubble::Tuning m_bubbleTuning;
    float bubbleEffectRadiusBoosted = 5.5f;

    Ref<Bubble> m_bubble;
};
