/*
 * Flushes the client's queued operations on behalf of a popup, and turns a failed flush into
 * closing that popup with an error shown afterwards.
 */
#include "meta/events/teamvsteam/TeamVsTeamSync.h"

#include "backend/operations/ClientOperationManager.h"
#include "services/diagnostics/NetworkErrorPopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"

void SyncPopupWithServer(UI::Popup& popup, ClientOperationManager& operations, const Owner& owner,
                         std::function<void()> onSuccess, bool* networkError) {
    operations.FlushAsObservable(RequestType::Optional)
        .Subscribe(
            owner, [] {},
            [&popup, networkError](const StreamError&) {
                // The flag and the close handler are both in place before Close runs, so that code
                // reacting to the closing can already see the failure.
                if (networkError) *networkError = true;
                popup.onClose.push_back([] { PopupHost::Show<NetworkErrorPopup>(); });
                popup.Close();
            },
            std::move(onSuccess));
}
