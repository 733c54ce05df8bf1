#pragma once

#include <vector>

#include "engine/base/OrderedSet.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "level/characters/frog/FrogManager.h"

class ChainManager;
class LevelObject;

// Judges a checkpoint's objects as Cobb's next target. It keeps references to all that it is given, so it is made for
// one question.
class CobbTargeting {
public:
    using Objects = std::vector<Ref<LevelObject>>;

    CobbTargeting(const Objects& objects, const OrderedSet<Ref<LevelObject>>& ignored, const FrogManager& frogs,
                  const ChainManager& chains)
        : m_objects(objects), m_ignored(ignored), m_frogs(frogs), m_chains(chains) {}

    // Goals come first, then the blocks that hold goals up or down; all within the radius before any beyond it. Without
    // a valid target it falls back on an ignored one that still stands.
    Ref<LevelObject> Choose(Vector2 centre, float radius, bool isFirstHit) const;
    Objects TargetsWithin(Vector2 centre, float radius) const;

    // For the nearest of those that lies straight above the position, or with -1 below it, and whose near side is
    // within reach: the farther, the less, below 0 for a goal centred out of reach. 0 when none is.
    static float GetExtraScore(const std::vector<Rect>& goals, Vector2 position, float yMultiplier);

private:
    // The bounds of the goals that blocks may be holding.
    struct HeldGoals {
        std::vector<Rect> toDrop;
        std::vector<Rect> toRelease;
    };

    bool IsValidTarget(const Ref<LevelObject>& object) const;
    HeldGoals FindHeldGoals() const;
    float Worth(const LevelObject& object, const HeldGoals& goals) const;
    float GetExtraScoreForChainedItem(const LevelObject& object) const;
    Ref<LevelObject> RandomIgnoredSurvivor() const;

    const Objects& m_objects;
    const OrderedSet<Ref<LevelObject>>& m_ignored;
    const FrogManager& m_frogs;
    const ChainManager& m_chains;
};
