#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The mistakes found in the authored files, so that one run reports them all. May be used from any thread.
class Faults {
public:
    void Add(std::string_view file, std::string_view message);
    // Runs the work, and records what it throws as a fault of the file.
    void Catch(std::string_view file, const std::function<void()>& work);

    bool IsEmpty() const;
    // Sorted, each as "file: message".
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex m_mutex;
    std::set<std::string> m_lines;
};
