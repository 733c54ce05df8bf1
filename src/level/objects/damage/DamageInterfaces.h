#pragma once

class LevelObject;

// What a DamageComponent asks of its siblings, and tells them. The factors of several siblings multiply.

// Asked when the object is the faster of two that collide.
class IDamageInstigator {
public:
    virtual ~IDamageInstigator() = default;
    virtual float GetDamageMultiplierWhenInstigator() const = 0;
    // `ground` stands for anything that is no level object.
    virtual float GetDamageMultiplierToSelfWhenInstigator(bool ground) const = 0;
    virtual float GetDamageMultiplierToReceiverWhenInstigator(LevelObject* /*receiver*/) const { return 1; }
};

// Asked when a faster object hits this one.
class IDamageReceiver {
public:
    virtual ~IDamageReceiver() = default;
    virtual float GetDamageMultiplierToInstigator() const = 0;
    virtual float GetDamageMultiplierWhenReceiving() const = 0;
};

class IHitpointOverride {
public:
    virtual ~IHitpointOverride() = default;
    virtual float GetHitpoints() const = 0;
};

class IHitpointMultiplier {
public:
    virtual ~IHitpointMultiplier() = default;
    virtual float GetHitpointsMultiplier() const = 0;
};

class IIndestructibleOverride {
public:
    virtual ~IIndestructibleOverride() = default;
    virtual bool GetIndestructible() const = 0;
};

class IDamageable {
public:
    virtual ~IDamageable() = default;
    // The damage as it was dealt, even if that is more than the object had left.
    virtual void OnDamageReceived(float damage) = 0;
};

class IDamageStateChanged {
public:
    virtual ~IDamageStateChanged() = default;
    // Stages count down to 0.
    virtual void OnDamageStageChanged(int stage) = 0;
};
