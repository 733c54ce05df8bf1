#pragma once

#include <string>
#include <string_view>

// Small settings that belong to the device and not to a player, in a file of the persistent-data folder that only its
// owner can read. Changes reach the file at Save(), and when the app is paused or quits. A key that is missing, or
// holds another kind of value, reads as the fallback.
namespace KeyValueStore {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// A crash at any moment leaves the old file or the new one. False, with a warning, when it could not be written.
bool Save();
std::string FilePath();

} // namespace KeyValueStore
