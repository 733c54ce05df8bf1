/*
 * Forwards message work to the current session's player message service, which each method looks
 * up through Comm() when it is called. Feed names are fetched first, sorted by Priority and
 * written into the service's own FeedNames, from where Feeds() reads them back. Requests that need
 * a session either report an error, return an empty result or do nothing when there is none.
 */
#include "social/messages/PlayerCommSkerryLayer.h"

#include <climits>

#include "backend/session/SkerryServices.h"
#include "core/util/logging/Debug.h"

namespace {

const std::vector<std::shared_ptr<Skerry::FeedMessage>>* const NoFeed = nullptr;

} // namespace

// Gives an empty Ref when there are no services, so each caller has to test the result before
// using it.
Ref<Skerry::PlayerComm> PlayerCommSkerryLayer::Comm() const {
    return m_services ? m_services->PlayerComm() : Ref<Skerry::PlayerComm>();
}

void PlayerCommSkerryLayer::Sync(SuccessCallback onSuccess, ErrorCallback onError) {
    // The return ends the method here, so the "No session" error is raised only when no service
    // was found.
    if (const Ref<Skerry::PlayerComm> comm = Comm()) return comm->Sync(onSuccess, onError);
    onError(0, "No session");
}

// Null means that there is no session, so callers must test the pointer before they walk the
// messages.
const std::vector<std::shared_ptr<Skerry::FeedMessage>>* PlayerCommSkerryLayer::GetFeedMessages(
    const std::string& feed) const {
    const Ref<Skerry::PlayerComm> comm = Comm();
    return comm ? comm->GetFeedMessages(feed) : NoFeed;
}

std::vector<std::shared_ptr<Skerry::DirectMessage>> PlayerCommSkerryLayer::GetDirectMessages() const {
    const Ref<Skerry::PlayerComm> comm = Comm();
    return comm ? comm->GetDirectMessages() : std::vector<std::shared_ptr<Skerry::DirectMessage>>();
}

// Marking as read and reporting the view are two separate requests, each with its own pair of
// callbacks; the second does not wait for the first. Without a session none of the four callbacks
// runs.
void PlayerCommSkerryLayer::ProcessMessage(MessagePtr message, SuccessCallback onRead, ErrorCallback onReadError,
                                           SuccessCallback onViewed, ErrorCallback onViewError) {
    const Ref<Skerry::PlayerComm> comm = Comm();
    if (!comm) return;
    comm->MarkMessageAsRead(message, onRead, onReadError);
    comm->ReportViewEvent(message, onViewed, onViewError);
}

// Without a session this does nothing, and neither callback runs.
void PlayerCommSkerryLayer::ProcessSurvey(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) {
    if (const Ref<Skerry::PlayerComm> comm = Comm())
        comm->ReportSurveyOpenedEvent(message, "survey", onSuccess, onError);
}

void PlayerCommSkerryLayer::ClaimMessageReward(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) {
    if (const Ref<Skerry::PlayerComm> comm = Comm()) return comm->ClaimMessageReward(message, onSuccess, onError);
    onError(0, "No session");
}

std::vector<std::string> PlayerCommSkerryLayer::Feeds() const {
    const Ref<Skerry::PlayerComm> comm = Comm();
    return comm ? comm->FeedNames : std::vector<std::string>();
}

// Smaller numbers come first, and negative ones are accepted. "3" gives 3, while "3x" parses one
// character of two and so gives INT_MAX, as does a missing property.
int PlayerCommSkerryLayer::Priority(const Skerry::FeedInfo& feed) {
    const auto found = feed.Properties.find("priority");
    if (found == feed.Properties.end()) return INT_MAX;
    try {
        std::size_t used = 0;
        // Read as a long long so that a number too big for int can still be compared with the
        // limits: "3000000000" parses, exceeds INT_MAX and goes last. Empty text, or a number too
        // big even for long long, makes stoll throw and ends in the catch below.
        const long long value = std::stoll(found->second, &used);
        if (used != found->second.size() || value < INT_MIN || value > INT_MAX) return INT_MAX;
        return static_cast<int>(value);
    } catch (const std::exception&) {
        return INT_MAX;
    }
}

void PlayerCommSkerryLayer::FetchFeedsFromSkerry(Delegate<void(bool)> onDone) {
    const Ref<Skerry::PlayerComm> comm = Comm();
    if (!comm) return onDone(false);
    // The lambda holds the service that was asked, so the names land there even if the session has
    // changed before the answer arrives.
    const auto onFeeds = [this, onDone, comm](const std::vector<Skerry::FeedInfo>& feeds) {
        std::vector<Skerry::FeedInfo> sorted = feeds;
        // A stable sort keeps feeds of equal priority in the order received, which also covers all
        // those that share INT_MAX.
        std::ranges::stable_sort(sorted, {}, &PlayerCommSkerryLayer::Priority);
        // Cleared first, so that a second fetch replaces the names instead of adding them twice.
        comm->FeedNames.clear();
        for (const Skerry::FeedInfo& feed : sorted) {
            comm->FeedNames.push_back(feed.Name);
        }
        onDone(true);
        m_isReady = true;
    };
    comm->FetchAvailableFeeds({comm, onFeeds}, {comm, [onDone](int, const std::string&) { onDone(false); }});
}

void PlayerCommSkerryLayer::StartPeriodicSync(Skerry::PlayerComm::NewDirectMessagesHandler onDirectMessages,
                                              Skerry::PlayerComm::NewFeedMessagesHandler onFeedMessages) {
    const Ref<Skerry::PlayerComm> comm = Comm();
    if (!comm) return;
    try {
        // Only logic_error and the types derived from it are caught and logged; other exceptions
        // pass on to the caller.
        comm->StartPeriodicSync(SyncIntervalSeconds, onDirectMessages, onFeedMessages);
    } catch (const std::logic_error& error) {
        Debug::LogWarning(std::string("[PlayerComm] ") + error.what());
    }
}

// An empty result stands for a missing session, a null message, a message without surveys or a
// failed load, and the caller can't tell these apart. Only the first survey of a message is shown.
Task<std::optional<Skerry::PlayerComm::Result>> PlayerCommSkerryLayer::LoadPage(MessagePtr message,
                                                                                Delegate<> onLoaded) {
    const Ref<Skerry::PlayerComm> comm = Comm();
    if (!comm || !message) co_return std::nullopt;
    const auto surveys = message->GetSurveyContentElements();
    if (surveys.empty()) co_return std::nullopt;
    try {
        // The co_await has to stay inside the try: an exception from the asynchronous load
        // surfaces here, not where the task is created.
        co_return co_await comm->LoadAndShowSurveyAsync(message, surveys.front().Name, onLoaded);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("[PlayerComm] The survey did not show: ") + error.what());
        co_return std::nullopt;
    }
}

void PlayerCommSkerryLayer::LoadAssets(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) {
    if (const Ref<Skerry::PlayerComm> comm = Comm()) return comm->LoadMessageAssets(message, onSuccess, onError);
    onError(0, "No session");
}
