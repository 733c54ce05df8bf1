#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Vector.h"

class Driver;

// A player without a plan: taps, drags and presses the back key at random. Pure chance wins no level and so sees little
// of the game, which is why it has keen spells, in which most of its inputs lead onward. Between spells it may put the
// game away for hours or lose its connection. When it quits the game, it starts it again.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : m_driver(driver), m_random(seed) {}

    void Play(int inputs);
    // Where it has been: each scene and popup, and how often.
    std::string Report() const;

private:
    void BeginSpell();
    void ActAtRandom();
    // False when it sees no way.
    bool TryToGetOn();
    bool TryToShoot();
    void NoteSights();
    Vector2 AnyPoint();
    // Null when no button is free.
    std::optional<Vector2> AnyButtonPoint();

    Driver& m_driver;
    RandomSource m_random;
    bool m_isKeen = false;
    bool m_hasCutConnection = false;
    std::vector<std::string> m_inSight;
    std::map<std::string, int> m_timesSeen;
};
