/*
 * Nudges the engine's time scale by a fixed step per frame, so the default 0.01 held for 60 frames
 * changes it by 0.6.
 */
#include "tools/cheats/TimeController.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(TimeController) {
    OPTIONAL_FIELDS(difference);
}

void TimeController::OnFrame() {
    if (Input::KeyHeld(InputKey::A)) Time::SetScale(Time::Scale() - difference);
    if (Input::KeyHeld(InputKey::S)) Time::SetScale(Time::Scale() + difference);
    if (Input::KeyHeld(InputKey::D)) Time::SetScale(1);
}
