#pragma once

// What a PhysicsComponent asks of its siblings, and tells them.

class IImmovable {
public:
    virtual ~IImmovable() = default;
    virtual void OnImmovableStateChanged(bool immovable) = 0;
};

class IImmovableOverride {
public:
    virtual ~IImmovableOverride() = default;
    virtual bool IsImmovable() const = 0;
    virtual bool IsHinged() const = 0;
};

class IMassOverride {
public:
    virtual ~IMassOverride() = default;
    virtual float GetMass() const = 0;
};

class IMassMultiplier {
public:
    virtual ~IMassMultiplier() = default;
    virtual float GetMassMultiplier() const = 0;
};

class IPhysicsPropertiesChanged {
public:
    virtual ~IPhysicsPropertiesChanged() = default;
    virtual void OnPhysicsPropertiesChanged() = 0;
};

class IPhysicsSimulationSync {
public:
    virtual ~IPhysicsSimulationSync() = default;
    // The checkpoint has switched its objects' simulation on or off.
    virtual void OnPhysicsSimulationSynced() = 0;
};

class IPhysicsPenetrationCheck {
public:
    virtual ~IPhysicsPenetrationCheck() = default;
    virtual void OnObjectInsideCollider(bool inside) = 0;
};

// Has a say in whether its object is cleared away while it is out of view.
class IStaticAutoDestroyable {
public:
    virtual ~IStaticAutoDestroyable() = default;
    virtual bool CanBeAutoDestroyed() const = 0;
};
