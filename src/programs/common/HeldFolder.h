#pragma once

#include <memory>
#include <string>

#include "engine/device/FolderLock.h"

// Holds the data folder for this game alone. When another game holds it, tells the player so in their language and
// gives null: the caller ends without touching the folder, whose files belong to the other game until it closes.
std::unique_ptr<FolderLock> HoldDataFolder(const std::string& folder);
