#pragma once

#include "engine/base/Object.h"

// The tuning of play within a level, which the app configuration may replace. TODO(game-parameters)
class CoreGameParameters : public Object {
public:
    struct CoreGameParameterData {
        float DestroyPitchDuration = 2;
    };

    const CoreGameParameterData& Data() const { return m_data; }

private:
    CoreGameParameterData m_data;
};
