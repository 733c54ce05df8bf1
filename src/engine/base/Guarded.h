#pragma once

#include <string_view>

// Inside a catch block: logs the exception as an engine error, saying where it came from.
void LogCurrentException(std::string_view where) noexcept;

// Calls game code on the engine's behalf. What it throws is logged, and the game goes on.
template <class Function>
void Guarded(std::string_view where, Function&& function) noexcept {
    try {
        function();
    } catch (...) {
        LogCurrentException(where);
    }
}
