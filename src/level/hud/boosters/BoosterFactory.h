#pragma once

#include <memory>

class IBoosterImpl;

// Makes the implementation of the selected booster.
class BoosterFactory {
public:
    virtual ~BoosterFactory() = default;

    virtual std::shared_ptr<IBoosterImpl> Create() const = 0;
};
