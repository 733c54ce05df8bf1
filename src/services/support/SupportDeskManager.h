#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/kit/SupportRequests.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Subscription.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "services/support/SupportDeskReportContext.h"

class IUserPrefs;
class SkerryServices;

// Customer support: its help centre, where the player writes to the desk and reads its answers, the hidden facts that
// go with every ticket, and a mark while an agent's answer waits unread.
class SupportDeskManager : public Object, public IStartable {
    DESCRIBED(SupportDeskManager, Object)

public:
    // Where this device remembers how many answers each request had when the player last looked.
    static constexpr const char* SeenCommentsKey = "SupportDeskSeenComments";

    void OnContextStart() override;
    // The customer id goes with the next ticket. Opening it counts as reading every answer.
    void ShowHelpCenter(const std::string& customerId);
    // The flag is not used.
    void SetupUserData(bool underAge, std::optional<SupportDeskReportContext> context);
    static bool IsDeviceSupported() { return true; }
    void UpdateCustomFields(std::optional<SupportDeskReportContext> context);
    void CheckForNewMessages();

    // Sends a ticket with the hidden fields, and tells whether the desk took it.
    void CreateRequest(const std::string& description, Delegate<void(bool)> onDone);
    // The player's requests, as the desk last told them; empty until it has.
    void GetRequests(Delegate<void(bool, const std::vector<Skerry::SupportRequests::Request>&)> onDone);

    // True while an agent's answer is unread.
    const ReactiveValue<bool>& MessageReceived() const { return m_messageReceived; }
    const Skerry::SupportRequests::CustomFields& CustomFields() const { return m_customFields; }

private:
    Ref<Skerry::SupportRequests> Requests();
    std::map<std::string, int> SeenComments() const;
    void MarkRequestsRead(const std::vector<Skerry::SupportRequests::Request>& requests);

    // The desk's ids of its three hidden fields.
    std::int64_t m_accessTokenFieldKey = 360000001;
    std::int64_t m_appEnvTokenFieldKey = 360000002;
    std::int64_t m_contextCustomFieldKey = 360000003;

    SubscriptionBag m_disposables;
    ReactiveValue<bool> m_messageReceived{false};
    std::optional<std::string> m_customerId;
    Skerry::SupportRequests::CustomFields m_customFields;
    std::shared_ptr<Skerry::SupportRequests> m_requests;
    Ref<Skerry::Session> m_requestsSession;
    Inject<SkerryServices> m_skerryServices;
    Inject<IUserPrefs> m_userPrefs;
};
