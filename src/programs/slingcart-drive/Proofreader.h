#pragma once

#include <string>
#include <vector>

// Reads the screen as a translator would check it.
namespace Proofreader {

// A line for each shown text that is unfilled, untranslated, undrawable, too large for its place, too small to read,
// cut by the screen's edge or lying over another, and for each button that lies over part of another.
std::vector<std::string> FindFlaws();

} // namespace Proofreader
