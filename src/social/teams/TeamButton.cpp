#include "social/teams/TeamButton.h"

#include "engine/reflect/Describe.h"
#include "social/teams/TeamPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamButton) {
    METHODS(OpenTeamPopup);
}

void TeamButton::OpenTeamPopup() {
    PopupHost::Show<TeamPopup>();
}
