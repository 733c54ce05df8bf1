#include "engine/input/Input.h"

#include <deque>
#include <set>

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"

namespace {

using Kind = InputEvent::Kind;

// What lasts for one frame only.
struct Edges {
    bool pointerDown = false;
    bool pointerMoved = false;
    bool pointerUp = false;
    Vector2 wheel{0};
    std::set<InputKey> keysDown;
    std::set<InputKey> keysUp;
    std::vector<InputEvent> typed;
};

struct State {
    std::deque<InputEvent> queue;
    Vector2 pointer{-1};
    bool pointerHeld = false;
    std::set<InputKey> keysHeld;
    // Keys that went down while the keyboard was taken stay hidden until they are up again.
    std::set<InputKey> keysHidden;
    bool keyboardTaken = false;
    Edges edges;
};

PerRun<State> s_state;

// A press, the moves after it and the release each get a frame, so that each is seen at its own position.
bool WaitsForNextFrame(const InputEvent& event, const State& state) {
    const Edges& edges = state.edges;
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove: return edges.pointerDown || edges.pointerUp;
        case Kind::PointerUp: return edges.pointerDown || (state.pointerHeld && edges.pointerMoved);
        case Kind::KeyUp: return edges.keysDown.contains(event.key);
        default: return false;
    }
}

void ApplyKeyDown(const InputEvent& event, State& state) {
    state.edges.typed.push_back(event);
    if (state.keyboardTaken && !state.keysHeld.contains(event.key)) {
        state.keysHidden.insert(event.key);
    }
    if (!state.keysHidden.contains(event.key) && state.keysHeld.insert(event.key).second) {
        state.edges.keysDown.insert(event.key);
    }
}

void Apply(const InputEvent& event, State& state) {
    Edges& edges = state.edges;
    switch (event.kind) {
        case Kind::PointerDown:
            state.pointer = event.position;
            edges.pointerDown = !std::exchange(state.pointerHeld, true);
            break;
        case Kind::PointerMove:
            state.pointer = event.position;
            edges.pointerMoved = true;
            break;
        case Kind::PointerUp:
            state.pointer = event.position;
            edges.pointerUp = std::exchange(state.pointerHeld, false);
            break;
        case Kind::Wheel: edges.wheel += event.position; break;
        case Kind::KeyDown: ApplyKeyDown(event, state); break;
        case Kind::KeyUp:
            state.keysHidden.erase(event.key);
            if (state.keysHeld.erase(event.key) > 0) {
                edges.keysUp.insert(event.key);
            }
            break;
        case Kind::Text: edges.typed.push_back(event); break;
    }
}

void BeginFrame() {
    State& state = *s_state;
    state.edges = {};
    while (!state.queue.empty() && !WaitsForNextFrame(state.queue.front(), state)) {
        Apply(state.queue.front(), state);
        state.queue.pop_front();
    }
}

const FrameHook s_beginFrame(FramePhase::Input, BeginFrame, -10);

} // namespace

void Input::Post(InputEvent event) {
    s_state->queue.push_back(std::move(event));
}

void Input::Post(const WindowEvent& event) {
    switch (event.kind) {
        case WindowEvent::Kind::PointerDown: return Post(InputEvent::PointerDown(event.position));
        case WindowEvent::Kind::PointerMove: return Post(InputEvent::PointerMove(event.position));
        case WindowEvent::Kind::PointerUp: return Post(InputEvent::PointerUp(event.position));
        case WindowEvent::Kind::Wheel: return Post(InputEvent::Wheel(event.position));
        case WindowEvent::Kind::KeyDown:
            return Post(InputEvent::KeyDown(KeyNamed(event.text), event.shift, event.control));
        case WindowEvent::Kind::KeyUp: return Post(InputEvent::KeyUp(KeyNamed(event.text)));
        case WindowEvent::Kind::Text: return Post(InputEvent::Text(event.text));
        default: return;
    }
}

void Input::PostTap(Vector2 position) {
    Post(InputEvent::PointerDown(position));
    Post(InputEvent::PointerUp(position));
}

void Input::PostKeyPress(InputKey key) {
    Post(InputEvent::KeyDown(key));
    Post(InputEvent::KeyUp(key));
}

InputKey Input::KeyNamed(const std::string& name) {
    static constexpr std::pair<std::string_view, InputKey> Names[] = {
        {"Escape", InputKey::Back},        {"AC Back", InputKey::Back},        {"Return", InputKey::Enter},
        {"Keypad Enter", InputKey::Enter}, {"Backspace", InputKey::Backspace}, {"Delete", InputKey::Delete},
        {"Left", InputKey::Left},          {"Right", InputKey::Right},         {"Up", InputKey::Up},
        {"Down", InputKey::Down},          {"Home", InputKey::Home},           {"End", InputKey::End},
        {"Space", InputKey::Space},
    };
    for (const auto& [known, key] : Names) {
        if (name == known) {
            return key;
        }
    }
    const std::string letter = Strings::ToLower(name);
    return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z' ? LetterKey(letter[0]) : InputKey::None;
}

bool Input::HasPendingEvents() {
    return !s_state->queue.empty();
}

Vector2 Input::PointerPosition() {
    return s_state->pointer;
}

bool Input::PointerHeld() {
    return s_state->pointerHeld;
}

bool Input::PointerWentDown() {
    return s_state->edges.pointerDown;
}

bool Input::PointerWentUp() {
    return s_state->edges.pointerUp;
}

Vector2 Input::WheelTurn() {
    return s_state->edges.wheel;
}

bool Input::KeyHeld(InputKey key) {
    return s_state->keysHeld.contains(key);
}

bool Input::KeyWentDown(InputKey key) {
    return s_state->edges.keysDown.contains(key);
}

bool Input::KeyWentUp(InputKey key) {
    return s_state->edges.keysUp.contains(key);
}

const std::vector<InputEvent>& Input::Typed() {
    return s_state->edges.typed;
}

void Input::SetKeyboardTaken(bool taken) {
    s_state->keyboardTaken = taken;
}

bool Input::KeyboardTaken() {
    return s_state->keyboardTaken;
}
