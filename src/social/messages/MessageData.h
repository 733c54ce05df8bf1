#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/kit/PlayerMessages.h"
#include "core/events/EventManager.h"
#include "engine/async/Task.h"
#include "engine/base/Lifetime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/TimeSpan.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

class PlayerCommControllerLogic;

// A message's downloaded picture: a sprite over the whole of the texture, pivot in the middle, with the texture kept.
struct MessagePicture {
    std::unique_ptr<Texture> texture;
    std::unique_ptr<Sprite> sprite;
};

// One button of a message. The inbox shows the text of "INBOX/" and the label.
struct ButtonData {
    std::string label;
    // Null for a button that does nothing of the message's own.
    std::function<void()> action;
    // The button says that it closes the message ("Got it"), and the inbox goes back to its list once it has acted.
    bool closesMessage = false;

    void Dispose() {
        label.clear();
        action = nullptr;
        closesMessage = false;
    }
};

// Sent on the bus when a reward claim has ended.
struct PlayerCommEndClaim : EventManager::Event {
    PlayerCommEndClaim() = default;
    explicit PlayerCommEndClaim(bool success) : success(success) {}

    bool success = false;
};

// One message of the maker's feed as the inbox shows it: its texts in the player's language, its flags, its link,
// survey and rewards, and the buttons that act on it. Made anew at every parse, and only through a shared_ptr, as the
// buttons act on the model that holds them.
class MessageData : public std::enable_shared_from_this<MessageData> {
public:
    using CustomElements = std::vector<Skerry::CustomContentElement>;
    using Analytics = OrderedMap<std::string, std::string>;

    static constexpr const char* EnglishLanguage = "en-EN";
    static constexpr const char* DirectMessageFeed = "DirectMessage";

    // False for a message without a title and a body in English, which is dropped.
    bool Init(std::shared_ptr<Skerry::Message> kitMessage, PlayerCommControllerLogic* logic, std::string feedName);

    std::string GetTitle(const std::string& language) const;
    std::string GetTitle(const std::string& language, bool& isDefault) const;
    // With its line breaks; empty when there is none.
    std::string GetBody(const std::string& language) const;
    std::string GetBody(const std::string& language, bool& isDefault) const;

    // Nothing when the element is missing. With isDefault, the English text stood in for the language's.
    static std::optional<std::string> GetText(const CustomElements& elements, const std::string& key,
                                              const std::string& language, bool& isDefault);
    // By name in lower case; the first that matches.
    static const Skerry::CustomContentElement* GetCustomElement(const CustomElements& elements, const std::string& key);
    void GetProperties(const CustomElements& elements);
    static bool CheckContentValidation(const CustomElements& elements);
    void GetButtonData(const CustomElements& elements, PlayerCommControllerLogic* logic);

    // The picture at the message's address. None when the network fails or the source is cancelled; bytes that are no
    // picture fail the task. The source is ended once the task is over.
    Task<std::shared_ptr<MessagePicture>> GetTextureAsync(std::shared_ptr<Lifetime> cancellationSource) const;

    Analytics GetMessageAnalytics(const std::string& action, const std::string& wayout) const;
    // From now until the end of a schedule, by the device's clock; below zero once it has passed.
    static TimeSpan TimeLeft(std::int64_t scheduleEnd);

    const std::string& Id() const { return message->Id; }
    const std::optional<Skerry::Schedule>& Schedule() const { return message->Schedule; }
    bool HasRewards() const { return !Rewards().empty(); }
    std::vector<Skerry::RewardContentElement> Rewards() const { return message->GetRewardContentElements(); }
    std::optional<Skerry::SurveyContentElement> Survey() const;
    bool HasURL() const { return !url.empty(); }
    bool HasButtons() const { return button && !button->empty(); }
    bool IsFeedMessage() const;

    std::string url;
    std::string backUpUrl;
    std::string assetCdnUri;
    std::optional<std::vector<ButtonData>> button;
    std::shared_ptr<Skerry::Message> message;
    std::string feedType;
    int position = 0;
    bool pinned = false;
    std::string icon;
    bool auto_open = false;
    // While it is unread, a won level leads back to the map rather than on to the next level.
    bool back_to_lobby = false;
    bool read = false;
    bool surveyOpened = false;
    bool HasSurvey = false;

private:
    std::function<void()> Act(void (PlayerCommControllerLogic::*first)(std::shared_ptr<MessageData>),
                              void (PlayerCommControllerLogic::*second)(std::shared_ptr<MessageData>) = nullptr);

    PlayerCommControllerLogic* m_logic = nullptr;
};
