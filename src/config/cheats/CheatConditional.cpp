/*
 * Keeps one program-wide flag for cheats and shows or hides an object's children by it.
 * LeaveCheatsOut has to run before OnStart, since a later change of the flag does not touch
 * children already set.
 */
#include "config/cheats/CheatConditional.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(CheatConditional) {
    FIELDS(m_cheats);
}

namespace {

#ifdef NDEBUG
bool s_cheatsAreCompiledIn = false;
#else
bool s_cheatsAreCompiledIn = true;
#endif

} // namespace

bool CheatConditional::CheatsAreCompiledIn() {
    return s_cheatsAreCompiledIn;
}

void CheatConditional::LeaveCheatsOut(bool leaveOut) {
#ifdef NDEBUG
    // An optimised build stays without cheats even when called with false.
    s_cheatsAreCompiledIn = false;
    (void)leaveOut;
#else
    s_cheatsAreCompiledIn = !leaveOut;
#endif
}

bool ConditionCheck::Check(Condition condition, bool state) {
    // NA passes for either state; EnableIfTrue needs true and DisableIfTrue needs false.
    return condition == Condition::NA || condition == (state ? Condition::EnableIfTrue : Condition::DisableIfTrue);
}

void CheatConditional::OnStart() {
    const bool isShown = ConditionCheck::Check(m_cheats, CheatsAreCompiledIn());
    for (int index = 0; index < GetTransform()->ChildCount(); ++index) {
        GetTransform()->Child(index)->GetSceneObject()->SetActive(isShown);
    }
}
