#pragma once

#include <string>
#include <vector>

#include "config/items/InventoryItems.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

class CallbackData;
class RewardManager;

// Shows the first gift that the server has put into the inventory, in the popup of its message's kind, with the
// message's title and body in the player's language, and claims it when the player takes it.
class MessageBadge : public Behaviour {
    DESCRIBED(MessageBadge, Behaviour)

public:
    enum class MessageType { Welcome, ServerError, UpdateAvailable, UpdateInstalled, Generic };
    friend ENUM_NAMES(MessageType, Welcome, ServerError, UpdateAvailable, UpdateInstalled, Generic);

    struct LocalizedText {
        DESCRIBED(LocalizedText)

        std::string lang;
        std::string text;
    };

    // What a gift's message holds.
    struct Messages {
        DESCRIBED(Messages)

        MessageType messageType = MessageType::Generic;
        std::vector<LocalizedText> title;
        std::vector<LocalizedText> body;
    };

    // Runs the data's completion once the gift flow is over, at once when there is no gift.
    void CheckMessages(Ref<CallbackData> data);
    void OpenMessage(Delegate<> onDone);
    void ShowGiftPopup(const InventoryItemBundle& bundle, Delegate<> onDone);
    // Holds no count.
    void UpdateBadge() {}

    // The one on the map, while it is shown.
    static Ref<MessageBadge> Current();

private:
    void OnAwake() override;

    Inject<RewardManager> m_rewardManager;
};
