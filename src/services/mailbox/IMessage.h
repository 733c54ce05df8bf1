#pragma once

#include "engine/reflect/TypeInfo.h"
#include "services/mailbox/MessagePriorities.h"

#include <typeinfo>

// A request for the map to show something.
class IMessage {
public:
    virtual ~IMessage() = default;

    // Lower runs earlier.
    virtual int Priority() const = 0;
    // The described IMessageAction that handles it.
    virtual const TypeInfo& ActionType() const = 0;
    // The mailbox holds no two equal messages. Those of one class are equal unless the class says more.
    virtual bool Equals(const IMessage& other) const { return typeid(*this) == typeid(other); }
};

// The action need only be declared. The id is one of MessagePriorities.
template <class Action, int Id>
class NonPersistentMessage : public IMessage {
public:
    int Priority() const override { return MessagePriorities::GetPriorityOrder(Id); }
    const TypeInfo& ActionType() const override { return TypeOf<Action>(); }
};

// A message that the mailbox accepts from a save file.
template <class Action, int Id>
class PersistentMessage : public NonPersistentMessage<Action, Id> {};
