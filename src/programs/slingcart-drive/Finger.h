#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/input/InputEvent.h"

class Driver;
class SceneObject;

// What a player can see on the screen and do to it. All input goes through the engine's real hit test. Points are the
// engine's: pixels from the lower left. A name is an object's name or the end of its path.
namespace Finger {

// Active, and not faded out; in the order of the scenes' trees.
std::vector<Ref<SceneObject>> AllShown();
std::vector<Ref<SceneObject>> FindShown(const std::string& name);
bool IsShown(const std::string& name);

std::vector<Ref<SceneObject>> AllTappable();
// The same with those that are covered or disabled.
std::vector<Ref<SceneObject>> AllButtons();
// Empty while nothing of that name would take a tap.
Ref<SceneObject> FindTappable(const std::string& name);

// The shown texts on and beneath the object, joined by " | ".
std::string TextsWithin(const SceneObject& object);

void Tap(Driver& driver, Vector2 point);
void Tap(Driver& driver, const SceneObject& object);
// Presses and moves, and leaves the pointer down.
void Pull(Driver& driver, Vector2 from, Vector2 to);
void Release(Driver& driver, Vector2 point);
void PressKey(Driver& driver, InputKey key, bool shift = false, bool control = false);
void PressBack(Driver& driver);

} // namespace Finger
