#pragma once

#include <optional>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/Described.h"

class BoxCollider;
class Camera;
class Checkpoint;
class LevelObject;

// Finds the places where a magician may reappear. All of them are on screen, with room for its box.
class LandingSearch {
public:
    struct Rules {
        DESCRIBED(Rules)

        // Up to these a block is at rest. The spin counts with its sign, and the angle is that of its top.
        float m_stableBlockMaxVelocity = 0;
        float m_stableBlockMaxAngularVelocity = 0;
        float m_stableBlockMaxAngle = 0;
        // Above whatever it lands on.
        float m_teleportMinHeight = 0;
        float m_teleportMaxHeight = 0;
        float m_pileSearchRadius = 0;
    };

    LandingSearch(Rules rules, Ref<BoxCollider> pig, Ref<Checkpoint> checkpoint, Ref<Camera> camera);

    // The checkpoint's objects, the highest first.
    std::vector<Ref<LevelObject>> ObjectsByHeight() const;
    bool IsSpawnCandidate(const LevelObject* object) const;
    std::optional<Vector2> TryGetSpawnPoint(const LevelObject& candidate) const;
    std::optional<Vector2> FindSpawnPointFromPileBounds() const;
    std::optional<Vector2> FindRandomSpawnPoint() const;

private:
    std::optional<Rect> FindPileBounds() const;
    Ref<LevelObject> FindBiggestPile() const;
    // Raises `base` within the room that there is above `castFrom`.
    std::optional<Vector2> FindSpawnHeight(Vector2 base, Vector2 castFrom) const;
    bool Overlaps(Vector2 point) const;

    Rules m_rules;
    Ref<BoxCollider> m_pig;
    Ref<Checkpoint> m_checkpoint;
    Ref<Camera> m_camera;
    Vector2 m_size;
    float m_maxVelocitySqr;
    LayerMask m_blockMask{"Block"};
    LayerMask m_blockGroundSkyRopeMask{"Block", "Ground", "Sky", "Rope", "Chain"};
};
