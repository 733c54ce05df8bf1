#pragma once

// A component's part in its object's death: all siblings hear OnDestroyed, and then all hear OnKilled. One of them must
// send Event_LevelObjectDestroy, or the dead object stays in the scene.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void OnDestroyed() {}
    virtual void OnKilled() {}
};
