#include "meta/events/race/RaceEventEndPopup.h"

#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "meta/events/race/RaceEventManager.h"
#include "services/diagnostics/NetworkErrorPopup.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

namespace {

constexpr double ServerTimeoutSeconds = 30;

} // namespace

DESCRIBE(RaceEventEndPopup) {
    FIELDS(m_okButton, m_closeButton);
    OPTIONAL_FIELDS(m_body);
    INJECTS(m_raceEventManager);
}

// The server is given its time from the press: reading the goodbye takes none of it.
void RaceEventEndPopup::Setup(const std::shared_ptr<RaceEventResponse>& evt) {
    // A player who finished, or whose chest waited for the end, was not beaten to the line.
    if (m_body && evt && !m_raceEventManager->PlayerMissedTheRace(evt))
        m_body->SetText("ZARRO_RALLY_EVENT/endBodyRaced");
    m_okButton->Clicks()
        .Merge(m_closeButton->Clicks())
        .Merge(m_backButtonPressed)
        .First()
        .SelectObservable(
            [this, evt] { return ConcludeAndEndRace(evt).First().Timeout(RealSeconds(ServerTimeoutSeconds)); })
        .Catch([this] {
            OnNetworkError();
            return Streams::Empty<Unit>();
        })
        .Subscribe(m_disposables, [this] { Close(); });
}

Observable<> RaceEventEndPopup::ConcludeAndEndRace(const std::shared_ptr<RaceEventResponse>& evt) {
    m_okButton->SetInteractable(false);
    m_closeButton->SetInteractable(false);
    if (!evt || m_raceEventManager->IsCurrentTierConcluded(evt)) {
        if (evt) m_raceEventManager->CompleteEvent(evt);
        return Streams::Just();
    }
    return m_raceEventManager->ConcludeTier(evt)
        .Do([this](const std::shared_ptr<RaceEventResponse>& updated) {
            // A race that the server no longer lists has nothing left to complete.
            if (updated) m_raceEventManager->CompleteEvent(updated);
        })
        .AsUnit();
}

void RaceEventEndPopup::OnNetworkError() {
    Close();
    PopupHost::Show<NetworkErrorPopup>();
}

void RaceEventEndPopup::OnDestroy() {
    m_disposables.Dispose();
    Super::OnDestroy();
}
