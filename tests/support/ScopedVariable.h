#pragma once

#include <optional>
#include <string>

// Sets an environment variable, or unsets it for a null value, for as long as it lives, and then gives back what was
// there, so that the tests that follow in the same process see the environment that they would have seen without this
// one.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_before;
};
