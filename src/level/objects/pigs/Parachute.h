#pragma once

#include "engine/async/Subject.h"
#include "engine/scene/Behaviour.h"

// A parachute's canopy. A bird that hits it says so here, and flies on.
class Parachute : public Behaviour {
    DESCRIBED(Parachute, Behaviour)

public:
    Observable<> BirdCollisionObservable() const { return m_birdCollisionSubject; }
    void OnBirdCollision() { m_birdCollisionSubject.Emit({}); }

private:
    void OnDestroy() override { m_birdCollisionSubject.Complete(); }

    Subject<Unit> m_birdCollisionSubject;
};
