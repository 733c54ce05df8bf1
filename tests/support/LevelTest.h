#pragma once

#include "level/model/LevelObject.h"
#include "support/GameTest.h"

#include <string>
#include <vector>

class GameManager;

// Plays a level in the real game, through the driver, for tests that look at its single objects. Places are those of
// the level's source: from the current checkpoint's left edge and ground line. An engine error fails the test.
class LevelTest : public GameTest {
protected:
    using GameTest::GameTest;

    // As far as the first turn.
    void Open(const std::string& level);
    void RunFrames(int count = 1) { m_driver.RunFrames(count); }
    void RunSeconds(double seconds) { m_driver.RunSeconds(seconds); }
    // False when the time ran out first.
    bool RunUntil(const std::function<bool()>& isDone, double seconds = 15) {
        return m_driver.TryRunUntil(isDone, seconds);
    }

    GameManager& Game() const;
    Vector2 InWorld(Vector2 place) const;
    Vector2 PlaceOf(const Component* part) const;
    // All that there are now.
    template <class T>
    std::vector<Ref<T>> All() const {
        return detail::Typed<T>(All(TypeOf<T>()));
    }
    // The one nearest to the place.
    template <class T = LevelObject>
    Ref<T> At(float x, float y) const {
        return Ref<T>::FromErased(Nearest(TypeOf<T>(), {x, y}));
    }

    // Has the level believe that a bird has hit, from which moment on contacts do damage.
    void FirstHit();
    void Hurt(const Component* part, float damage);
    void Break(const Component* part);
    // Draws the sling so that the flight leads through the place, and holds it there.
    void AimAt(Vector2 place);
    void ShootAt(Vector2 place);
    // Until the turn after this one begins.
    bool FinishTurn();

private:
    std::vector<RefBase> All(const TypeInfo& type) const;
    RefBase Nearest(const TypeInfo& type, Vector2 place) const;
};
