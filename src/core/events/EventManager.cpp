/*
 * Delivers events at once through Send, or queues them until FlushDelayedEvents runs. The state of
 * simple events sits in one Bus, while each record type keeps its handlers and queue in a channel
 * of its own and leaves here only a function that empties it. The flush can therefore deliver
 * records without knowing their types.
 */
#include "core/events/EventManager.h"

#include <algorithm>
#include <map>

#include "engine/scene/FrameLoop.h"

namespace {

struct Bus {
    // Map entries keep their address when others are added, so a stream view stays valid, and so
    // does a delivery whose handler connects to a new event.
    std::map<SimpleEvent, Signal<>> simpleEventMap;
    Signal<SimpleEvent> onSimpleEventAll;
    std::vector<SimpleEvent> delayedSimpleEvents;
    std::vector<void (*)()> delayedEventProcessors;
};

PerRun<Bus> s_bus;

const RunHook s_runOnStart(RunStage::Begin, EventManager::RunOnStart);

} // namespace

void EventManager::Connect(SimpleEvent simpleEvent, const OnSimpleEvent& handler) {
    s_bus->simpleEventMap[simpleEvent].Add(handler);
}

void EventManager::Disconnect(SimpleEvent simpleEvent, const OnSimpleEvent& handler) {
    s_bus->simpleEventMap[simpleEvent].Remove(handler);
}

void EventManager::ConnectAll(const OnSimpleEventAll& handler) {
    s_bus->onSimpleEventAll.Add(handler);
}

void EventManager::DisconnectAll(const OnSimpleEventAll& handler) {
    s_bus->onSimpleEventAll.Remove(handler);
}

void EventManager::Send(SimpleEvent simpleEvent) {
    s_bus->simpleEventMap[simpleEvent]();
    s_bus->onSimpleEventAll(simpleEvent);
}

void EventManager::SendDelayed(SimpleEvent simpleEvent) {
    s_bus->delayedSimpleEvents.push_back(simpleEvent);
}

Observable<> EventManager::AsObservable(SimpleEvent simpleEvent) {
    return Streams::FromSignal(s_bus->simpleEventMap[simpleEvent]);
}

// Handlers may queue more while this runs. When one throws, whatever has not been emptied stays for the next flush.
void EventManager::FlushDelayedEvents() {
    auto& simpleEvents = s_bus->delayedSimpleEvents;
    for (std::size_t index = 0; index < simpleEvents.size(); ++index) {
        Send(simpleEvents[index]);
    }
    simpleEvents.clear();

    auto& processors = s_bus->delayedEventProcessors;
    // A processor stays listed while it runs, so a record of its own type queued by a handler is
    // taken by its own loop. With A then B listed, a handler of B that queues an A lists A again
    // behind B, and this loop comes back to it.
    while (!processors.empty()) {
        const DelayedEventProcessor processor = processors.front();
        processor();
        std::erase(processors, processor);
    }
}

void EventManager::AddDelayedEventProcessor(DelayedEventProcessor processor) {
    auto& processors = s_bus->delayedEventProcessors;
    if (std::ranges::find(processors, processor) == processors.end()) processors.push_back(processor);
}

void EventManager::RunOnStart() {
    Bus* bus = s_bus.IfMade();
    if (!bus) return;
    // Stream views hold on to an event's list, so the lists are emptied rather than dropped.
    for (auto& [simpleEvent, handlers] : bus->simpleEventMap)
        handlers.Clear();
    bus->delayedSimpleEvents.clear();
}
