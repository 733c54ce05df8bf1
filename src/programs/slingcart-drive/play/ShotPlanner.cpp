/*
 * Chooses where to shoot by simulating a fixed grid of angles and pulls and rating each flight.
 * RatePrizes first gives every active object with a collider a worth, based on how breaking it
 * would help the goals; Rate then scores a path by what the bird reaches at its end and passes on
 * its way. ChooseAim takes the best rating and remembers where that shot ends, so that repeating a
 * fruitless one loses its appeal. ChooseLikeAPerson instead picks one target by chance, takes a
 * line that comes close to it and adds an unsteady hand. While a tutorial shows its own line, both
 * simply follow that.
 */
#include "programs/slingcart-drive/play/ShotPlanner.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/util/rules/BlockKinds.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Rect.h"
#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "level/birds/Bird.h"
#include "level/birds/flight/TrajectoryCalculator.h"
#include "level/birds/sling/Sling.h"
#include "level/characters/frog/FrogComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/BirdType.h"
#include "level/model/LevelObject.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/chains/Chain.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/ExplosionComponent.h"
#include "level/objects/floating/CloudBlockComponent.h"
#include "level/objects/light/LightSourceComponent.h"
#include "level/objects/locks/KeyComponent.h"
#include "programs/slingcart-drive/play/Shooter.h"

namespace {

constexpr float LeastAngle = -30;
constexpr float MostAngle = 68;
// From -30 to 68 in steps of 2 makes 50 angles, and with the 8 pulls below 400 aims to simulate
// for each choice.
constexpr float AngleStep = 2;
constexpr std::array Pulls{1.f, 0.92f, 0.84f, 0.76f, 0.68f, 0.6f, 0.52f, 0.44f};

// What it is worth to break a goal itself, what keeps it from being met, and anything else that is close to it.
constexpr float GoalWorth = 10;
constexpr float ObstacleWorth = 5;
constexpr float NeighbourWorth = 1;
constexpr float ExplosiveFactor = 6;

constexpr float BlastRadius = 3;
constexpr float PunchRadius = 3.5f;
constexpr int Punches = 3;
constexpr float DashLength = 6;
constexpr float DashWidth = 0.8f;
constexpr float AngerFactor = 1.8f;
constexpr float BirdRadius = 0.45f;
constexpr float VainRadius = 1.5f;

// A cloud counts even without a damage component; anything else needs one that is neither
// indestructible nor already destroyed.
bool CanBeBroken(const LevelObject& object) {
    const auto damage = object.GetLevelComponent<DamageComponent>();
    return object.HasLevelComponent<CloudBlockComponent>() ||
           (damage && !damage->Indestructible() && !damage->IsDestroyed());
}

// Whether it is a link of a chain that holds the goal, or hangs on that chain too.
bool IsTiedTo(const LevelObject& goal, const LevelObject& object) {
    // A goal without an anchor hangs on no chain, so the chain manager is not even asked.
    const auto anchor = goal.GetLevelComponent<AnchorComponent>();
    return anchor &&
           std::ranges::any_of(Container::Current().Resolve<ChainManager>()->GetChainsAttachedToObject(anchor),
                               [&object](const Ref<Chain>& chain) {
                                   const auto other = object.GetLevelComponent<AnchorComponent>();
                                   return (other && chain->IsAttachedTo(other)) ||
                                          std::ranges::count(chain->Links(), Ref(&object)) > 0;
                               });
}

bool Holds(const LevelObject& object, const LevelObject& goal) {
    const auto frog = object.GetLevelComponent<FrogComponent>();
    return goal.GetTransform()->IsChildOf(object.GetTransform()) || (frog && frog->TrappedTarget() == &goal);
}

// The way that must be clear for the goal to be met.
bool IsInTheWay(const LevelObject& goal, GoalType type, const Collider& collider) {
    // Widened sideways by the bird's radius, so that a goal just past the collider's edge still
    // counts as in its column. Above and below are judged by the centre.
    const Rect bounds = collider.Bounds().Expanded({BirdRadius, 0});
    const bool isInColumn = goal.Position().x > bounds.XMin() && goal.Position().x < bounds.XMax();
    switch (type) {
        case GoalType::DropToBreak: return isInColumn && bounds.Center().y < goal.Position().y;
        case GoalType::ReleaseUpwards: return isInColumn && bounds.Center().y > goal.Position().y;
        case GoalType::Firefly: return collider.SignedDistance(goal.Position()) < 1;
        case GoalType::Light:
            // Looks at where the beams end now, not at the goal: whatever touches the end of a
            // beam is taken to be blocking it.
            return std::ranges::any_of(
                Scenes::FindComponents<LightSourceComponent>(), [&collider](const Ref<LightSourceComponent>& source) {
                    return collider.SignedDistance(source->GetLightBeamLastPosition()) < BirdRadius;
                });
        default: return false;
    }
}

// The first frames are not tested by the simulation, so the bird may stop before its line ends.
FlightPath UntilFirstTouch(FlightPath path) {
    // Checks the later half of the untested frames. Cutting after the touching frame keeps it as
    // the last one, which the ratings read as the point of impact, and the shorter size also ends
    // this loop.
    for (std::size_t index = TrajectoryCalculator::COL_CHECK_SKIP / 2;
         index < path.size() && index <= TrajectoryCalculator::COL_CHECK_SKIP; ++index) {
        if (!Physics::OverlapCircle(path[index].Position, BirdRadius, {"Ground", "Block", "Chain"}, 1).empty())
            path.resize(index + 1);
    }
    return path;
}

} // namespace

// Stores the current goal counts and compares them with those of the previous call. Any change
// means that something was achieved, so the spots held to be vain get a fresh chance.
Vector2 ShotPlanner::ChooseAim() {
    if (const GoalCounts goals = *m_shooter.Game().ActiveLevelGoals(); std::exchange(m_lastGoals, goals) != goals)
        m_vainSpots.clear();
    // Must come before the loop, since Rate reads the prizes and they have to match the level as
    // it stands now.
    RatePrizes();

    const std::vector<std::pair<float, float>> anglesAndPulls = AllAnglesAndPulls();
    Vector2 bestAim{0};
    Vector2 bestSpot{0};
    // Lets the first path win whatever its rating, as those for a tutorial's line are zero or
    // less. On a tie the earlier aim stays, which is the one with the longer pull or the lower
    // angle.
    float bestRating = -Math::Infinity;
    for (const Vector2 aim : m_shooter.AimsFor(anglesAndPulls)) {
        const FlightPath path = UntilFirstTouch(m_shooter.Simulate(aim));
        if (const float rating = Rate(path); rating > bestRating) {
            bestRating = rating;
            bestAim = aim;
            bestSpot = path.back().Position;
        }
    }
    // Noted before the shot's outcome is known. If it changes the goals, the next call clears the
    // list; if not, the spot counts against similar shots.
    m_vainSpots.push_back(bestSpot);
    return bestAim;
}

std::vector<std::pair<float, float>> ShotPlanner::AllAnglesAndPulls() const {
    std::vector<std::pair<float, float>> anglesAndPulls;
    for (const float pull : Pulls) {
        // These whole numbers are exact as floats, so the last step lands on 68 and is included.
        for (float degrees = LeastAngle; degrees <= MostAngle; degrees += AngleStep) {
            anglesAndPulls.emplace_back(degrees, pull);
        }
    }
    return anglesAndPulls;
}

// Returns an angle and a share of the pull, not an aim in pixels. The lists of angles, aims, paths
// and misses run in parallel, so an index found in one holds for all.
std::pair<float, float> ShotPlanner::ChooseLikeAPerson(RandomSource& hand, float angleSpread, float pullSpread) {
    const std::vector<std::pair<float, float>> anglesAndPulls = AllAnglesAndPulls();
    const std::vector<Vector2> aims = m_shooter.AimsFor(anglesAndPulls);
    std::vector<FlightPath> paths;
    for (const Vector2 aim : aims) {
        paths.push_back(UntilFirstTouch(m_shooter.Simulate(aim)));
    }

    // How close each line comes to what is aimed at; a tutorial's line is followed as it is drawn.
    std::vector<float> misses(paths.size(), Math::Infinity);
    if (const LineRenderer& preview = *m_shooter.Game().Sling()->AimHelperLinePreviewRenderer();
        preview.IsEnabled() && preview.PointCount() > 0) {
        for (std::size_t index = 0; index < paths.size(); ++index) {
            // With a tutorial's line, Rate gives the negated distance from it, so the sign is
            // turned back to make smaller mean closer.
            misses[index] = -Rate(paths[index]);
        }
    } else {
        RatePrizes();
        // Worthless prizes have no share in the draw below. This thins out the member list itself,
        // which is rebuilt at the next rating.
        std::erase_if(m_prizes, [](const Prize& prize) { return prize.worth <= 0; });
        // What the line cannot reach is given up for the next thing that catches the eye.
        constexpr float Reach = 1;
        while (!m_prizes.empty()) {
            float total = 0;
            for (const Prize& prize : m_prizes) {
                total += prize.worth;
            }
            float pick = hand.Value() * total;
            // Draws by worth. With worths 10, 5 and 1 the total is 16; a draw of 0.7 gives 11.2,
            // which the first brings to 1.2 and the second below zero, so the second is the
            // target.
            auto target =
                std::ranges::find_if(m_prizes, [&pick](const Prize& prize) { return (pick -= prize.worth) < 0; });
            // Rounding can leave a remainder after the last prize, which then gets the pick.
            if (target == m_prizes.end()) target = std::prev(m_prizes.end());
            for (std::size_t index = 0; index < paths.size(); ++index) {
                for (const AimLineSimulationFrame& frame : paths[index]) {
                    misses[index] = std::min(misses[index], target->collider->SignedDistance(Vector2(frame.Position)));
                }
            }
            // The last prize is kept even when out of reach, so the nearest line to it is used
            // instead of none.
            if (std::ranges::min(misses) < Reach || m_prizes.size() == 1) break;
            m_prizes.erase(target);
            // The misses only ever shrink, so those for the dropped target must not carry over to
            // the next.
            std::ranges::fill(misses, Math::Infinity);
        }
    }

    // Any line that looks as good as the best will do.
    constexpr float Slack = 0.3f;
    // With no prize at all every miss is still infinite, and so is the best; all lines then pass
    // the test below and any may be chosen.
    const float best = std::ranges::min(misses);
    std::vector<std::size_t> good;
    for (std::size_t index = 0; index < misses.size(); ++index) {
        if (misses[index] <= best + Slack) good.push_back(index);
    }
    // The best line passes its own test, so there is at least one to draw from.
    const auto [degrees, pull] = anglesAndPulls[good[hand.Range(0, static_cast<int>(good.size()))]];
    const auto normal = [&hand] {
        // Box and Muller's way from two even draws.
        return std::sqrt(-2 * std::log(1 - hand.Value())) * std::cos(2 * Math::Pi * hand.Value());
    };
    // The pull is kept between 0.22, half of the weakest in the grid, and 1. The angle has no
    // limit and may leave the grid. The angle's draws come first, as braces evaluate from left to
    // right.
    return {degrees + angleSpread * normal(), Math::Clamp(pull + pullSpread * normal(), Pulls.back() / 2, 1.f)};
}

void ShotPlanner::RatePrizes() {
    std::vector<Ref<LevelObject>> objects = m_shooter.Game().LevelObjects();
    std::erase(objects, nullptr);
    m_prizes.clear();
    for (const Ref<LevelObject>& object : objects) {
        const auto collision = object->GetLevelComponent<CollisionComponent>();
        // Such an object is no target, but it stays in the list and can still be a goal that gives
        // worth to others.
        if (!collision || !object->GetSceneObject()->IsActiveInHierarchy()) continue;
        Prize prize{object, collision->Collider2D(), 0};
        // Sums over all goals, so an object that helps with several is worth more than one that
        // helps with a single one.
        for (const Ref<LevelObject>& goal : objects) {
            prize.worth += WorthFor(*goal, prize);
        }
        // What cannot be broken can still be pushed.
        if (!CanBeBroken(*object)) prize.worth = std::min(prize.worth, NeighbourWorth);
        // Added after the cap for unbreakable things, so a key keeps its full worth. The factor
        // for explosives comes last and multiplies everything: a breakable one worth 5 becomes 30.
        if (object->HasLevelComponent<KeyComponent>()) prize.worth += GoalWorth;
        if (object->HasLevelComponent<ExplosionComponent>()) prize.worth *= ExplosiveFactor;
        m_prizes.push_back(prize);
    }
}

// The first case that fits decides, from the strongest to the weakest. An object without a goal
// component, or with no amount left to count, gives nothing.
float ShotPlanner::WorthFor(const LevelObject& goal, const Prize& prize) {
    const auto counter = goal.GetLevelComponent<LevelGoalComponent>();
    if (!counter || counter->GoalAmount() < 1) return 0;
    if (Holds(*prize.object, goal)) return GoalWorth;
    if (IsTiedTo(goal, *prize.object) || IsInTheWay(goal, counter->GoalType(), *prize.collider)) return ObstacleWorth;
    // Falls with the square of the distance: 1 at the goal itself, and at 3 units 1 / (1 + 9 / 3)
    // = 0.25.
    return NeighbourWorth / (1 + Math::LengthSquared(prize.object->Position() - goal.Position()) / BlastRadius);
}

float ShotPlanner::Rate(const FlightPath& path) const {
    // Needs a path with at least one frame.
    const Vector2 impact = path.back().Position;
    // A tutorial only lets the bird go along its own line.
    if (const LineRenderer& preview = *m_shooter.Game().Sling()->AimHelperLinePreviewRenderer();
        preview.IsEnabled() && preview.PointCount() > 0) {
        const Vector2 middle = path[path.size() / 2].Position;
        // Compares the end and the middle of both lines, so a path that ends in the right place by
        // another arc still loses. A perfect match gives 0.
        return -Math::Distance(impact, preview.Points().back()) -
               Math::Distance(middle, preview.Point(preview.PointCount() / 2));
    }

    // A line that ends in mid-air earns nothing for its end, but what it passes still counts.
    const bool hitsSomething =
        !Physics::OverlapCircle(impact, 2 * BirdRadius, {"Ground", "Block", "AdditionalBlock", "Chain"}, 1).empty();
    const auto tries = std::ranges::count_if(
        m_vainSpots, [impact](Vector2 spot) { return Math::Distance(spot, impact) < VainRadius; });
    // Earlier shots that ended nearby divide the rating by 1.5 after one, 3 after two and 5.5
    // after three, so other spots soon overtake it.
    return ((hitsSomething ? RateAbility(impact) : 0) + RatePassage(path)) / (1 + tries * tries / 2.f);
}

float ShotPlanner::RateAbility(Vector2 impact) const {
    // Needs a bird on the sling, which Shooter::IsReady checks for.
    const Bird& bird = *m_shooter.Game().Sling()->CurrentBird();
    const float size = bird.IsAngered() ? AngerFactor : 1;
    const bool dashes = bird.birdType == BirdType::Flick || bird.birdType == BirdType::Quist;
    const Vector2 dash = bird.birdType == BirdType::Flick ? VectorRight : VectorDown;

    std::vector<float> gains;
    for (const Prize& prize : m_prizes) {
        const float distance = prize.collider->SignedDistance(impact);
        // Fades evenly from the impact to the edge of the radius: at 1.5 units the share is 0.5,
        // or about 0.72 for an angered bird, whose radius is 5.4.
        float share = Math::Clamp01(1 - distance / (BlastRadius * size));
        if (dashes) {
            // The point of the dash nearest to the prize, held within its length so that nothing
            // behind the bird counts as hit.
            const float along = Math::Clamp(Math::Dot(prize.object->Position() - impact, dash), 0, DashLength * size);
            // What the dash brushes counts in full. The rest is cut sharply, from a share of 0.5
            // to 0.125, so that lines whose dash hits something win.
            share = prize.collider->SignedDistance(impact + dash * along) < DashWidth * size ? 1 : share * share / 2;
        } else if (bird.birdType == BirdType::Cobb) {
            // In full below 0.9 units, then at least half up to the punch radius, so 1.5 units
            // gives 0.75. Beyond that a little remains, such as 0.25 at 4 units, which still
            // favours ending closer.
            share = distance < 2 * BirdRadius ? 1 : distance < PunchRadius ? (1 + share) / 2 : 1 / distance;
        }
        gains.push_back(prize.worth * share);
    }
    // Largest first, so that the cut below keeps the three best gains.
    std::ranges::sort(gains, std::greater());
    if (bird.birdType == BirdType::Cobb && gains.size() > Punches) gains.resize(Punches);
    return std::reduce(gains.begin(), gains.end());
}

// For the best of the ropes and clouds that it flies through.
float ShotPlanner::RatePassage(const FlightPath& path) const {
    float best = 0;
    for (const Prize& prize : m_prizes) {
        const std::string& layer = prize.collider->GetSceneObject()->Layer();
        // Skips what could not beat the best so far before the costlier walk along the path.
        if (prize.worth <= best || (layer != "Rope" && layer != "OnlyBlockCollision")) continue;
        if (std::ranges::any_of(path, [&prize](const AimLineSimulationFrame& frame) {
                return prize.collider->SignedDistance(Vector2(frame.Position)) < BirdRadius;
            }))
            best = prize.worth;
    }
    // The largest worth and not the sum, so flying through many ropes is no better than through
    // the most valuable one.
    return best;
}
