/*
 * Turns one message of the backend kit into the model that the inbox shows, and decides which
 * buttons it gets. Init is the way in: it checks the English texts, reads the flags, the picture's
 * address and the link, and then builds the buttons from what it found. The buttons hold the model
 * weakly and call back into the controller's logic, which is where reading, claiming and opening
 * are asked for. Texts and analytics are worked out at each call from the kit's message, so they
 * need an Init that returned true.
 */
#include "social/messages/MessageData.h"

#include "core/util/runtime/DateTimeUtils.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/scene/Time.h"
#include "social/messages/PlayerCommControllerLogic.h"

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for bytes above 127.
std::string Lower(std::string text) {
    for (char& letter : text) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return text;
}

// A whole number above 0 sets a flag; anything else leaves it off.
bool Flag(const Skerry::MessageProperties& properties, const char* key) {
    // The whole string must be a number: "1" and "25" set the flag, "0" and "-3" do not. "1x"
    // stops after one of its two characters and so fails the length check, while "true" or a
    // number too large for long long makes stoll throw and ends as off.
    const auto found = properties.find(key);
    if (found == properties.end()) return false;
    try {
        std::size_t used = 0;
        const long long value = std::stoll(found->second, &used);
        return used == found->second.size() && value > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Takes a null element, so the result of GetCustomElement can be passed straight in; a missing
// element and a missing key both give an empty string.
std::string Property(const Skerry::CustomContentElement* element, const char* key) {
    if (!element) return {};
    const auto found = element->Properties.find(key);
    return found == element->Properties.end() ? std::string() : found->second;
}

std::string WebLinkOrNone(std::string link) {
    return Url::IsWebLink(link) ? link : std::string();
}

// A product "Gold" with quantity 50 gives "Gold x50".
std::string RewardText(const Skerry::RewardContentElement& reward) {
    return Format("{0} x{1}", reward.ProductName, reward.ProductQuantity);
}

// Apart from the model, which may be parsed away while this waits.
Task<std::shared_ptr<MessagePicture>> DownloadPicture(std::string address, std::string id,
                                                      std::shared_ptr<Lifetime> source) {
    HttpResponse response;
    bool cancelled = false;
    try {
        // Cancelling the source aborts the download too.
        const auto transfer = Http::Send(HttpRequest::Get(address), *source);
        // Waits until the transfer is done or the source is cancelled; the latter arrives as a
        // Cancelled exception, which is only noted here so that both outcomes go on to end the
        // source below.
        co_await OrCancel(*source, Until([transfer] { return transfer->IsDone(); }));
        response = transfer->Response();
    } catch (const Cancelled&) {
        cancelled = true;
    }
    source->End();
    if (cancelled) co_return nullptr;
    if (!response.Succeeded()) co_return nullptr;
    std::unique_ptr<Texture> texture = Texture::Decode(response.body);
    if (!texture) throw std::runtime_error("The picture of message " + id + " is not a picture: " + address);
    auto picture = std::make_shared<MessagePicture>();
    picture->sprite = std::make_unique<Sprite>(texture.get(), Vector2(0.5f, 0.5f));
    // The sprite was made from the raw pointer, and moving the unique_ptr leaves the texture
    // itself where it is, so the sprite's pointer stays good.
    picture->texture = std::move(texture);
    co_return picture;
}

} // namespace

Task<std::shared_ptr<MessagePicture>> MessageData::GetTextureAsync(std::shared_ptr<Lifetime> cancellationSource) const {
    // Everything the download needs is copied into it, so it never reads this model after the
    // call. A caller without a source gets a fresh one, because the download dereferences it
    // without a check.
    return DownloadPicture(assetCdnUri, message ? message->Id : std::string(),
                           cancellationSource ? std::move(cancellationSource) : std::make_shared<Lifetime>());
}

// The order matters: Act captures m_logic, and GetButtonData chooses by HasSurvey and the link, so
// all of these are set before it runs. On false the model is only partly filled and has no
// buttons.
bool MessageData::Init(std::shared_ptr<Skerry::Message> kitMessage, PlayerCommControllerLogic* logic,
                       std::string feedName) {
    m_logic = logic;
    message = std::move(kitMessage);
    feedType = std::move(feedName);
    if (!message) return false;

    const CustomElements elements = message->GetCustomContentElements();
    if (!CheckContentValidation(elements)) return false;
    GetProperties(elements);
    if (const auto assets = message->GetAssetContentElements(); !assets.empty()) assetCdnUri = assets.front().CdnUrl;
    // A survey wins over a link: this path returns before the weblink element is read, so url
    // stays empty and HasURL is false for such a message.
    if (!message->GetSurveyContentElements().empty()) {
        HasSurvey = true;
        GetButtonData(elements, logic);
        return true;
    }
    // Points into the local elements, so it must not be kept beyond this method.
    const Skerry::CustomContentElement* weblink = GetCustomElement(elements, "weblink");
    // The message's links come from outside: one that is no web page's address is as good as none.
    url = WebLinkOrNone(Property(weblink, "android_link"));
    backUpUrl = WebLinkOrNone(Property(weblink, "web_link"));
    GetButtonData(elements, logic);
    return true;
}

std::string MessageData::GetTitle(const std::string& language) const {
    bool isDefault = false;
    return GetTitle(language, isDefault);
}

std::string MessageData::GetTitle(const std::string& language, bool& isDefault) const {
    return GetText(message->GetCustomContentElements(), "title", language, isDefault).value_or("");
}

std::string MessageData::GetBody(const std::string& language) const {
    bool isDefault = false;
    return GetBody(language, isDefault);
}

std::string MessageData::GetBody(const std::string& language, bool& isDefault) const {
    // The texts carry their line breaks as a backslash followed by an n; here those two characters
    // become one real line break.
    return Strings::Replace(GetText(message->GetCustomContentElements(), "body", language, isDefault).value_or(""),
                            "\\n", "\n");
}

// A language that is absent or has an empty text falls back to English and sets isDefault. If
// English is absent too, the result is an empty string rather than nothing, so callers can tell a
// missing element from a missing text.
std::optional<std::string> MessageData::GetText(const CustomElements& elements, const std::string& key,
                                                const std::string& language, bool& isDefault) {
    isDefault = false;
    const Skerry::CustomContentElement* element = GetCustomElement(elements, key);
    if (!element) return std::nullopt;
    if (const auto found = element->Properties.find(language);
        found != element->Properties.end() && !found->second.empty()) {
        return found->second;
    }
    isDefault = true;
    return Property(element, EnglishLanguage);
}

const Skerry::CustomContentElement* MessageData::GetCustomElement(const CustomElements& elements,
                                                                  const std::string& key) {
    // Only the element's name is lowered, so the key must already be in lower case: "WebLink" is
    // found by "weblink", but nothing is ever found by "WebLink". The pointer is good only as long
    // as the vector is.
    const auto found = std::ranges::find_if(elements, [&](const auto& element) { return Lower(element.Name) == key; });
    return found == elements.end() ? nullptr : &*found;
}

void MessageData::GetProperties(const CustomElements& elements) {
    const Skerry::CustomContentElement* properties = GetCustomElement(elements, "properties");
    if (!properties) return;
    pinned = Flag(properties->Properties, "pinned");
    auto_open = Flag(properties->Properties, "auto_open");
    back_to_lobby = Flag(properties->Properties, "back_to_lobby");
    icon = Property(properties, "icon");
}

// The English title and body decide, whatever the player's language.
bool MessageData::CheckContentValidation(const CustomElements& elements) {
    for (const char* key : {"body", "title"}) {
        bool isDefault = false;
        const std::optional<std::string> text = GetText(elements, key, "", isDefault);
        // A missing element and an empty English text are both refused, and one failing key is
        // enough.
        if (!text || text->empty()) return false;
    }
    return true;
}

std::function<void()> MessageData::Act(void (PlayerCommControllerLogic::*first)(std::shared_ptr<MessageData>),
                                       void (PlayerCommControllerLogic::*second)(std::shared_ptr<MessageData>)) {
    // The model owns its buttons and the buttons own this closure, so a shared pointer here would
    // keep the model alive for ever. The logic is captured as it is now, as a plain pointer, and
    // must outlive the button.
    return [logic = m_logic, model = weak_from_this(), first, second] {
        // Held for the whole press, so the model survives the second call even if the first one
        // makes its owner let go of it.
        const std::shared_ptr<MessageData> message = model.lock();
        if (!message || !logic) return;
        (logic->*first)(message);
        if (second) (logic->*second)(message);
    };
}

// MessageView relies on the order built here: the first entry is the main button, and a claim
// beside a survey or a link is always the second. A link with rewards, for instance, gives the
// weblink's label and then "claim".
void MessageData::GetButtonData(const CustomElements& elements, PlayerCommControllerLogic* logic) {
    m_logic = logic;
    using Logic = PlayerCommControllerLogic;
    std::vector<ButtonData> buttons;
    if (HasSurvey) {
        buttons.push_back({"survey", Act(&Logic::ProcessSurvey, &Logic::ProcessMessage)});
        if (HasRewards()) buttons.push_back({"claim", Act(&Logic::ClaimMessageReward)});
    } else if (!HasURL()) {
        if (const Skerry::CustomContentElement* own = GetCustomElement(elements, "button")) {
            const std::string action = Property(own, "Action");
            // An action that matches none of the names below leaves this null, and the button is
            // still shown with its label. The reference holds because nothing else is added to the
            // list in this branch.
            ButtonData& data = buttons.emplace_back(ButtonData{Property(own, "Label"), nullptr});
            if (action == "webpage") {
                data.action = Act(&Logic::ProcessMessage, &Logic::ProcessURL);
            } else if (action == "close") {
                data.action = Act(&Logic::ProcessMessage);
                data.closesMessage = true;
            } else if (action == "claim") {
                data.action = Act(&Logic::ClaimMessageReward, &Logic::ProcessMessage);
            } else if (action == "update") {
                // From here on HasURL is true, although the message was handled as one without a
                // link.
                if (logic) url = logic->StoreURL();
                data.action = Act(&Logic::ProcessMessage, &Logic::ProcessURL);
            } else if (action == "go_to_intro") {
                data.action = Act(&Logic::ProcessMessage, &Logic::ShowIntroVideo);
            } else if (action == "close_not_read") {
                // It closes nothing and leaves the message unread: the label is all there is.
            }
        } else if (HasRewards()) {
            // Reached only when the message brings no button of its own; a button element takes
            // the place of this default claim.
            buttons.push_back({"claim", Act(&Logic::ClaimMessageReward, &Logic::ProcessMessage)});
        }
    } else {
        const Skerry::CustomContentElement* weblink = GetCustomElement(elements, "weblink");
        buttons.push_back({Property(weblink, "label"), Act(&Logic::ProcessURL, &Logic::ProcessMessage)});
        if (HasRewards()) buttons.push_back({"claim", Act(&Logic::ClaimMessageReward)});
    }
    // An empty list is stored as no list, because the view shows the button area whenever the
    // optional has a value.
    if (buttons.empty()) {
        button.reset();
    } else {
        button = std::move(buttons);
    }
}

std::optional<Skerry::SurveyContentElement> MessageData::Survey() const {
    const auto surveys = message->GetSurveyContentElements();
    if (surveys.empty()) return std::nullopt;
    return surveys.front();
}

bool MessageData::IsFeedMessage() const {
    return dynamic_cast<const Skerry::FeedMessage*>(message.get()) != nullptr;
}

MessageData::Analytics MessageData::GetMessageAnalytics(const std::string& action, const std::string& wayout) const {
    Analytics record;
    record.Set("action", action);
    record.Set("name", message->Name);
    // Always the English title, so that one message is recorded under one title whatever language
    // the player reads.
    record.Set("title", GetTitle(EnglishLanguage));
    record.Set("message_id", Id());
    record.Set("schedule", Schedule() ? Format("{0}-{1}", Schedule()->Start, Schedule()->End) : "no schedule");
    record.Set("feed", feedType);
    // Only feed messages have a creation time; for others the key is left out altogether.
    if (const auto* inFeed = dynamic_cast<const Skerry::FeedMessage*>(message.get()))
        record.Set("creation", Format("{0}", inFeed->CreationTime));
    record.Set("pinned", pinned ? "True" : "False");
    // Survey messages never have a link, so this always reads as none.
    record.Set("survey", HasSurvey && !url.empty() ? url : "no survey");
    record.Set("locked_rewards", HasSurvey && HasRewards() ? "1" : "0");
    record.Set("way_of_exit", wayout);
    std::vector<std::string> rewards;
    for (const Skerry::RewardContentElement& reward : Rewards()) {
        rewards.push_back(RewardText(reward));
    }
    record.Set("rewards", rewards.empty() ? "no reward" : Strings::Join(rewards, ", "));
    record.Set("position", Format("{0}", position));
    record.Set("unread_messages", Format("{0}", m_logic ? m_logic->UnreadCount() : 0));
    return record;
}

TimeSpan MessageData::TimeLeft(std::int64_t scheduleEnd) {
    // Both ends are milliseconds since the epoch: an end of 10000 seen at 4000 leaves six seconds,
    // and seen at 11000 it gives minus one.
    return DateTimeUtils::FromMillisSinceEpoch(scheduleEnd) -
           DateTimeUtils::FromMillisSinceEpoch(Time::UtcMilliseconds());
}
