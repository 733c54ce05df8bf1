#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "services/mailbox/IMessageAction.h"

class InternalMailbox;

// The base of the map's actions. Run returns Streams::Just(Unit()) for nothing to do, or one of the two helpers.
class MessageAction : public Object, public IMessageAction {
    DESCRIBED(MessageAction, Object)

public:
    void SetMessage(std::shared_ptr<IMessage> message) override { m_message = std::move(message); }
    // Removes the message from the mailbox, and cancels the action's task.
    void Dispose() override;

protected:
    // Starts the task. The stream completes or fails with it, and stays open if it is cancelled.
    Observable<> RunTask(Routine task);
    // The same, with the task tied to another owner, which Dispose does not end.
    Observable<> RunTask(Routine task, const Owner& owner);
    // Calls `start` with the callback that completes the stream.
    Observable<> RunUntilCalledBack(const std::function<void(Delegate<> done)>& start);

    Inject<InternalMailbox> m_mailbox;
    std::shared_ptr<IMessage> m_message;
    Lifetime m_tokenSource;
};
