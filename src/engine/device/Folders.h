#pragma once

#include <string>

// Where the game may write on this device. The folders exist, and belong to the game alone.
namespace Folders {

// Saves and settings. Unless the program has named one, each run gets an empty temporary folder.
std::string Persistent();
// What can be fetched or made again.
std::string Cache();

// Names the persistent folder for this and all later runs of the process; empty goes back to temporary ones.
void SetPersistent(std::string folder);
// The place for an app's data among the user's files.
std::string UserDataFolder(const std::string& appName);

} // namespace Folders
