/*
 * Opens a level and lets tests find, damage and shoot at its parts. Places are relative to the
 * current checkpoint: InWorld adds its position and PlaceOf subtracts it, so with a checkpoint at
 * (10, 2) the place (3, 1) is (13, 3) in the world. The same place means another point once the
 * checkpoint changes.
 */
#include "support/LevelTest.h"

#include "core/events/EventManager.h"
#include "engine/base/Math.h"
#include "engine/scene/Scenes.h"
#include "level/flow/GameManager.h"
#include "level/flow/cart/Cart.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/objects/damage/DamageComponent.h"
#include "programs/slingcart-drive/play/Shooter.h"

#include <algorithm>

void LevelTest::Open(const std::string& level) {
    Run("open-level " + level);
    Run("wait-gone LevelStartPopup");
    RunUntil([] { return !Scenes::FindComponent<Cart>()->IsMoving(); });
    Run("wait-turn");
    Picture(level);
}

GameManager& LevelTest::Game() const {
    return *Scenes::FindComponent<GameManager>();
}

Vector2 LevelTest::InWorld(Vector2 place) const {
    return Game().CurrentCheckpoint()->GetTransform()->Position2D() + place;
}

Vector2 LevelTest::PlaceOf(const Component* part) const {
    return Ref(part)->GetTransform()->Position2D() - InWorld({0, 0});
}

std::vector<RefBase> LevelTest::All(const TypeInfo& type) const {
    return Scenes::FindComponents(type, Inactive::Skip);
}

RefBase LevelTest::Nearest(const TypeInfo& type, Vector2 place) const {
    const std::vector<RefBase> all = All(type);
    const auto nearest = std::ranges::min_element(all, {}, [&](const RefBase& part) {
        return Math::Distance(PlaceOf(static_cast<Component*>(part.GetObject())), place);
    });
    // An empty result, when no active part of the type exists, must be checked for before use.
    return nearest == all.end() ? RefBase() : *nearest;
}

void LevelTest::FirstHit() {
    EventManager::Send(SimpleEvent::BirdFirstHit);
}

void LevelTest::Hurt(const Component* part, float damage) {
    Ref(part)->GetComponent<DamageComponent>()->GiveDamage(nullptr, damage);
}

void LevelTest::Break(const Component* part) {
    Ref(part)->GetComponent<DestroyComponent>()->DestroyObject();
}

void LevelTest::AimAt(Vector2 place) {
    Shooter shooter(m_driver);
    shooter.AwaitTurn();
    // The closest the simulated flight comes to the place, at any of its frames. A flight without
    // frames scores infinity and so loses to one that has some.
    const auto miss = [&](Vector2 aim) {
        float least = Math::Infinity;
        for (const AimLineSimulationFrame& frame : shooter.Simulate(aim)) {
            least = std::min(least, Math::Distance(Vector2(frame.Position), InWorld(place)));
        }
        return least;
    };
    std::vector<Vector2> aims;
    // Tries 120 angles, from -20 to 39.5 degrees, at two pulls each, so 240 aims. On a tie the
    // earlier one wins. Steps of 0.5 are exact in a float, so the count does not drift.
    for (float degrees = -20; degrees < 40; degrees += 0.5f) {
        for (const float pull : {1.f, 0.7f}) {
            aims.push_back(shooter.AimFor(degrees, pull));
        }
    }
    // Leaves the shot pulled but not released, which ShootAt does afterwards.
    shooter.Pull(std::ranges::min(aims, {}, miss));
}

void LevelTest::ShootAt(Vector2 place) {
    AimAt(place);
    Run("release");
}

bool LevelTest::FinishTurn() {
    // Waits for the turn to end first; otherwise the next wait could be met at once by the turn
    // just played. The result returned is whether another player turn came.
    RunUntil([this] { return Game().GameState() != GameState::PlayerTurn; }, 1);
    return RunUntil([this] { return Game().GameState() == GameState::PlayerTurn; }, 30);
}
