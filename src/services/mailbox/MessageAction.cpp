/*
 * Runs an action's task and turns its end into a stream: ReportOutcome awaits the task and passes
 * its completion or its exception to the Subject that RunTask returns.
 */
#include "services/mailbox/MessageAction.h"

#include "engine/reflect/Describe.h"
#include "services/mailbox/InternalMailbox.h"

namespace {

Routine ReportOutcome(Routine task, Subject<> outcome) {
    try {
        co_await std::move(task);
    } catch (const std::exception&) {
        outcome.Fail(StreamError::Current());
        co_return;
    }
    outcome.Complete();
}

} // namespace

DESCRIBE(MessageAction) {
    INJECTS(m_mailbox);
}

void MessageAction::Dispose() {
    // Removal goes by Equals, so it takes out the equal queued message even if that is another
    // object.
    if (m_mailbox && m_message) m_mailbox->RemoveMessage(*m_message);
    m_tokenSource.End();
}

Observable<> MessageAction::RunTask(Routine task) {
    return RunTask(std::move(task), m_tokenSource);
}

Observable<> MessageAction::RunTask(Routine task, const Owner& owner) {
    const Subject<> outcome;
    ReportOutcome(std::move(task), outcome).Start(owner);
    return outcome;
}

Observable<> MessageAction::RunUntilCalledBack(const std::function<void(Delegate<>)>& start) {
    const Subject<> done;
    start({this, [done] { done.Complete(); }});
    return done;
}
