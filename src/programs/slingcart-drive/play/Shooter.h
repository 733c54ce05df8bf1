#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "level/birds/flight/AimLineSimulationFrame.h"

class Driver;
class GameDatabase;
class GameManager;
class InputDragToShootImplementation;

// Works the sling of the level on screen with real drags. An aim is how far the finger moves, in pixels.
class Shooter {
public:
    // Waits for a level.
    explicit Shooter(Driver& driver);

    // Taps its way past whatever covers the level. False when the level is won or out of moves instead.
    bool AwaitTurn();
    // Taps once what covers the level, such as a tutorial's popup, unless a bird could be pulled.
    void TapPastCover();
    // Whether a bird could be shot at this moment.
    bool IsReady() const;
    bool HasWon() const { return m_hasWon; }

    // The aim that launches at that angle above the level, with that share of the longest pull.
    Vector2 AimFor(float degrees, float pull) const;
    // The same for each angle and pull.
    std::vector<Vector2> AimsFor(std::span<const std::pair<float, float>> anglesAndPulls) const;
    FlightPath Simulate(Vector2 aim) const;

    // Leaves the finger down.
    void Pull(Vector2 aim);
    void Release();
    void Shoot(Vector2 aim);

    GameManager& Game() const { return *m_game; }

private:
    bool IsOver();
    std::optional<Vector2> FindGrip() const;
    // Where a pull starts, in normalized units.
    Vector2 PullStart() const;
    Vector2 ReleasePointOf(Vector2 aim) const { return ReleasePointOf(aim, PullStart()); }
    Vector2 ReleasePointOf(Vector2 aim, Vector2 start) const;
    // What an aim depends on, in a form that can be compared.
    std::vector<float> PullShape(Vector2 start) const;
    Vector2 WorkOutAim(float degrees, float pull, Vector2 start) const;

    Driver& m_driver;
    Ref<GameManager> m_game;
    Ref<InputDragToShootImplementation> m_input;
    Ref<GameDatabase> m_database;
    bool m_hasWon = false;
};
