#pragma once

#include "engine/base/Delegate.h"

class TypeInfo;

// A global service that the GameLoader starts, in binding order, and resets before it starts again.
class IInitializable {
public:
    using InitCallback = Delegate<void(const TypeInfo&)>;

    virtual ~IInitializable() = default;

    virtual bool IsInit() const = 0;
    // The splash waits until this has called `onInitDone(GetTypeInfo())`, at once or later.
    virtual void Init(InitCallback onInitDone) = 0;
    // Runs on all services, last to first, before the first of them is reset.
    virtual void BeforeReset() {}
    virtual void Reset() = 0;
};
