#pragma once

#include "core/util/runtime/Clocks.h"

#include <memory>

// A step that a clock routine waits on; `Co` makes them. It is updated once per update of that routine.
class Yield {
public:
    using Clock = Managers::TimeManager::Clock;

    virtual ~Yield() = default;
    virtual void Update(const Clock& clock) = 0;
    bool IsFinished() const { return m_isFinished; }

protected:
    bool m_isFinished = false;
};

using YieldPtr = std::shared_ptr<Yield>;
