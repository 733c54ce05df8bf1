#pragma once

#include "core/util/runtime/SceneBehaviour.h"

class RectTransform;
class RigBone;
class RigRenderer;

// Keeps interface elements pinned to bones of the rig beside it.
class SkeletonGraphicUI : public SceneBehaviour {
    DESCRIBED(SkeletonGraphicUI, SceneBehaviour)

public:
    Ref<RigRenderer> Animator() const;

    void AddOverlay(Ref<RectTransform> rect, const std::string& boneName);
    void RemoveOverlay(const Ref<RectTransform>& rect);

private:
    struct Overlay {
        Ref<RectTransform> transform;
        Ref<RigBone> bone;
    };

    void OnLateUpdate() override;

    std::vector<Overlay> m_overlays;
};

// A rig of the world is painted under a canvas as it is, at its drawn size, so it is pinned to in the same way.
using SkeletonAnimationUI = SkeletonGraphicUI;
