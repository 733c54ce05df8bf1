#pragma once

#include "engine/async/Observable.h"
#include "engine/inject/ServiceHooks.h"

#include <memory>

class IMessage;

// What the map does for a message. It is made, and injected from the map's context, when a run of the mailbox starts,
// and disposed only when the next run starts or the map closes. Derive from MessageAction.
class IMessageAction : public IDisposable {
public:
    virtual void SetMessage(std::shared_ptr<IMessage> message) = 0;
    // Whether the play buttons stay locked while it waits or runs. Asked before every step, so it must change nothing.
    virtual bool ShouldLockButtons() const = 0;
    // The next action starts when the stream has completed or failed.
    virtual Observable<> Run() = 0;
};
