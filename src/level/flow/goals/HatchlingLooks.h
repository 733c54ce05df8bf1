#pragma once

#include "engine/base/Random.h"

#include <array>

// The skins of a hatchling's rig. A look is an index into them.
inline constexpr std::array<const char*, 4> HatchlingSkinNames{"Blue", "Purple", "Yellow", "Pink"};

inline int RandomHatchlingLook() {
    return Random::Range(0, static_cast<int>(HatchlingSkinNames.size()));
}

// For the component that decides which look a hatchling has.
class IHatchlingDataProvider {
public:
    virtual ~IHatchlingDataProvider() = default;
    // Drawn when it is first asked for.
    virtual int SelectedHatchlingType() = 0;
};
