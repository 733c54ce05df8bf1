#pragma once

#include <string>

// A service that can say how it is doing in a few digits, for the connectivity diagnostics.
class ISystemState {
public:
    virtual ~ISystemState() = default;
    virtual std::string GetSystemState() const = 0;
};
