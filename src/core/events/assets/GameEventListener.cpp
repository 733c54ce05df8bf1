/*
 * Answers a game event with the calls wired in data. Once registered, a raise reaches
 * OnEventRaised, which invokes the whole response or, given a payload, finds each method by name.
 */
#include "core/events/assets/GameEventListener.h"

#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"

namespace {

void CallWithPayload(Object& target, const std::string& methodName, const Ref<Object>& payload) {
    const MethodInfo* method = target.GetTypeInfo().FindMethod(methodName);
    const bool takesObject = method && method->parameter == MethodInfo::Parameter::Object;
    if (takesObject && CallMethod(target, methodName, payload)) return;
    Debug::LogError(target.GetTypeInfo().Name() + " doesn't have method that takes " + payload->GetTypeInfo().Name() +
                    " as a parameter.");
}

} // namespace

DESCRIBE(GameEventListener) {
    OPTIONAL_FIELDS(listenEvent);
    FIELDS(response);
}

GameEventListener::~GameEventListener() {
    // The event holds raw pointers, so it must drop this one before the memory goes.
    if (m_lastEvent) m_lastEvent->Forget(*this);
}

void GameEventListener::StartListening(Ref<Object> parent) {
    m_parentObject = std::move(parent);
    if (listenEvent) listenEvent->RegisterListener(*this);
}

void GameEventListener::StopListening() {
    if (listenEvent) listenEvent->UnregisterListener(*this);
    m_parentObject = nullptr;
}

void GameEventListener::OnEventRaised(const Object* /*caller*/, const Ref<Object>& payload) const {
    // Silent once a given parent has gone; a listener started without a parent still answers.
    if (m_parentObject.IsSet() && !m_parentObject) return;
    if (!payload) {
        response.Invoke();
        return;
    }
    // Walks a copy, so that a called method may change the response meanwhile.
    for (const CallList::Call& call : std::vector(response.Calls())) {
        if (call.target) CallWithPayload(*call.target, call.method, payload);
    }
}
