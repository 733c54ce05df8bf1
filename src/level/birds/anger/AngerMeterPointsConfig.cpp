/*
 * Finds an id's range by walking the list in order, so the first of two entries with the same id
 * wins.
 */
#include "level/birds/anger/AngerMeterPointsConfig.h"

#include <algorithm>

#include "engine/reflect/Describe.h"

DESCRIBE(AngerMeterPointsConfig::PointsConfig) {
    FIELDS(id, range);
}

DESCRIBE(AngerMeterPointsConfig) {
    FIELDS(data);
}

bool AngerMeterPointsConfig::GetAngerMeterPointsRange(const std::string& id, Vector2& range) const {
    const auto entry = std::ranges::find(data, id, &PointsConfig::id);
    // Written on a miss too, so no earlier value of the caller's survives.
    range = entry != data.end() ? entry->range : Vector2(0);
    return entry != data.end();
}
