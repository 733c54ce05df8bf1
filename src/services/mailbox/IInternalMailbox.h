#pragma once

#include "services/mailbox/IMessage.h"

#include <memory>

// Where features post what the map should show. To have it shown while the map is open, send Event_RequestSequenceRun.
class IInternalMailbox {
public:
    virtual ~IInternalMailbox() = default;

    // Dropped when an equal message is queued.
    virtual void AddMessage(std::shared_ptr<IMessage> message) = 0;
    // Removes the queued message that equals it.
    virtual void RemoveMessage(const IMessage& message) = 0;

    template <class Message, class... Args>
    void Post(Args&&... args) {
        AddMessage(std::make_shared<Message>(std::forward<Args>(args)...));
    }
};
