#include "social/messages/PlayerCommAction.h"

#include "engine/reflect/Describe.h"
#include "social/messages/IPlayerCommController.h"

DESCRIBE(PlayerCommAction) {
    INJECTS(m_playerComm);
}

bool PlayerCommAction::ShouldLockButtons() const {
    return m_playerComm->ForceSequence();
}

Observable<> PlayerCommAction::Run() {
    return RunTask(m_playerComm->LandingSequence());
}
