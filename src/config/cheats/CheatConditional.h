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
    // Whether this program was built with the testers' tools. Optimised builds never are. Of the development builds,
    // the driver and the tests are, while the game that players start is not unless it is configured with
    // SLINGCART_TESTERS_TOOLS; its main says so once, before the first scene.
    static bool CheatsAreCompiledIn();
    // True from the start of a program that has no testers' tools; a test puts them back with false.
    static void LeaveCheatsOut(bool leaveOut = true);

private:
    void OnStart() override;

    Condition m_cheats = Condition::NA;
};
