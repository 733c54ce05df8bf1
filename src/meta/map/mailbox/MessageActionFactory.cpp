/*
 * Creates a message's action through the injection container, from the type that the message
 * itself names. A type that cannot be created gives null, so the caller has to check the result.
 */
#include "meta/map/mailbox/MessageActionFactory.h"

#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "services/mailbox/IMessage.h"
#include "services/mailbox/IMessageAction.h"

DESCRIBE(MessageActionFactory) {
    INJECTS(m_container);
}

std::shared_ptr<IMessageAction> MessageActionFactory::Create(const std::shared_ptr<IMessage>& message) const {
    const TypeInfo& type = message->ActionType();
    if (!type.CanCreate()) return nullptr;

    const auto action = m_container->CreateByType<IMessageAction>(type);
    if (!action) throw InjectionError(type.FullName() + " is not a message action");
    // Set once the action exists, so its constructor cannot use the message yet.
    action->SetMessage(message);
    return action;
}
