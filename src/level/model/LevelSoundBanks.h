#pragma once

#include <functional>
#include <string>

// Loads the sound banks that every level needs, and those of the characters whose template's GUID `isInUse`.
void PreloadLevelSoundBanks(const std::function<bool(const std::string& guid)>& isInUse);
