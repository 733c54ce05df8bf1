/*
 * Carries tickets and answers between the game and the support desk, and works out when an answer
 * is unread. Calls to the desk go through Requests, which ties the client to the current session,
 * and sending a ticket rebuilds the hidden fields first. Unread answers are found by comparing
 * each request's comment count with the one saved in the player's prefs. The saved counts are
 * replaced when the help centre opens or a ticket is sent, and compared on each move to the Meta
 * state.
 */
#include "services/support/SupportDeskManager.h"

#include "backend/kit/Session.h"
#include "backend/session/SkerryServices.h"
#include "config/build/BuildConfig.h"
#include "core/events/EventManager.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/SceneEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "services/diagnostics/InternetErrorState.h"
#include "services/support/SupportDeskPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(SupportDeskManager) {
    INJECTS(m_skerryServices, m_userPrefs);
    STATE(m_customerId);
}

void SupportDeskManager::OnContextStart() {
    UpdateCustomFields(std::nullopt);
    EventManager::AsObservable<Event_OnTransitionStarted>().Subscribe(
        m_disposables, [this](const Event_OnTransitionStarted& transition) {
            if (transition.toState == GlobalState::Meta) CheckForNewMessages();
        });
}

void SupportDeskManager::ShowHelpCenter(const std::string& customerId) {
    // Stored before the popup opens, so that a ticket written there already carries this id.
    m_customerId = customerId;
    PopupHost::Show<SupportDeskPopup>();
    GetRequests({this, [this](bool answered, const auto& requests) {
                     // A failed fetch comes with an empty list, and saving that would wipe the
                     // counts of every request.
                     if (answered) MarkRequestsRead(requests);
                 }});
    // Cleared at once, without waiting for the desk. If the fetch fails the old counts remain, and
    // the next check can raise the mark again.
    m_messageReceived.SetValue(false);
}

void SupportDeskManager::SetupUserData(bool /*underAge*/, std::optional<SupportDeskReportContext> context) {
    UpdateCustomFields(std::move(context));
}

// The desk knows the player by the request's own token, so the ticket names the account rather than holding the
// token itself, which it would keep in the clear.
void SupportDeskManager::UpdateCustomFields(std::optional<SupportDeskReportContext> context) {
    Skerry::SupportRequests::CustomFields fields;
    const std::string account = m_skerryServices->GetAccountId();
    const std::string environment = m_skerryServices->GetAppEnv();
    if (account.empty() || environment.empty()) Debug::LogWarning("[SupportDesk] No session to name in the ticket");
    // A missing value is sent as the word "NULL", so both fields are present in every ticket.
    fields[m_accessTokenFieldKey] = account.empty() ? "NULL" : account;
    fields[m_appEnvTokenFieldKey] = environment.empty() ? "NULL" : environment;

    // With no context given, an empty one is used, so the facts about the device and the build are
    // gathered all the same.
    SupportDeskReportContext facts = context.value_or(SupportDeskReportContext());
    const DeviceProfile& device = Device::Current().Profile();
    facts.AddParam("LastSkerryID", m_customerId);
    facts.AddParam("DeviceModel", device.model);
    facts.AddParam("DeviceOS", device.operatingSystem);
    facts.AddParam("BuildVersion", BuildConfig::BuildVersion());
    facts.AddParam("BuildRevision", BuildConfig::SvnRevision());
    facts.AddParam("ErrorState", InternetErrorState::LastEncodedState());
    if (!facts.Params.empty()) {
        Json params = Json::Object();
        for (const auto& [key, value] : facts.Params) {
            params.Set(key, value);
        }
        fields[m_contextCustomFieldKey] = params.Dump(2);
    }
    m_customFields = std::move(fields);
}

// Keeps one client for as long as the session stays the same and makes a new one when it changes.
// Callers should ask here each time and be ready for null, which means there is no session.
Ref<Skerry::SupportRequests> SupportDeskManager::Requests() {
    const Ref<Skerry::Session> session = m_skerryServices->Session();
    if (!session) return nullptr;
    if (!m_requests || m_requestsSession != session) {
        m_requests = std::make_shared<Skerry::SupportRequests>(*session);
        m_requestsSession = session;
    }
    return m_requests.get();
}

void SupportDeskManager::CreateRequest(const std::string& description, Delegate<void(bool)> onDone) {
    const Ref<Skerry::SupportRequests> requests = Requests();
    if (!requests) return onDone(false);
    // Rebuilt at the moment of sending, so the ticket has the latest customer id, account and
    // error state.
    UpdateCustomFields(std::nullopt);
    // A request sent from here is one whose answers this device looks out for.
    const auto onCreated = [this, onDone] {
        // The list is fetched again so that the new request gets a saved count; without one,
        // CheckForNewMessages would skip its answers. The ticket is already with the desk by now,
        // so onDone gets true even if this fetch fails.
        GetRequests({this, [this, onDone](bool answered, const auto& all) {
                         if (answered) MarkRequestsRead(all);
                         onDone(true);
                     }});
    };
    requests->CreateRequest("Slingcart", description, m_customFields, {this, onCreated},
                            {this, [onDone] { onDone(false); }});
}

// Without a session onDone is called before this returns, so callers must have their own state
// ready first.
void SupportDeskManager::GetRequests(
    Delegate<void(bool, const std::vector<Skerry::SupportRequests::Request>&)> onDone) {
    const Ref<Skerry::SupportRequests> requests = Requests();
    if (!requests) return onDone(false, {});
    requests->GetAllRequests({this, [onDone](const auto& all) { onDone(true, all); }},
                             {this, [onDone] { onDone(false, {}); }});
}

// Text that is missing or cannot be parsed gives an empty map, which makes every request unknown
// and so raises no mark.
std::map<std::string, int> SupportDeskManager::SeenComments() const {
    return TryFromJsonText<std::map<std::string, int>>(m_userPrefs->GetString(SeenCommentsKey, "{}"))
        .value_or(std::map<std::string, int>());
}

void SupportDeskManager::MarkRequestsRead(const std::vector<Skerry::SupportRequests::Request>& requests) {
    // Starts from nothing instead of adding to the saved map, so requests the desk no longer lists
    // drop out.
    std::map<std::string, int> seen;
    for (const auto& request : requests) {
        seen[std::to_string(request.Id)] = request.CommentCount;
    }
    m_userPrefs->SetString(SeenCommentsKey, ToJsonText(seen));
    m_userPrefs->Save();
}

// Requests that this device has not seen are passed over.
void SupportDeskManager::CheckForNewMessages() {
    GetRequests({this, [this](bool answered, const auto& requests) {
                     if (!answered) return;
                     const std::map<std::string, int> seen = SeenComments();
                     for (const auto& request : requests) {
                         const auto known = seen.find(std::to_string(request.Id));
                         if (known == seen.end()) continue;
                         // With a saved count of 1 for request 12, a count of 2 raises the mark
                         // and a count of 1 does not. One such request is enough, and this check
                         // never lowers the mark.
                         if (request.CommentCount > known->second) {
                             m_messageReceived.SetValue(true);
                             return;
                         }
                     }
                 }});
}
