#pragma once

class LevelObject;

// What ducklings and flowers do to the things that they touch.
namespace Loosening {

// Lets it fall if it is immovable or hinged, unless it is indestructible.
void SetFree(const LevelObject& object);
void Unstick(const LevelObject& object);
bool IsIndestructible(const LevelObject& object);

} // namespace Loosening
