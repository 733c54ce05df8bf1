#pragma once

// The container calls these three, in binding order, on the services that are bound under them.

class IStartable {
public:
    virtual ~IStartable() = default;
    // After the creation hooks of the scene that the context came with.
    virtual void OnContextStart() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    // Every frame, before the scripts' frame hooks.
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    // When the context ends, after the destroy hooks of its scene.
    virtual void Dispose() = 0;
};

// For anything that is injected, bound or not.
class IInjected {
public:
    virtual ~IInjected() = default;
    // After each injection, when its fields and those of all that it needs are filled.
    virtual void OnInjected() = 0;
};
