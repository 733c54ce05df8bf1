#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class IEventConfigurationManager;
class IMessageAction;
class InternalMailbox;
class ILandingScreen;
class MessageActionFactory;

// Runs the mailbox's messages on the map, one action at a time, and locks the play buttons while any action still to
// come asks for it. A message stays queued until the next run starts, so an equal one posted meanwhile is dropped.
class InternalMailboxConsumer : public Object, public IStartable, public ITickable, public IDisposable {
    DESCRIBED(InternalMailboxConsumer, Object)

public:
    // Posts the checks that every visit to the map makes.
    void OnContextStart() override;
    void Tick() override;
    void Dispose() override;

    // The run starts in a later frame, and after any that is under way.
    void RequestSequenceRun() { m_pendingSequenceRun = true; }
    // What the map checks of the player's progress when it opens: the chests' bars, the unlocks and the chapters.
    void PostProgressChecks();
    bool IsSequenceRunning() const { return m_sequenceRunning; }

private:
    void DisposeRun();
    Routine Consume();
    static Observable<> RunAction(const std::shared_ptr<IMessageAction>& action);

    Inject<InternalMailbox> m_mailbox;
    Inject<MessageActionFactory> m_messageHandlerFactory;
    Inject<ILandingScreen> m_landingScreen;
    Inject<IEventConfigurationManager> m_eventConfigManager;
    // Of the current or the last run.
    std::vector<std::shared_ptr<IMessageAction>> m_actions;
    RoutineHandle m_run;
    bool m_pendingSequenceRun = false;
    bool m_sequenceRunning = false;
};
