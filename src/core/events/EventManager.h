#pragma once

#include "core/events/SimpleEvent.h"
#include "engine/async/Streams.h"
#include "engine/base/PerRun.h"
#include "engine/base/Signal.h"

// The game's publish/subscribe bus. An event is a `SimpleEvent` or a record (see records/), whose type is the event.
// Handlers are called in the order of their connection, from the list as it stood when the delivery began, and hear
// nothing once their owner is gone. What one throws reaches the sender. Main thread only.
//
//     EventManager::Connect(this, &Hud::OnStateChanged);
//     EventManager::AsObservable(SimpleEvent::LevelStarted).First().Subscribe(this, [this] { Rebuild(); });
//     EventManager::Send(Event_MovesAcquired(5, "ads"));
class EventManager {
public:
    // The base of every record.
    struct Event {};

    using OnSimpleEvent = Delegate<>;
    using OnSimpleEventAll = Delegate<void(SimpleEvent)>;
    template <class T>
    using OnEvent = Delegate<void(const T&)>;

    static void Connect(SimpleEvent simpleEvent, const OnSimpleEvent& handler);
    // Removes the last equal handler: one made from the same object and method.
    static void Disconnect(SimpleEvent simpleEvent, const OnSimpleEvent& handler);
    // These hear every simple event, after its own handlers.
    static void ConnectAll(const OnSimpleEventAll& handler);
    static void DisconnectAll(const OnSimpleEventAll& handler);
    static void Send(SimpleEvent simpleEvent);
    static void SendDelayed(SimpleEvent simpleEvent);
    static Observable<> AsObservable(SimpleEvent simpleEvent);

    template <class Target, class Function>
    static void Connect(SimpleEvent simpleEvent, const Target& owner, Function handler) {
        Connect(simpleEvent, OnSimpleEvent(owner, std::move(handler)));
    }

    template <class Target, class Method>
    static void Disconnect(SimpleEvent simpleEvent, const Target& target, Method method) {
        Disconnect(simpleEvent, OnSimpleEvent(target, method));
    }

    template <std::derived_from<Event> T>
    static void Connect(const OnEvent<T>& handler) {
        s_channel<T>->handler.Add(handler);
    }

    template <std::derived_from<Event> T>
    static void Disconnect(const OnEvent<T>& handler) {
        s_channel<T>->handler.Remove(handler);
    }

    // The record's type may be left out when the handler is a method that takes it.
    template <class T = void, class Target, class Function>
        requires(!std::is_same_v<Target, SimpleEvent>)
    static void Connect(const Target& owner, Function handler) {
        using Record = decltype(RecordOf<T>(handler));
        Connect<Record>(OnEvent<Record>(owner, std::move(handler)));
    }

    template <class T = void, class Target, class Method>
        requires(!std::is_same_v<Target, SimpleEvent>)
    static void Disconnect(const Target& target, Method method) {
        using Record = decltype(RecordOf<T>(method));
        Disconnect<Record>(OnEvent<Record>(target, method));
    }

    template <std::derived_from<Event> T>
    static void Send(const T& data) {
        if (const auto* channel = s_channel<T>.IfMade()) channel->handler(T(data));
    }

    template <std::derived_from<Event> T>
    static void SendDelayed(const T& data) {
        s_channel<T>->delayedEvents.push_back(data);
        AddDelayedEventProcessor(&ProcessDelayedEvents<T>);
    }

    template <std::derived_from<Event> T>
    static Observable<T> AsObservable() {
        return Streams::FromSignal(s_channel<T>->handler);
    }

    // Delivers the delayed simple events, then the delayed records grouped by type. Only a running level calls this.
    static void FlushDelayedEvents();

    // At start-up, before the first scene: drops every simple-event handler and every queued simple event. Catch-all
    // handlers and the records' channels are left as they are.
    static void RunOnStart();

private:
    using DelayedEventProcessor = void (*)();

    template <class T>
    struct EventTypeHandler {
        Signal<const T&> handler;
        std::vector<T> delayedEvents;
    };

    template <class T, class Function>
        requires(!std::is_void_v<T>)
    static T RecordOf(const Function&);

    template <class T, class Class, class Parameter>
        requires std::is_void_v<T>
    static std::remove_cvref_t<Parameter> RecordOf(void (Class::*)(Parameter));

    static void AddDelayedEventProcessor(DelayedEventProcessor processor);

    template <class T>
    static void ProcessDelayedEvents() {
        std::vector<T>& queue = s_channel<T>->delayedEvents;
        for (std::size_t index = 0; index < queue.size(); ++index) {
            Send(queue[index]);
        }
        queue.clear();
    }

    template <class T>
    static inline PerRun<EventTypeHandler<T>> s_channel;
};
