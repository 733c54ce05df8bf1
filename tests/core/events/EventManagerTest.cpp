#include "core/events/EventManager.h"

#include "core/events/records/BackendEvents.h"
#include "core/events/records/BirdEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/NotificationEvents.h"
#include "support/AsyncTest.h"

namespace {

struct Listener : Object {
    void OnTap() { log += "tap "; }
    void OnMoves(const Event_MovesAcquired& moves) { log += moves.context + " "; }

    std::string log;
};

} // namespace

using EventManagerTest = AsyncTest;

TEST_F(EventManagerTest, ANewlyBuiltHandlerDisconnectsOneEqualEntry) {
    Listener listener;
    for (int times = 0; times < 2; ++times) {
        EventManager::Connect(SimpleEvent::ScreenTapped, &listener, &Listener::OnTap);
        EventManager::Connect(&listener, &Listener::OnMoves);
    }
    EventManager::ConnectAll({&listener, [&](SimpleEvent event) { listener.log += EnumName(event) + " "; }});
    EventManager::Disconnect(SimpleEvent::ScreenTapped, &listener, &Listener::OnTap);
    EventManager::Disconnect(&listener, &Listener::OnMoves);
    EventManager::Send(SimpleEvent::ScreenTapped);
    EventManager::Send(SimpleEvent::BirdSet);
    EventManager::Send(Event_MovesAcquired(5, "ads"));
    EXPECT_EQ(listener.log, "tap ScreenTapped BirdSet ads ");
}

TEST_F(EventManagerTest, ASendWalksTheListAsItStoodButSkipsOwnersThatAreGone) {
    Listener disconnected;
    auto destroyed = std::make_unique<Listener>();
    int lateCalls = 0;
    EventManager::Connect<Event_MovesAcquired>(Owner::Run(), [&] {
        EventManager::Disconnect(&disconnected, &Listener::OnMoves);
        EventManager::Connect<Event_MovesAcquired>(Owner::Run(), [&] { ++lateCalls; });
        destroyed.reset();
    });
    EventManager::Connect(&disconnected, &Listener::OnMoves);
    EventManager::AsObservable<Event_MovesAcquired>().Subscribe(destroyed.get(), [] { FAIL(); });
    EventManager::Send(Event_MovesAcquired(1, "first"));
    EventManager::Send(Event_MovesAcquired(1, "second"));
    EXPECT_EQ(disconnected.log, "first ");
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(EventManagerTest, AFlushDeliversSimpleEventsAndThenRecordsGroupedByType) {
    EventManager::SendDelayed(Event_MovesAcquired(1, "p1"));
    EventManager::SendDelayed(SimpleEvent::LevelStarted);
    EventManager::SendDelayed(Event_DragStarted({}, false));
    EventManager::SendDelayed(Event_MovesAcquired(1, "p2"));
    EventManager::SendDelayed(NetworkError());

    Listener listener;
    EventManager::AsObservable(SimpleEvent::LevelStarted).Subscribe(&listener, [&] {
        listener.log += "started ";
        EventManager::SendDelayed(SimpleEvent::ScreenTapped);
    });
    EventManager::AsObservable(SimpleEvent::ScreenTapped).Subscribe(&listener, &Listener::OnTap);
    EventManager::AsObservable<Event_MovesAcquired>().Subscribe(&listener, &Listener::OnMoves);
    EventManager::AsObservable<Event_DragStarted>().Subscribe(&listener, [&] {
        listener.log += "drag ";
        EventManager::SendDelayed(Event_MovesAcquired(1, "p3"));
    });
    EXPECT_EQ(listener.log, "");
    EventManager::FlushDelayedEvents();
    EventManager::Connect<NetworkError>(&listener, [] { FAIL() << "nobody heard it at its flush"; });
    EventManager::FlushDelayedEvents();
    EXPECT_EQ(listener.log, "started tap p1 p2 drag p3 ");
}

TEST_F(EventManagerTest, AHandlersExceptionLeavesTheQueueForTheNextFlush) {
    int calls = 0;
    EventManager::AsObservable<NotificationCancelEvent>().Subscribe(Owner::Run(), [&] {
        if (++calls == 1) throw std::runtime_error("once");
    });
    EventManager::SendDelayed(NotificationCancelEvent());
    EXPECT_THROW(EventManager::FlushDelayedEvents(), std::runtime_error);
    EventManager::FlushDelayedEvents();
    EventManager::FlushDelayedEvents();
    EXPECT_EQ(calls, 2);
}

TEST_F(EventManagerTest, StartingUpDropsOnlyTheSimpleEventHandlersAndQueue) {
    Listener listener;
    EventManager::Connect(SimpleEvent::ScreenTapped, &listener, &Listener::OnTap);
    EventManager::ConnectAll({&listener, [&](SimpleEvent event) { listener.log += EnumName(event) + " "; }});
    EventManager::Connect(&listener, &Listener::OnMoves);
    EventManager::SendDelayed(SimpleEvent::BirdSet);
    EventManager::SendDelayed(Event_MovesAcquired(1, "queued"));
    EventManager::RunOnStart();
    EventManager::Send(SimpleEvent::ScreenTapped);
    EventManager::FlushDelayedEvents();
    EXPECT_EQ(listener.log, "ScreenTapped queued ");
}
