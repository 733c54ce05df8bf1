#pragma once

#include "core/util/random/GameRandom.h"
#include "engine/base/Random.h"

#include <stdexcept>
#include <utility>
#include <vector>

// Random picks, shuffles and stack use of lists. A `random` is a RandomSource or a GameRandom; without one the shared
// source draws. An index outside the list throws std::out_of_range.
namespace ListExt {

// Null outside the list.
template <class T>
const T* ElementAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// Shuffles the first `count` items, or all of them.
template <class List, class Generator>
    requires std::is_class_v<Generator>
void Shuffle(List& list, Generator& random, int count = -1) {
    for (int left = count < 0 ? static_cast<int>(list.size()) : count; left > 1; --left) {
        std::swap(list.at(random.Range(0, left)), list.at(left - 1));
    }
}

template <class List>
void Shuffle(List& list, int count = -1) {
    Shuffle(list, Random::Shared(), count);
}

// The order depends only on the seed and the count.
template <class List>
void ShuffleSeeded(List& list, int64_t seed, int count = -1) {
    GameRandom random(seed);
    Shuffle(list, random, count);
}

template <class List, class Generator>
typename List::value_type GetRandomElement(const List& list, Generator& random) {
    return list.at(random.Range(0, static_cast<int>(list.size())));
}

template <class List>
typename List::value_type GetRandomElement(const List& list) {
    return GetRandomElement(list, Random::Shared());
}

// Also removes it from the list.
template <class T, class Generator>
T TakeRandomElement(std::vector<T>& list, Generator& random) {
    const int index = random.Range(0, static_cast<int>(list.size()));
    T item = std::move(list.at(index));
    list.erase(list.begin() + index);
    return item;
}

template <class T>
void Push(std::vector<T>& stack, std::type_identity_t<T> item) {
    stack.push_back(std::move(item));
}

template <class T>
T Pop(std::vector<T>& stack) {
    if (stack.empty()) {
        throw std::logic_error("You are trying to Pop from empty stack!");
    }
    T item = std::move(stack.back());
    stack.pop_back();
    return item;
}

template <class T>
const T& Peek(const std::vector<T>& stack) {
    if (stack.empty()) {
        throw std::logic_error("You are trying to Peek from empty stack!");
    }
    return stack.back();
}

} // namespace ListExt

namespace ArrayExt {

// A copy without the item at the index.
template <class T>
std::vector<T> RemoveAt(std::vector<T> source, int index) {
    if (index < 0 || index >= std::ssize(source)) {
        throw std::out_of_range("index");
    }
    source.erase(source.begin() + index);
    return source;
}

} // namespace ArrayExt
