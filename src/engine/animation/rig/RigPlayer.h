#pragma once

#include "engine/animation/rig/Rig.h"
#include "engine/animation/rig/RigBone.h"
#include "engine/animation/rig/RigTracks.h"
#include "engine/base/Rect.h"

class DrawList;

// One living copy of a rig: its tracks, its skin and the pose that they give it. A RigRenderer holds one and
// updates it every frame.
class RigPlayer : public RigTracks {
public:
    explicit RigPlayer(Ref<Rig> rig);

    const Rig& GetRig() const { return *m_rig; }
    bool HasAnimation(std::string_view name) const { return m_rig->FindAnimation(name) != nullptr; }
    bool HasSkin(std::string_view name) const { return m_rig->FindSkin(name) != nullptr; }

    // Lets time pass, tells the listeners and poses the bones. With 0 it shows what was just set.
    void Update(float seconds);
    // Poses the bones for the tracks as they stand. With no track playing, the last pose stays.
    void Apply();
    void SetToSetupPose();

    // Shows at once. An unknown skin is an engine error.
    void SetSkin(std::string_view name);
    const std::string& SkinName() const { return m_skin->name; }
    // Empty when there is none.
    Ref<RigBone> FindBone(std::string_view name);

    // Scales the whole figure about its origin; a negative x turns it round.
    Vector2 Scale() const { return m_scale; }
    void SetScale(Vector2 scale);

    // Both in world units around the origin.
    Rect Bounds() const;
    void Draw(DrawList& list, Color tint) const;

private:
    // A sprite as it shows now. The matrix takes art pixels around its pivot to the rig's space.
    struct Cutout {
        const Sprite* sprite = nullptr;
        Matrix matrix;
        Color color;
    };

    void ResetPose();
    void PlaceBones();
    std::optional<Cutout> CutoutOf(size_t bone) const;

    const Rig::Skin* m_skin;
    Vector2 m_scale{1};
    std::vector<BonePose> m_pose;
    std::vector<RigBone> m_bones;
};
