#pragma once

#include <cstdint>

// The code-convention warnings that a member can be exempt from.
enum class Warnings : uint32_t {
    None = 0,
    // A script that takes the engine's per-frame callbacks itself instead of registering with the UpdateManager.
    FrameUpdate = 1,
    Any = 0xFFFFFFFF,
};

// Marks a member as exempt from the named warnings; without an argument, from all of them.
class SuppressWarningAttribute {
public:
    constexpr SuppressWarningAttribute() = default;
    constexpr explicit SuppressWarningAttribute(Warnings warnings) : m_warnings(warnings) {}

    constexpr bool Suppresses(Warnings warning) const {
        return (static_cast<uint32_t>(warning) & static_cast<uint32_t>(m_warnings)) != 0;
    }

private:
    Warnings m_warnings = Warnings::Any;
};
