#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/DataAsset.h"

// The network-error event's payload: what to do once the player has closed the popup.
class CallbackData : public DataAsset {
    DESCRIBED(CallbackData, DataAsset)

public:
    static Ref<CallbackData> Create(Delegate<> completion = {});
    Ref<CallbackData> Init(Delegate<> completion);
    void OnComplete() const { onCompleted(); }

    Delegate<> onCompleted;
};

// A line of text to float over the screen.
class FloatingTextMessage : public DataAsset {
    DESCRIBED(FloatingTextMessage, DataAsset)

public:
    static Ref<FloatingTextMessage> Create(std::string messageKey);

    std::string messageKey;
};

// A count, and where it came from.
class GenericAmount : public DataAsset {
    DESCRIBED(GenericAmount, DataAsset)

public:
    static Ref<GenericAmount> Create(int amount, std::string context = {});
    Ref<GenericAmount> Init(int newAmount, std::string newContext);

    int amount = 0;
    std::string context;
};

class InboxUpdatedData : public DataAsset {
    DESCRIBED(InboxUpdatedData, DataAsset)

public:
    static Ref<InboxUpdatedData> Create(int messageCount);

    int messageCount = 0;
};
