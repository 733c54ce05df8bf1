#pragma once

#include <string>

// The verdict on a piece of content, and what is wrong with it.
struct ValidationResult {
    bool isValid = true;
    std::string message;
};
