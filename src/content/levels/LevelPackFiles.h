#pragma once

#include <map>
#include <string>

// The files that make up a set of levels, and the game's own copy of the last set that was downloaded.
namespace LevelPackFiles {

inline constexpr const char* MANIFEST = "levels_manifest.json";
inline constexpr const char* META_DATA = "LevelMetaDataConfig.json";

// Local paths by file name.
using Paths = std::map<std::string, std::string>;

// Where the build's own file of that name is.
std::string ShippedPath(const std::string& name);
std::string CacheFolder();

// Makes the folder hold copies of exactly these files, and gives the copies' paths. No old file goes until all the new
// ones are there, and nothing changes when each has its twin already. Safe on a worker; throws FileError.
Paths CopyToCache(const Paths& downloaded, const std::string& folder);

} // namespace LevelPackFiles
