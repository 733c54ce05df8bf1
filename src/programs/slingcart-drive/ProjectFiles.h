#pragma once

#include <functional>
#include <string>
#include <vector>

// The sources that a script may use without a build, such as a level or a template that only tests need.
namespace ProjectFiles {

// The working folder, or the nearest one above it that holds the sources.
std::string Folder();

// The paths below tests/ for which `matches` holds, or else those below assets/. A name that two files of one of
// them answer to is refused, so that a script never uses the other one unawares. Empty when there is none.
std::string FindOne(const std::function<bool(const std::string& path)>& matches, const std::string& what);

} // namespace ProjectFiles
