#include "backend/kit/PlayerComm.h"

#include "backend/kit/Assets.h"
#include "backend/kit/Browser.h"
#include "backend/kit/Session.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "engine/scene/Time.h"

namespace Skerry {
namespace {

// The report events: each is the members that name its message, with its type and what it adds.
struct DirectMessageViewEvent {
    Json message;
    Json ToJson() const { return Json(message).Set("type", "DIRECT_MESSAGE_VIEW"); }
};

struct FeedMessageViewEvent {
    Json message;
    Json ToJson() const { return Json(message).Set("type", "FEED_MESSAGE_VIEW"); }
};

struct DirectMessageSurveyOpenEvent {
    Json message;
    std::string SurveyId;
    Json ToJson() const { return Json(message).Set("type", "DIRECT_MESSAGE_SURVEY_OPEN").Set("surveyId", SurveyId); }
};

struct FeedMessageSurveyOpenEvent {
    Json message;
    SurveyContentElement survey;
    Json ToJson() const {
        return Json(message)
            .Set("type", "FEED_MESSAGE_SURVEY_OPEN")
            .Set("surveyId", survey.Id)
            .Set("contentElementName", survey.Name)
            .Set("surveyUrl", survey.Url);
    }
};

constexpr const char* ServiceName = "playercomm/1";
constexpr float AssetTimeoutSeconds = 60;

std::vector<std::shared_ptr<DirectMessage>> ReadDirectMessages(const Json& list) {
    std::vector<std::shared_ptr<DirectMessage>> messages;
    for (const Json& json : list.Items()) {
        messages.emplace_back(std::make_shared<DirectMessage>())->Read(json);
    }
    return messages;
}

std::vector<PlayerComm::Feed> ReadFeeds(const Json& list) {
    std::vector<PlayerComm::Feed> feeds;
    for (const Json& json : list.Items()) {
        PlayerComm::Feed& feed = feeds.emplace_back();
        feed.Read(json);
        feed.ReadPosition = json["readPosition"].Int64Or(0);
        for (const Json& entry : json["messages"].Items()) {
            FeedMessage& message = *feed.Messages.emplace_back(std::make_shared<FeedMessage>());
            message.Read(entry);
            message.FeedId = feed.Id;
            message.FeedPosition = entry["position"].Int64Or(0);
            message.CreationTime = entry["created"].Int64Or(0);
        }
    }
    return feeds;
}

template <class Id, class Handler>
void TellOfNew(std::vector<Id> ids, const std::vector<Id>& known, const Handler& handler) {
    std::erase_if(ids, [&](const Id& id) { return std::ranges::count(known, id) > 0; });
    if (!ids.empty()) handler(ids);
}

SurveyContentElement SurveyOf(const PlayerComm::MessagePtr& message, const std::string& elementName) {
    if (!message || elementName.empty()) throw std::invalid_argument("A survey needs a message and an element's name");
    for (const SurveyContentElement& survey : message->GetSurveyContentElements()) {
        if (survey.Name == elementName) return survey;
    }
    throw std::invalid_argument("Not a survey element: " + elementName);
}

} // namespace

PlayerComm::PlayerComm(Session& session, std::vector<std::string> feedNames, int maxFetchMessageNumber)
    : Service("PlayerComm", &session), FeedNames(std::move(feedNames)), m_maxFetchMessageNum(maxFetchMessageNumber) {}

void PlayerComm::FetchAvailableFeeds(FetchAvailableFeedsSuccessCallback onSuccess, ErrorCallback onError) {
    Send({"GET", ServiceName, PlayerPath("/feeds")}, [=](const Reply& reply) {
        std::vector<FeedInfo> feeds;
        try {
            for (const Json& feed : reply.body.At("feeds").Items())
                feeds.emplace_back().Read(feed);
        } catch (const JsonError&) {
            return onError(reply.status, reply.message);
        }
        onSuccess(feeds);
    });
}

void PlayerComm::Sync(SuccessCallback onSuccess, ErrorCallback onError) {
    const HttpFields query = {{"feeds", Strings::Join(FeedNames, ",")}, {"max", std::to_string(m_maxFetchMessageNum)}};
    Send({"GET", ServiceName, PlayerPath("/messages?" + Url::EncodeFields(query))}, [=, this](const Reply& reply) {
        try {
            m_directMessages = ReadDirectMessages(reply.body.At("directMessages"));
            m_feeds = ReadFeeds(reply.body.At("feeds"));
        } catch (const JsonError&) {
            return onError(reply.status, reply.message);
        }
        m_lastSync = Time::UtcMilliseconds();
        onSuccess();
    });
}

void PlayerComm::StartPeriodicSync(int syncTimeoutSeconds, NewDirectMessagesHandler onDirectMessages,
                                   NewFeedMessagesHandler onFeedMessages) {
    if (!onDirectMessages || !onFeedMessages) throw std::invalid_argument("A periodic sync needs both handlers");
    if (std::exchange(m_monitoring, true)) {
        throw std::logic_error("Automatic synchronization of direct messages and feeds is already in progress");
    }
    m_directMessagesReceivedCallback = std::move(onDirectMessages);
    m_feedMessagesReceivedCallback = std::move(onFeedMessages);
    m_syncTimeout = syncTimeoutSeconds;
    SyncAndRepeat(m_syncTimeout);
}

const std::vector<std::shared_ptr<FeedMessage>>* PlayerComm::GetFeedMessages(const std::string& feedName) const {
    const auto feed = std::ranges::find(m_feeds, feedName, &Feed::Name);
    return feed == m_feeds.end() ? nullptr : &feed->Messages;
}

void PlayerComm::LoadMessageAssets(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) {
    if (!message) return Refuse("LoadMessageAssets: Invalid message object", onError);
    DownloadFrom(0, message, onSuccess, onError);
}

void PlayerComm::MarkMessageAsRead(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) {
    Post("MarkMessageAsRead: Invalid message object", "/read", Identify(message), onSuccess, onError);
}

void PlayerComm::ClaimMessageReward(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) {
    if (!m_session) return Refuse("ClaimDirectMessageReward: can't perform request - session was disposed!", onError);
    Post("ClaimMessageReward: Invalid message object", "/claim", Identify(message), onSuccess, onError);
}

void PlayerComm::ReportViewEvent(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) {
    if (!m_session) return Refuse("Report: can't perform request - session was disposed!", onError);
    Json event = Identify(message);
    if (!event.IsNull()) {
        event = event.Has("feedId") ? FeedMessageViewEvent{std::move(event)}.ToJson()
                                    : DirectMessageViewEvent{std::move(event)}.ToJson();
    }
    Post("ReportViewEvent: Invalid message object", "/report", std::move(event), onSuccess, onError);
}

void PlayerComm::ReportSurveyOpenedEvent(MessagePtr message, const std::string& elementName, SuccessCallback onSuccess,
                                         ErrorCallback onError) {
    const SurveyContentElement survey = SurveyOf(message, elementName);
    Json event = Identify(message);
    if (event.IsNull()) throw std::invalid_argument("Message type is not applicable");
    event = event.Has("feedId") ? FeedMessageSurveyOpenEvent{std::move(event), survey}.ToJson()
                                : DirectMessageSurveyOpenEvent{std::move(event), survey.Id}.ToJson();
    Post("Report: Invalid message object", "/report", std::move(event), onSuccess, onError);
}

Task<PlayerComm::Result> PlayerComm::LoadAndShowSurveyAsync(MessagePtr message, std::string elementName,
                                                            Delegate<> onSurveyLoaded) {
    const Lifetime showing;
    bool wasShown = false;
    bool isOver = false;
    const auto onState = [&](Browser::State state) {
        (state == Browser::State::Shown ? wasShown : isOver) = true;
        if (!isOver) onSurveyLoaded();
    };
    Browser::Open(SurveyOf(message, elementName).Url, {showing, onState});
    co_await Until([&] { return isOver; });
    co_return Result{wasShown, wasShown ? "" : "The survey could not be shown"};
}

std::string PlayerComm::PlayerPath(const std::string& rest) const {
    return PathWithId("players/", m_session ? m_session->GetAccountId() : "", rest);
}

void PlayerComm::SyncAndRepeat(int timeoutSeconds) {
    const auto repeat = [=, this] { PostEvent([=, this] { SyncAndRepeat(timeoutSeconds); }, timeoutSeconds); };
    const auto tellAndRepeat = [=, this, knownDirect = DirectMessageIds(), knownInFeeds = FeedMessageIds()] {
        repeat();
        PostEvent([=, this] { TellOfNew(DirectMessageIds(), knownDirect, m_directMessagesReceivedCallback); });
        PostEvent([=, this] { TellOfNew(FeedMessageIds(), knownInFeeds, m_feedMessagesReceivedCallback); });
    };
    Sync({this, tellAndRepeat}, {this, repeat});
}

std::vector<std::string> PlayerComm::DirectMessageIds() const {
    std::vector<std::string> ids;
    for (const auto& message : m_directMessages)
        ids.push_back(message->Id);
    return ids;
}

std::vector<PlayerComm::FeedMessageId> PlayerComm::FeedMessageIds() const {
    std::vector<FeedMessageId> ids;
    for (const Feed& feed : m_feeds) {
        for (const auto& message : feed.Messages)
            ids.emplace_back(feed.Name, message->Id);
    }
    return ids;
}

void PlayerComm::DownloadFrom(std::size_t elementIndex, MessagePtr message, SuccessCallback onSuccess,
                              ErrorCallback onError) {
    if (elementIndex == message->ContentElements.size()) return PostEvent([=] { onSuccess(); });
    auto* asset = std::get_if<AssetContentElement>(&message->ContentElements[elementIndex]);
    if (!asset || !asset->IsLoadable()) return DownloadFrom(elementIndex + 1, message, onSuccess, onError);

    // Named by a hash, so that nothing in a message can choose the path.
    const std::string path = Files::Join(Assets::LocalFolder(), "messages/" + Crypto::Md5Hex(asset->CdnUrl));
    HttpRequest request = HttpRequest::Get(asset->CdnUrl);
    request.downloadPath = path;
    request.timeoutSeconds = AssetTimeoutSeconds;
    Http::Send(std::move(request), this, [=, this](const HttpResponse& response) {
        if (!response.Succeeded()) return PostEvent([=] { onError(response.status, response.error); });
        asset->FilePath = path;
        DownloadFrom(elementIndex + 1, message, onSuccess, onError);
    });
}

Json PlayerComm::Identify(const MessagePtr& message) const {
    if (dynamic_cast<const DirectMessage*>(message.get())) return Json::Object({{"messageId", message->Id}});
    const auto* inFeed = dynamic_cast<const FeedMessage*>(message.get());
    if (!inFeed) return {};
    const auto feed = std::ranges::find(m_feeds, inFeed->FeedId, &Feed::Id);
    return Json::Object({{"messageId", inFeed->Id},
                         {"feedId", inFeed->FeedId},
                         {"feedName", feed == m_feeds.end() ? "" : feed->Name},
                         {"position", inFeed->FeedPosition}});
}

void PlayerComm::Post(const char* invalidMessage, const char* action, Json body, SuccessCallback onSuccess,
                      ErrorCallback onError) {
    if (body.IsNull()) return Refuse(invalidMessage, onError);
    Send({"POST", ServiceName, PlayerPath(action), std::move(body)}, [=](const Reply& reply) {
        if (reply.Succeeded()) return onSuccess();
        onError(reply.status, reply.message);
    });
}

void PlayerComm::Refuse(const std::string& reason, ErrorCallback onError) {
    FailLater(reason, [=](const Reply& reply) { onError(reply.status, reply.message); });
}

} // namespace Skerry
