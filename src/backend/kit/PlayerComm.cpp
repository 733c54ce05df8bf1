#include "backend/kit/PlayerComm.h"

#include <array>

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

constexpr const char* ServiceName = "playercomm/1";
constexpr float AssetTimeoutSeconds = 60;
// In the order of ContentElementType; any other name is Custom, which comes last.
constexpr std::array<std::string_view, 5> ElementTypeNames = {"Link", "Text", "Reward", "Asset", "Survey"};

std::vector<Message> ReadMessages(const Json& list, const Feed& feed = {}) {
    std::vector<Message> messages;
    for (const Json& json : list.Items()) {
        Message& message = messages.emplace_back(Message{json.At("id").AsString(), feed.Id, feed.Name});
        for (const Json& element : json["elements"].Items()) {
            const auto type =
                std::ranges::find(ElementTypeNames, element["type"].StringOr("")) - ElementTypeNames.begin();
            message.ContentElements.push_back({element["name"].StringOr(""), static_cast<ContentElementType>(type),
                                               element["value"].StringOr(""), element["url"].StringOr(""),
                                               element["claimed"].BoolOr(false)});
        }
    }
    return messages;
}

std::vector<Feed> ReadFeeds(const Json& list) {
    std::vector<Feed> feeds;
    for (const Json& json : list.Items()) {
        Feed& feed = feeds.emplace_back(
            Feed{json.At("id").AsString(), json.At("name").AsString(), json["lastRead"].StringOr("")});
        feed.Messages = ReadMessages(json["messages"], feed);
    }
    return feeds;
}

void TellOfNew(std::vector<Message> messages, const std::vector<Message>& known,
               const PlayerComm::NewMessagesHandler& handler) {
    std::erase_if(messages,
                  [&](const Message& message) { return std::ranges::count(known, message.Id, &Message::Id) > 0; });
    if (!messages.empty()) handler(messages);
}

ContentElement SurveyOf(const Message& message, const std::string& elementName) {
    for (const ContentElement& survey : message.GetContentElements(ContentElementType::Survey)) {
        if (survey.Name == elementName) return survey;
    }
    throw std::invalid_argument("Not a survey element: " + elementName);
}

Json Identify(const Message& message) {
    Json json = Json::Object({{"messageId", message.Id}});
    if (!message.IsDirect()) json.Set("feedId", message.FeedId).Set("feedName", message.FeedName);
    return json;
}

} // namespace

PlayerComm::PlayerComm(Session& session, std::vector<std::string> feedNames, int maxFetchMessageNumber)
    : Service("PlayerComm", &session), FeedNames(std::move(feedNames)), m_maxFetchMessageNum(maxFetchMessageNumber) {}

void PlayerComm::FetchAvailableFeeds(FetchAvailableFeedsSuccessCallback onSuccess, ErrorCallback onError) {
    Send({"GET", ServiceName, PlayerPath("/feeds")}, [=](const Reply& reply) {
        std::vector<Feed> feeds;
        try {
            feeds = ReadFeeds(reply.body.At("feeds"));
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
            m_directMessages = ReadMessages(reply.body.At("directMessages"));
            m_feeds = ReadFeeds(reply.body.At("feeds"));
        } catch (const JsonError&) {
            return onError(reply.status, reply.message);
        }
        m_lastSync = Time::UtcMilliseconds();
        onSuccess();
    });
}

void PlayerComm::StartPeriodicSync(int syncTimeoutSeconds, NewMessagesHandler onDirectMessages,
                                   NewMessagesHandler onFeedMessages) {
    if (!onDirectMessages || !onFeedMessages) throw std::invalid_argument("A periodic sync needs both handlers");
    if (std::exchange(m_monitoring, true)) {
        throw std::logic_error("Automatic synchronization of direct messages and feeds is already in progress");
    }
    m_directMessagesReceivedCallback = std::move(onDirectMessages);
    m_feedMessagesReceivedCallback = std::move(onFeedMessages);
    SyncAndRepeat(syncTimeoutSeconds);
}

std::vector<Message> PlayerComm::GetFeedMessages(const std::string& feedName) const {
    const auto feed = std::ranges::find(m_feeds, feedName, &Feed::Name);
    return feed == m_feeds.end() ? std::vector<Message>() : feed->Messages;
}

void PlayerComm::LoadMessageAssets(const Message& message, SuccessCallback onSuccess, ErrorCallback onError) {
    std::vector<ContentElement> assets = message.GetContentElements(ContentElementType::Asset);
    std::erase_if(assets, [](const ContentElement& asset) { return asset.Url.empty(); });
    Download(std::move(assets), onSuccess, onError);
}

std::string PlayerComm::AssetPath(const ContentElement& asset) {
    return Files::Join(Assets::LocalFolder(), "messages/" + Crypto::Md5Hex(asset.Url));
}

void PlayerComm::MarkMessageAsRead(const Message& message, SuccessCallback onSuccess, ErrorCallback onError) {
    Post("/read", Identify(message), onSuccess, onError);
}

void PlayerComm::ClaimMessageReward(const Message& message, SuccessCallback onSuccess, ErrorCallback onError) {
    Post("/claim", Identify(message), onSuccess, onError);
}

void PlayerComm::ReportViewEvent(const Message& message, SuccessCallback onSuccess, ErrorCallback onError) {
    const char* type = message.IsDirect() ? "DIRECT_MESSAGE_VIEW" : "FEED_MESSAGE_VIEW";
    Post("/report", Identify(message).Set("type", type), onSuccess, onError);
}

void PlayerComm::ReportSurveyOpenedEvent(const Message& message, const std::string& elementName,
                                         SuccessCallback onSuccess, ErrorCallback onError) {
    const ContentElement survey = SurveyOf(message, elementName);
    Json event = Identify(message);
    event.Set("type", message.IsDirect() ? "DIRECT_MESSAGE_SURVEY_OPEN" : "FEED_MESSAGE_SURVEY_OPEN");
    event.Set("surveyId", survey.Value);
    if (!message.IsDirect()) event.Set("contentElementName", survey.Name).Set("surveyUrl", survey.Url);
    Post("/report", std::move(event), onSuccess, onError);
}

void PlayerComm::LoadAndShowSurveyAsync(const Message& message, const std::string& elementName,
                                        Delegate<> onSurveyLoaded, Delegate<> onSurveyClosed) {
    const auto onState = [=](Browser::State state) {
        state == Browser::State::Shown ? onSurveyLoaded() : onSurveyClosed();
    };
    Browser::Open(SurveyOf(message, elementName).Url, {this, onState});
}

std::string PlayerComm::PlayerPath(const std::string& rest) const {
    return PathWithId("players/", m_session ? m_session->GetAccountId() : "", rest);
}

void PlayerComm::SyncAndRepeat(int timeoutSeconds) {
    const auto repeat = [=, this] { PostEvent([=, this] { SyncAndRepeat(timeoutSeconds); }, timeoutSeconds); };
    const auto tellAndRepeat = [=, this, knownDirect = m_directMessages, knownInFeeds = AllFeedMessages()] {
        repeat();
        PostEvent([=, this] { TellOfNew(m_directMessages, knownDirect, m_directMessagesReceivedCallback); });
        PostEvent([=, this] { TellOfNew(AllFeedMessages(), knownInFeeds, m_feedMessagesReceivedCallback); });
    };
    Sync({this, tellAndRepeat}, {this, repeat});
}

std::vector<Message> PlayerComm::AllFeedMessages() const {
    std::vector<Message> messages;
    for (const Feed& feed : m_feeds) {
        messages.insert(messages.end(), feed.Messages.begin(), feed.Messages.end());
    }
    return messages;
}

void PlayerComm::Download(std::vector<ContentElement> assets, SuccessCallback onSuccess, ErrorCallback onError) {
    if (assets.empty()) return PostEvent([=] { onSuccess(); });

    HttpRequest request = HttpRequest::Get(assets.front().Url);
    request.downloadPath = AssetPath(assets.front());
    request.timeoutSeconds = AssetTimeoutSeconds;
    assets.erase(assets.begin());
    Http::Send(std::move(request), this, [=, this](const HttpResponse& response) {
        if (response.Succeeded()) return Download(assets, onSuccess, onError);
        PostEvent([=] { onError(response.status, response.error); });
    });
}

void PlayerComm::Post(const char* action, Json body, SuccessCallback onSuccess, ErrorCallback onError) {
    Send({"POST", ServiceName, PlayerPath(action), std::move(body)}, [=](const Reply& reply) {
        if (reply.Succeeded()) return onSuccess();
        onError(reply.status, reply.message);
    });
}

} // namespace Skerry
