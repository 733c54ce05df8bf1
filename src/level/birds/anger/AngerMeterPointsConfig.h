#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/reflect/Described.h"

// The anger points that each kind of object gives, as part of the core game parameters.
struct AngerMeterPointsConfig {
    DESCRIBED(AngerMeterPointsConfig)

    struct PointsConfig {
        DESCRIBED(PointsConfig)

        std::string id;
        // The least and the most.
        Vector2 range{0};
    };

    // False, with a zero range, for an unknown id.
    bool GetAngerMeterPointsRange(const std::string& id, Vector2& range) const;

    std::vector<PointsConfig> data;
};
