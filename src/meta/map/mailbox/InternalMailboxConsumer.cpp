/*
 * Turns queued mailbox messages into actions and runs them one after another in a single routine.
 * The context's start posts the checks and subscribes to events, while a request for a run only
 * sets a flag that Tick picks up. Tick disposes of the last run's actions, makes new ones from the
 * messages and starts Consume, which clears m_sequenceRunning at its end. That flag keeps runs
 * from overlapping, and a run that is stopped midway leaves it set.
 */
#include "meta/map/mailbox/InternalMailboxConsumer.h"

#include "core/events/EventManager.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/MapEvents.h"
#include "core/events/records/SceneEvents.h"
#include "core/util/streams/ObservableExt.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "level/session/ICloudTransitionPopup.h"
#include "meta/map/mailbox/MessageActionFactory.h"
#include "meta/map/screen/ILandingScreen.h"
#include "services/mailbox/IMessageAction.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/popups/PopupHost.h"

class PreLevelPopup;

namespace {

// The fold posts one message of each type, in the order of the template arguments.
template <class... Messages>
void PostEach(IInternalMailbox& mailbox) {
    (mailbox.Post<Messages>(), ...);
}

// A transition from Meta to Meta, such as UIScreen's change of screens, does not match and so does
// not stop the run.
bool LeavesForLevel(const Event_OnTransitionStarted& event) {
    return event.fromState == GlobalState::Meta && event.toState == GlobalState::Core;
}

} // namespace

DESCRIBE(InternalMailboxConsumer) {
    STATE(m_sequenceRunning);
    INJECTS(m_mailbox, m_messageHandlerFactory, m_landingScreen, m_eventConfigManager);
}

void InternalMailboxConsumer::OnContextStart() {
    PostEach<AccountRecoverMessage, TutorialCheckMessage, DownloadsCheckMessage, FreeGiftCheckMessage,
             CheckFreePowerUpsMessage, PlayerCommMessage, TeamVsTeamRewardMessage, CheckFreeIAPMessage>(*m_mailbox);
    PostProgressChecks();
    if (!m_mailbox->HasMessageOfType<SLTMapTokenFlowMessage>()) m_mailbox->Post<SLTCheckRewardsMessage>();

    EventManager::Connect<Event_RequestSequenceRun>(this, [this] { RequestSequenceRun(); });
    // The run then counts as running for good, so that no other starts behind the clouds.
    EventManager::AsObservable<Event_OnTransitionStarted>().Filter(&LeavesForLevel).Subscribe(this, [this] {
        m_run.Stop();
    });
}

void InternalMailboxConsumer::PostProgressChecks() {
    PostEach<FeatureUnlockMessage, SunChestUpdateMessage, StarChestUpdateMessage, BirdUnlockMessage,
             CheckChapterStatusMessage>(*m_mailbox);
}

void InternalMailboxConsumer::Tick() {
    // While a run is under way the exchange is not reached, so the request stays pending for a
    // later Tick. Several requests made before that merge into one run.
    if (m_sequenceRunning || !std::exchange(m_pendingSequenceRun, false)) return;

    // Must come before the mailbox is read: the last run's messages leave the queue when their
    // actions are disposed of, and would otherwise be run again.
    DisposeRun();
    // Loops over a copy, so that a message posted or removed while an action is being made does
    // not disturb the iteration.
    for (const std::shared_ptr<IMessage>& message : std::vector(m_mailbox->GetMessages())) {
        // Each message has a guard of its own, since Create throws for a type that is no action. A
        // null result is left out of the run.
        Guarded("making an action of the map", [&] {
            if (auto action = m_messageHandlerFactory->Create(message)) m_actions.push_back(std::move(action));
        });
    }
    // Set before the routine starts, since Consume clears the flag itself when it ends. Setting it
    // afterwards could undo that and block later runs.
    m_sequenceRunning = !m_actions.empty();
    if (m_sequenceRunning) m_run = Consume().Start(this);
}

void InternalMailboxConsumer::Dispose() {
    DisposeRun();
}

// The routine is stopped first, so that it does not go on to run an action that has been disposed
// of. The list is emptied before the loop, so a second call finds nothing left to dispose of.
void InternalMailboxConsumer::DisposeRun() {
    m_run.Stop();
    for (const std::shared_ptr<IMessageAction>& action : std::exchange(m_actions, {})) {
        action->Dispose();
    }
}

Routine InternalMailboxConsumer::Consume() {
    // A run that begins under the clouds waits for them to go before it touches the buttons or
    // runs an action.
    if (m_eventConfigManager->IsCloudTransitionOpen()) {
        co_await m_eventConfigManager->GetOpenCloudTransition()->CloudsGone().First();
    }
    // The copy keeps the actions alive and the iterators valid even if m_actions is emptied while
    // the routine waits.
    const auto actions = m_actions;
    for (auto next = actions.begin(); next != actions.end(); ++next) {
        const auto locks = [](const auto& action) { return action->ShouldLockButtons(); };
        // Asked anew before each action, of that action and those after it. If only the second of
        // three locks, the buttons are locked during the first two and open during the third.
        m_landingScreen->SetPlayScreenButtonsInteractable(std::none_of(next, actions.end(), locks));
        co_await RunAction(*next);
    }
    // From here on Tick may start the next run, if one was requested in the meantime.
    m_sequenceRunning = false;
    m_landingScreen->SetPlayScreenButtonsInteractable(true);
}

// Completes when the action has completed or failed, and the player is not about to start a level.
Observable<> InternalMailboxConsumer::RunAction(const std::shared_ptr<IMessageAction>& action) {
    const auto skip = [](const StreamError& error) {
        Log::Error("[InternalMailboxConsumer] An action failed: {0}", error.Message());
        return Streams::Empty();
    };
    // Defer puts off the call to Run until the stream is subscribed to. Catch replaces an error
    // with an empty stream, so a failed action is logged and Consume goes on to the next one.
    return ObservableExt::DelayWhen(Streams::Defer([action] { return action->Run(); }).Catch(skip),
                                    PopupHost::PopupStateAsObservable<PreLevelPopup>(), /*delayCompleted=*/true);
}
