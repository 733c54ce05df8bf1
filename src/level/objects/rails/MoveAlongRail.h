#pragma once

#include "engine/base/Vector.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

class PhysicsBody;
class Rail;
class Spline;
struct Event_GameStateChanged;

// Holds a body on a rail, and moves it along: only when it is pushed, by one point each turn, or by a motor.
class MoveAlongRail : public Behaviour, public IContactStayListener {
    DESCRIBED(MoveAlongRail, Behaviour)

public:
    enum class MoveType { FreeBody, MoveAtNextTurn, Motorized };

    void FreezeForSomeTime();
    bool IsOverlappingCurrentGoal() const;
    // The first call, that of the first turn, does nothing. An open rail is travelled to and fro.
    void MoveToNextPoint();
    int GoalPoint() const { return currentGoalSplinePoint; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnContactStay(const Collision& collision) override;
    void OnGameStateChanged(const Event_GameStateChanged& change);
    bool HasRail() const;
    void HoldOnRail(const Spline& spline);
    void PullTowardGoal(const Spline& spline);
    void Push(Vector2 force);

    Ref<Rail> rail;
    MoveType moveType = MoveType::FreeBody;
    float timeBetweenPoints = 5;
    float moveForce = 1000;
    float motorVelocity = 2;
    float motorForce = 170;
    // The share of its force that it gives up while it touches something.
    float ifTouchForceReduce = 0;
    int direction = 1;

    Ref<PhysicsBody> body;
    // From 0 to 1, on the way to the goal point.
    float position = 0;
    Vector2 currentGoalPosition{0};
    int currentGoalSplinePoint = 0;
    int previousGoalSplinePoint = 0;
    bool firstGameStateChange = true;
    float currentClosestSplineT = 0;
    Vector2 currentTangent{0};
    Vector2 currentNormal{0};
    float currentTangentialVelocity = 0;
    float freezeTimeLeft = 0;
    float forceReduceTimeLeft = 0;
};

ENUM_NAMES(MoveAlongRail::MoveType, FreeBody, MoveAtNextTurn, Motorized)
