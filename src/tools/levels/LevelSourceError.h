#pragma once

#include <stdexcept>

#include "engine/base/Format.h"

// A mistake in a level's source text.
class LevelSourceError : public std::runtime_error {
public:
    template <class... Args>
    explicit LevelSourceError(std::string_view pattern, const Args&... args)
        : std::runtime_error(Format(pattern, args...)) {}
};
