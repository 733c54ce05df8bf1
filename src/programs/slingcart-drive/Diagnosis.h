#pragma once

#include <string>

class Driver;

// A few lines on where the game stands, to go with a failure.
std::string Diagnose(const Driver& driver);
