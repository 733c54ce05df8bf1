#pragma once

#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "level/birds/flight/AimLineSimulationFrame.h"
#include "level/flow/goals/GoalCounts.h"

class Collider;
class LevelObject;
class RandomSource;
class Shooter;

// Chooses shots as a fair player would: it rates what stands in the checkpoint by how much breaking it helps the goals,
// and takes the aim at whose end the bird's ability reaches the most. It tires of spots that it has tried in vain.
class ShotPlanner {
public:
    explicit ShotPlanner(const Shooter& shooter) : m_shooter(shooter) {}

    Vector2 ChooseAim();
    // Aims as a person does, with the launch angle in degrees and the share of the longest pull: at one thing that
    // is worth breaking, picked the more often the more it is worth, along a line that passes close to it, and then
    // off by the hand's error, a normal spread of so many degrees and so much of a pull.
    std::pair<float, float> ChooseLikeAPerson(RandomSource& hand, float angleSpread, float pullSpread);

private:
    struct Prize {
        Ref<LevelObject> object;
        Ref<Collider> collider;
        float worth;
    };

    void RatePrizes();
    std::vector<std::pair<float, float>> AllAnglesAndPulls() const;
    static float WorthFor(const LevelObject& goal, const Prize& prize);
    float Rate(const FlightPath& path) const;
    float RateAbility(Vector2 impact) const;
    float RatePassage(const FlightPath& path) const;

    const Shooter& m_shooter;
    std::vector<Prize> m_prizes;
    // Where the birds have landed since the goals last changed.
    std::vector<Vector2> m_vainSpots;
    GoalCounts m_lastGoals;
};
