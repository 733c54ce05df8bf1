#pragma once

#include <string>
#include <vector>

// Loads every rig, clip and animator file, and gives one line per fault. Needs a running Engine.
std::vector<std::string> CheckAnimationAssets();
