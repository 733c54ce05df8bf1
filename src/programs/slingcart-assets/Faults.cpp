/*
 * Gathers faults into a sorted set under one mutex, so a fault found twice is listed once.
 */
#include "programs/slingcart-assets/Faults.h"

#include <fmt/core.h>

void Faults::Add(std::string_view file, std::string_view message) {
    const std::lock_guard lock(m_mutex);
    // A message that already begins with the file gets no second prefix, and with an empty file
    // name none gets one.
    m_lines.insert(message.starts_with(file) ? std::string(message) : fmt::format("{}: {}", file, message));
}

void Faults::Catch(std::string_view file, const std::function<void()>& work) {
    try {
        // The lock is not held here, so the work may add faults itself.
        work();
    } catch (const std::exception& error) {
        Add(file, error.what());
    }
}

bool Faults::IsEmpty() const {
    const std::lock_guard lock(m_mutex);
    return m_lines.empty();
}

std::vector<std::string> Faults::Lines() const {
    const std::lock_guard lock(m_mutex);
    return {m_lines.begin(), m_lines.end()};
}
