#pragma once

// For the component of a level object that a trap can hold.
class ITrappable {
public:
    virtual ~ITrappable() = default;

    virtual bool IsTrapped() const = 0;
    virtual void Trap() = 0;
    virtual void ReleaseWhenTrapped() = 0;
};
