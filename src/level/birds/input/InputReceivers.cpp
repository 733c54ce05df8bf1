/*
 * Passes pointer callbacks from a level's panels to the shooting input, or turns them into tap
 * events. The five drag callbacks go through Forward, which reads the point from Input instead of
 * the event and drops the call if the phase does not match or the game takes no input. The click
 * handlers know nothing of shooting and queue their events with SendDelayed.
 */
#include "level/birds/input/InputReceivers.h"

#include <optional>

#include "config/cheats/CoreCheatManagerRelease.h"
#include "config/cheats/ICheatManager.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/flow/GameManager.h"

DESCRIBE(InputReceiverBase) {}

DESCRIBE(InputDragReceiver) {
    INJECTS(m_gameManager, m_inputImplementation);
}

DESCRIBE(InputClickReceiver) {
    INJECTS(m_cheatManager);
}

DESCRIBE(FullscreenTap) {
    FIELDS(doubleTap, doubleTapTimeWindow);
}

void InputDragReceiver::OnPointerDown(const PointerEvent&) {
    Forward(Phase::Began, &IInputTypeImplementation::OnPointerDown);
}

void InputDragReceiver::OnPointerUp(const PointerEvent&) {
    Forward(Phase::Ended, &IInputTypeImplementation::OnPointerUp);
}

void InputDragReceiver::OnBeginDrag(const PointerEvent&) {
    Forward(Phase::Moved, &IInputTypeImplementation::OnStartDrag);
}

void InputDragReceiver::OnDrag(const PointerEvent&) {
    Forward(Phase::Moved, &IInputTypeImplementation::OnDrag);
}

void InputDragReceiver::OnEndDrag(const PointerEvent&) {
    Forward(Phase::Ended, &IInputTypeImplementation::OnEndDrag);
}

// The start of a drag and its moves both ask for Moved, which holds while the pointer is down.
// Began and Ended ask for the press and the release themselves.
std::optional<Vector2> InputDragReceiver::GetInputWithPhase(Phase phase) {
    const bool isInPhase = phase == Phase::Began   ? Input::PointerWentDown()
                           : phase == Phase::Ended ? Input::PointerWentUp()
                                                   : Input::PointerHeld();
    return isInPhase ? std::optional(Input::PointerPosition()) : std::nullopt;
}

void InputDragReceiver::Forward(Phase phase, void (IInputTypeImplementation::*handler)(Vector2)) {
    const std::optional<Vector2> point = GetInputWithPhase(phase);
    if (point && m_gameManager->IsInputEnabled()) (*m_inputImplementation.*handler)(*point);
}

void InputClickReceiver::OnPointerDown(const PointerEvent&) {
    // The exchange returns the old flag, so a second press before a release sends nothing.
    if (!std::exchange(m_pointerDown, true)) EventManager::SendDelayed(SimpleEvent::ScreenStartTap);
}

void InputClickReceiver::OnPointerClick(const PointerEvent&) {
    m_cheatManager->OnSlingClicked();
    EventManager::SendDelayed(SimpleEvent::ScreenTapped);
}

void FullscreenTap::OnPointerClick(const PointerEvent&) {
    // Each tap replaces the stored time, and zero stands for no tap yet. With a window of 0.3,
    // taps at 10.0 and 10.2 send one event, on the second.
    const double lastTap = std::exchange(m_lastTimeTapped, Time::UnscaledNow());
    if (!doubleTap || (lastTap > 0 && m_lastTimeTapped - lastTap < doubleTapTimeWindow))
        EventManager::SendDelayed(SimpleEvent::ScreenTapped);
}
