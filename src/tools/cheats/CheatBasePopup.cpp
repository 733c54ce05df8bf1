/*
 * Ties the debug log listener and the popup's update registration to its life, from OnStart until
 * OnDestroy.
 */
#include "tools/cheats/CheatBasePopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CheatBasePopup) {
    OPTIONAL_FIELDS(m_openDebugLogListener);
}

void CheatBasePopup::OnStart() {
    Super::OnStart();
    m_openDebugLogListener.StartListening(this);
    RegisterUpdate();
}

void CheatBasePopup::OnDestroy() {
    m_openDebugLogListener.StopListening();
    UnregisterUpdate();
    Super::OnDestroy();
}
