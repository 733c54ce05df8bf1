#pragma once

#include "engine/base/Vector.h"

// What a beam of light is sent to: a reflector or a target.
class IReflectable {
public:
    virtual ~IReflectable() = default;
    virtual Vector3 Position() const = 0;
    virtual void Activate(bool on) = 0;
};

// For the sibling that shows whether such an object is lit.
class ILightReflectableActivate {
public:
    virtual ~ILightReflectableActivate() = default;
    virtual void Activate(bool on) = 0;
};
