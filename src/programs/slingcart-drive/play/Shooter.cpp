#include "programs/slingcart-drive/play/Shooter.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/inject/Container.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Pointer.h"
#include "level/birds/input/InputDragToShootImplementation.h"
#include "level/birds/input/InputReceivers.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "programs/slingcart-drive/Driver.h"
#include "programs/slingcart-drive/Finger.h"

namespace {

constexpr double PopupPatience = 4;
constexpr int SearchSteps = 16;
// In normalized units: beyond any full pull.
constexpr float LongestDrag = 0.4f;

// Where the finger's pull takes the bird, for a few pulls in several directions and of several lengths, as shares of
// the input's scale. The answers change with the sling, the camera, the screen and the aim's settings.
constexpr std::array ShapeSamples{Vector2(0.02f, 0.01f), Vector2(0.15f, -0.05f), Vector2(0.3f, 0.2f),
                                  Vector2(0.05f, 0.35f), Vector2(-0.2f, 0.1f),   Vector2(0.4f, -0.3f)};
constexpr std::size_t ShapesKept = 16;

// Working an aim out takes some 300 conversions between the finger and the world, and a planner asks for 400 aims
// before each shot, so the aims are kept for the shape of the pull that they were worked out for.
struct KnownAims {
    std::vector<float> shape;
    std::map<std::pair<float, float>, Vector2> aims;
};

std::deque<KnownAims> s_knownAims;

// Where a rising function passes zero.
float Solve(float low, float high, const std::function<float(float)>& function) {
    for (int step = 0; step < SearchSteps; ++step) {
        const float middle = (low + high) / 2;
        (function(middle) < 0 ? low : high) = middle;
    }
    return high;
}

} // namespace

Shooter::Shooter(Driver& driver) : m_driver(driver) {
    driver.RunUntil([this] { return (m_game = Scenes::FindComponent<GameManager>()) && m_game->Initialized().Value(); },
                    "a level");
    m_input = Container::Current().Resolve<InputDragToShootImplementation>();
    m_database = Container::Current().Resolve<GameDatabase>();
}

bool Shooter::IsOver() {
    if (!m_game) return true;
    m_hasWon = m_game->GameState() == GameState::Win;
    return m_hasWon || m_game->GameState() == GameState::GameOver;
}

bool Shooter::IsReady() const {
    const Sling& sling = *m_game->Sling();
    const bool hasGoals = m_game->ActiveLevelGoals() && std::ranges::any_of(m_game->ActiveLevelGoals()->Values(),
                                                                            [](int count) { return count > 0; });
    return m_game->GameState() == GameState::PlayerTurn && m_game->IsInputEnabled() && hasGoals &&
           sling.CurrentBird() && !sling.IsAnimating() && !m_input->IsLocked() && FindGrip();
}

// A free spot with room to pull from.
std::optional<Vector2> Shooter::FindGrip() const {
    for (const Vector2 spot : {Vector2(0.45f, 0.6f), Vector2(0.7f, 0.6f), Vector2(0.3f, 0.5f)}) {
        const Vector2 point = spot * Vector2(Screen::Size());
        const Ref<SceneObject> hit = Pointer::HitAt(point);
        if (hit && hit->GetComponentInParent<InputDragReceiver>()) return point;
    }
    return std::nullopt;
}

bool Shooter::AwaitTurn() {
    for (double waited = 0; !m_driver.TryRunUntil([this] { return IsOver() || IsReady(); }, PopupPatience);
         waited += PopupPatience) {
        if (waited > Driver::PatienceSeconds)
            throw DriveFailure("The player's turn never came; the state is {0}", EnumName(m_game->GameState()));
        TapPastCover();
    }
    return !IsOver();
}

// What covers the sling is the game's, such as a tutorial's popup; the testers' tools are no part of it.
void Shooter::TapPastCover() {
    auto buttons = Finger::AllTappable();
    std::erase_if(buttons, [](const Ref<SceneObject>& button) {
        return button->GetTransform()->Root()->GetSceneObject()->Name() == "DebugCanvas";
    });
    if (!FindGrip() && !buttons.empty()) Finger::Tap(m_driver, *buttons.back());
}

Vector2 Shooter::PullStart() const {
    return m_input->ConvertWorldPointToNormalized(m_game->Sling()->SlingStartWorldPos()) +
           VectorLeft * m_database->Config().AimDragStartOffset;
}

Vector2 Shooter::ReleasePointOf(Vector2 aim, Vector2 start) const {
    return m_input->ConvertNormalizedToWorldPoint(
        m_input->ClampAimPosition(start + aim / m_input->NormalizationFactor()));
}

std::vector<float> Shooter::PullShape(Vector2 start) const {
    const CoreLevelConfig& config = m_database->Config();
    const float scale = m_input->NormalizationFactor();
    const Vector2 sling(m_game->Sling()->SlingStartWorldPos());
    std::vector<float> shape{scale, sling.x, sling.y, config.AimMaxDistance, config.AimDragStartOffset};
    for (const Vector2 sample : ShapeSamples) {
        const Vector2 release = ReleasePointOf(sample * scale, start);
        shape.insert(shape.end(), {release.x, release.y});
    }
    return shape;
}

Vector2 Shooter::AimFor(float degrees, float pull) const {
    const std::array anglesAndPulls{std::pair(degrees, pull)};
    return AimsFor(anglesAndPulls).front();
}

// The sling and the camera stay while nothing runs, so one shape of the pull serves all the aims asked for at once.
std::vector<Vector2> Shooter::AimsFor(std::span<const std::pair<float, float>> anglesAndPulls) const {
    const Vector2 start = PullStart();
    std::vector<float> shape = PullShape(start);
    auto known = std::ranges::find(s_knownAims, shape, &KnownAims::shape);
    if (known == s_knownAims.end()) {
        if (s_knownAims.size() == ShapesKept) s_knownAims.pop_front();
        known = s_knownAims.insert(s_knownAims.end(), {std::move(shape), {}});
    }
    std::vector<Vector2> aims;
    for (const auto& [degrees, pull] : anglesAndPulls) {
        const auto [place, isNew] = known->aims.try_emplace({degrees, pull});
        if (isNew) place->second = WorkOutAim(degrees, pull, start);
        aims.push_back(place->second);
    }
    return aims;
}

Vector2 Shooter::WorkOutAim(float degrees, float pull, Vector2 start) const {
    const CoreLevelConfig& config = m_database->Config();
    const float scale = m_input->NormalizationFactor();
    const Vector2 sling(m_game->Sling()->SlingStartWorldPos());
    const auto aimAt = [&](float fingerAngle, float distance) {
        return -(Math::Direction(fingerAngle) * distance + VectorLeft * config.AimDragStartOffset) * scale;
    };
    const auto launchOf = [&](Vector2 aim) { return sling - ReleasePointOf(aim, start); };
    // Just short of the longest, where the length still rises.
    const float length = std::min(pull, 0.999f) * config.AimMaxDistance;
    const auto aimAlong = [&](float fingerAngle) {
        return aimAt(fingerAngle, Solve(0, LongestDrag, [&](float distance) {
                         return Math::Length(launchOf(aimAt(fingerAngle, distance))) - length;
                     }));
    };
    return aimAlong(
        Solve(-90, 90, [&](float fingerAngle) { return Math::AngleOf(launchOf(aimAlong(fingerAngle))) - degrees; }));
}

FlightPath Shooter::Simulate(Vector2 aim) const {
    FlightPath path;
    m_input->SimulateRelease(ReleasePointOf(aim), path);
    return path;
}

void Shooter::Pull(Vector2 aim) {
    const Vector2 grip = FindGrip().value();
    Finger::Pull(m_driver, grip, grip + aim);
    // Held still for this long, the bird goes from exactly where it is.
    m_driver.RunSeconds(m_database->Config().AimAntiSlipMaxAge + Time::FixedDelta());
}

void Shooter::Release() {
    Finger::Release(m_driver, Input::PointerPosition());
}

void Shooter::Shoot(Vector2 aim) {
    Pull(aim);
    Release();
}
