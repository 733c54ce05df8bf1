#include "meta/events/teamvsteam/TeamVsTeamTutorial.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(TeamVsTeamTutorial) {
    FIELDS(m_overlayButton);
}

Observable<> TeamVsTeamTutorial::OverlayButtonClickAsObservable() {
    return m_overlayButton->Clicks();
}
