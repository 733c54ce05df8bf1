#pragma once

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

#include <memory>

class Container;
class IMessage;
class IMessageAction;

// Makes the action for a message, injected from the context that binds the factory: the map's.
class MessageActionFactory : public Object {
    DESCRIBED(MessageActionFactory, Object)

public:
    // Null when the message's action cannot be made. Throws when it is no action.
    std::shared_ptr<IMessageAction> Create(const std::shared_ptr<IMessage>& message) const;

private:
    Inject<Container> m_container;
};

// The factory is its own implementation: no other kind of factory is bound.
using MessageActionFactoryImplementation = MessageActionFactory;
