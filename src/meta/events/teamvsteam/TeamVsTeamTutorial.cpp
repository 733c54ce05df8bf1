/*
 * Creates and removes the lesson overlay through a reference that the caller owns, so that at most
 * one lesson hangs on that reference.
 */
#include "meta/events/teamvsteam/TeamVsTeamTutorial.h"

#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(TeamVsTeamTutorial) {
    FIELDS(m_overlayButton);
}

Observable<> TeamVsTeamTutorial::OverlayButtonClickAsObservable() {
    return m_overlayButton->Clicks();
}

void TeamVsTeamTutorial::Show(Ref<TeamVsTeamTutorial>& shown, const SceneObject* original, Transform* parent,
                              Delegate<> onTap) {
    Close(shown);
    shown = Instantiate(original, parent)->GetComponent<TeamVsTeamTutorial>();
    if (!shown) return;
    // Takes a single tap and passes it on. The lesson itself stays until Close is called with the
    // same reference.
    shown->OverlayButtonClickAsObservable().First().Subscribe(shown, [onTap = std::move(onTap)] { onTap(); });
}

void TeamVsTeamTutorial::Close(Ref<TeamVsTeamTutorial>& shown) {
    if (shown) Destroy(shown->GetSceneObject());
    shown = nullptr;
}
