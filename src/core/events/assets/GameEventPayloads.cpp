/*
 * Builds the payloads that are handed along with a raise. The Create functions make an asset at
 * run time and fill its fields before returning it, so a listener never sees one half set.
 */
#include "core/events/assets/GameEventPayloads.h"

#include "engine/reflect/Describe.h"

// The delegate is not described as a field, so code has to set it through Create, Init or the
// member.
DESCRIBE(CallbackData) {}

DESCRIBE(FloatingTextMessage) {
    FIELDS(messageKey);
}

DESCRIBE(GenericAmount) {
    FIELDS(amount, context);
}

DESCRIBE(InboxUpdatedData) {
    FIELDS(messageCount);
}

Ref<CallbackData> CallbackData::Create(Delegate<> completion) {
    return DataAsset::Create<CallbackData>()->Init(std::move(completion));
}

Ref<CallbackData> CallbackData::Init(Delegate<> completion) {
    onCompleted = std::move(completion);
    return this;
}

Ref<FloatingTextMessage> FloatingTextMessage::Create(std::string messageKey) {
    const auto message = DataAsset::Create<FloatingTextMessage>();
    message->messageKey = std::move(messageKey);
    return message;
}

// Overwrites both fields and returns the same object, which lets Create chain it.
Ref<GenericAmount> GenericAmount::Init(int newAmount, std::string newContext) {
    amount = newAmount;
    context = std::move(newContext);
    return this;
}

Ref<GenericAmount> GenericAmount::Create(int amount, std::string context) {
    return DataAsset::Create<GenericAmount>()->Init(amount, std::move(context));
}

Ref<InboxUpdatedData> InboxUpdatedData::Create(int messageCount) {
    const auto payload = DataAsset::Create<InboxUpdatedData>();
    payload->messageCount = messageCount;
    return payload;
}
