#pragma once

#include <string>

namespace FileSystem {

// Copies a folder tree, overwriting files of the same name. Stops and gives false at the first that cannot be copied.
bool CopyDirectory(const std::string& from, const std::string& to);

} // namespace FileSystem
