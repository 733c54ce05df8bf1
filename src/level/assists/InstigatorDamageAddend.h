#pragma once

#include "engine/base/Format.h"
#include "engine/reflect/Described.h"

// What the three hidden assists add to a block's damage factors when it strikes something.
struct InstigatorDamageAddend {
    DESCRIBED(InstigatorDamageAddend)

    float TotalAddends() const { return fineTunerAddend + safetyNetAddend + lossOptimizerAddend; }
    std::string ToString() const {
        return Format("fineTunerAddend: {0:F3}, safetyNetAddend: {1:F3}, lossOptimizerAddend: {2:F3}", fineTunerAddend,
                      safetyNetAddend, lossOptimizerAddend);
    }

    float fineTunerAddend = 0;
    float safetyNetAddend = 0;
    float lossOptimizerAddend = 0;
};
