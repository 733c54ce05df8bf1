#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A list that is needed only while a call runs, taken from those that the last calls left, so that the thousands of
// clones, wakes and injections of a level take no memory for it. Main thread only. Hooks may build and destroy more
// meanwhile, so each use has a list of its own.
template <class T>
class Scratch {
public:
    Scratch() {
        if (std::vector<std::vector<T>>& spare = Spare(); !spare.empty()) {
            m_list = std::move(spare.back());
            spare.pop_back();
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        if (std::vector<std::vector<T>>& spare = Spare(); spare.size() < MostSpare) {
            m_list.clear();
            spare.push_back(std::move(m_list));
        }
    }

    std::vector<T>& operator*() { return m_list; }
    std::vector<T>* operator->() { return &m_list; }

private:
    static constexpr std::size_t MostSpare = 8;

    // Never freed, as lists may still be given back while the program ends.
    static std::vector<std::vector<T>>& Spare() {
        static auto* const spare = new std::vector<std::vector<T>>();
        return *spare;
    }

    std::vector<T> m_list;
};
