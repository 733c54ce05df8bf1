#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"
#include "level/presentation/visuals/InOutFade.h"

class CobbInfluenceBlockComponent;
class LevelObject;
class SpriteRenderer;

// Shows the area in which Cobb looks for targets: a marker at its centre, and a highlight on the blocks that may be
// next. Markers fade out by themselves, also once the bird is gone.
class CobbInfluenceVisuals : public Behaviour {
    DESCRIBED(CobbInfluenceVisuals, Behaviour)

public:
    void CreateTargetingVisuals(Vector2 position);
    // Replaces a marker that stands elsewhere.
    void MoveTo(Vector2 position);
    void HideTargetingVisuals();
    // None while no marker marks the area.
    std::optional<Vector2> Centre() const;

    // These, and no others.
    void Highlight(const std::vector<Ref<LevelObject>>& objects);

private:
    struct InfluenceVisualData {
        Ref<SpriteRenderer> Marker;
        double StartTime;
        std::shared_ptr<InOutFade> Fader;
        // The hide that is waiting for it to have been seen long enough.
        Tween ActiveTween = {};

        void CancelTween();
        // Ends its fade and gives the marker back to the pool.
        void Dispose();
    };

    void OnDestroy() override;
    void DisposeInfluenceVisualWithFadeOut(Ref<SpriteRenderer> marker);
    static Routine FadeOut(InfluenceVisualData visual, float seconds);

    Ref<SpriteRenderer> m_influenceSphere;
    float m_minimumInfluenceTtl = 0;
    float m_influenceFadeInTime = 0.2f;
    float m_influenceFadeOutTime = 0.5f;

    // The oldest first.
    std::vector<InfluenceVisualData> m_influenceVisuals;
    OrderedSet<Ref<CobbInfluenceBlockComponent>> m_influenceEffects;
};
