#pragma once

#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"

class Checkpoint;
class CoreLevel;
class GameManager;
class RailHook;
struct Event_GameStateChanged;

// The places that something on a rail is escorted to. None of them counts towards a goal.

// Names the hook that is to be brought to it.
class EscortToTarget : public Behaviour, public ILevelDataLoaded, public DataProvider<EscortToTargetData> {
    DESCRIBED(EscortToTarget, Behaviour)

public:
    Ref<RailHook> Hook() const { return railHook; }
    void OnLevelDataLoaded(CoreLevel& level) override;

private:
    void ApplyData(const EscortToTargetData& data) override { railHookId = data.railHookId; }
    void FillData(EscortToTargetData& data) override { data.railHookId = railHookId; }

    Ref<RailHook> railHook;
    int railHookId = 0;
};

// A trigger that changes colour when a mover first enters, and holds it there for as long as its checkpoint is played.
class EscortToArea : public Behaviour, public IContactListener, public IContactStayListener {
    DESCRIBED(EscortToArea, Behaviour)

private:
    void OnEnable() override;
    void OnStart() override;
    void OnTriggerEnter(const Collision& collision) override;
    void OnTriggerStay(const Collision& collision) override;
    void OnGameStateChanged(const Event_GameStateChanged& change);

    Inject<GameManager> m_gameManager;
    bool completed = false;
    Ref<Checkpoint> parentCheckpoint;
    int currentCheckpointIndex = 0;
};

// Marks a gate at a rail's end.
class Door : public Component {
    DESCRIBED(Door, Component)
};
