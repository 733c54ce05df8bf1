#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

enum class Condition { NA, EnableIfTrue, DisableIfTrue };
ENUM_NAMES(Condition, NA, EnableIfTrue, DisableIfTrue)

namespace ConditionCheck {

// Whether something with that condition is shown.
bool Check(Condition condition, bool state);

} // namespace ConditionCheck

// Shows or hides its children by whether cheat code is compiled in.
class CheatConditional : public Behaviour {
    DESCRIBED(CheatConditional, Behaviour)

public:
    // Whether this program was built with the testers' tools: development builds are, and optimised ones are not.
#ifdef NDEBUG
    static constexpr bool CheatsAreCompiledIn = false;
#else
    static constexpr bool CheatsAreCompiledIn = true;
#endif

private:
    void OnStart() override;

    Condition m_cheats = Condition::NA;
};
