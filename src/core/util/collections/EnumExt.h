/*
 * Helpers that walk, search, draw from and reshape ranges. The first group runs at once and
 * returns plain values or containers. The rest wraps a coroutine in a Sequence, so predicates,
 * selectors and actions run only as items are taken. Most filters are built on WhereIndex, and Zip
 * on SelectIndex. The coroutines read their sources through the captures of a non-mutable lambda,
 * so a source must be walkable as const, and the lambda object must outlive the walk.
 */
#pragma once

#include "core/util/collections/Sequence.h"
#include "core/util/random/GameRandom.h"
#include "engine/base/Format.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

// Operations over anything that can be walked. Those that give a Sequence are lazy and keep a copy of their sources.
namespace EnumExt {

// The item type without reference or const, so results typed with it hold copies.
template <class Source>
using ItemOf = std::ranges::range_value_t<Source>;

template <class Source, class Action>
void ForEach(Source&& source, Action action) {
    // The forwarding reference binds to the items themselves, so the action can change those of a
    // mutable source.
    for (auto&& item : source) {
        action(item);
    }
}

template <class Source, class Action>
void ForEachIndex(Source&& source, Action action) {
    int position = 0;
    for (auto&& item : source) {
        action(position++, item);
    }
}

// -1 when no item matches.
template <class Source, class Predicate>
int FindIndex(const Source& source, Predicate predicate) {
    int position = 0;
    for (const auto& item : source) {
        if (predicate(item)) {
            return position;
        }
        ++position;
    }
    return -1;
}

template <class Source>
std::vector<ItemOf<Source>> ToList(const Source& source) {
    std::vector<ItemOf<Source>> items;
    for (const auto& item : source) {
        items.push_back(item);
    }
    return items;
}

// Duplicates collapse into one entry.
template <class Source>
OrderedSet<ItemOf<Source>> ToHashSet(const Source& source) {
    OrderedSet<ItemOf<Source>> items;
    items.AddAll(source);
    return items;
}

// The items' texts, with nothing between them.
template <class Source>
std::string Print(const Source& source) {
    std::string text;
    for (const auto& item : source) {
        if constexpr (requires { item.has_value(); }) {
            text += item ? ToText(*item) : "";
        } else {
            text += ToText(item);
        }
    }
    return text;
}

// Both draw exactly one number, and throw std::out_of_range for an empty source.
template <class Source>
ItemOf<Source> TakeRandom(const Source& source) {
    const auto items = ToList(source);
    // For an empty source the number is drawn first, and at() then throws.
    return items.at(Random::Range(0, static_cast<int>(items.size())));
}

template <class Source>
ItemOf<Source> TakeRandom(const Source& source, GameRandom& random) {
    const auto items = ToList(source);
    // The check comes before the draw, so NextInt is never asked for a number below 0 items and
    // the generator does not advance.
    if (items.empty()) {
        throw std::out_of_range("source");
    }
    return items[random.NextInt(static_cast<int>(items.size()))];
}

// The predicate is given each item's position and the item.
template <class Source, class Predicate, class T = ItemOf<Source>>
Sequence<T> WhereIndex(Source source, Predicate predicate) {
    return Sequence<T>([source = std::move(source), predicate]() -> SequenceWalk<T> {
        int position = 0;
        for (const T& item : source) {
            // The position also advances past rejected items, so it is the place in the source:
            // keeping odd positions of {a, b, c} gives b, at position 1.
            if (predicate(position++, item)) {
                co_yield item;
            }
        }
    });
}

// The result type is decayed, so a selector that returns a reference still gives a sequence of
// values.
template <class Source, class Selector,
          class Result = std::decay_t<std::invoke_result_t<Selector, int, const ItemOf<Source>&>>>
Sequence<Result> SelectIndex(Source source, Selector selector) {
    return Sequence<Result>([source = std::move(source), selector]() -> SequenceWalk<Result> {
        int position = 0;
        for (const auto& item : source) {
            co_yield selector(position, item);
            ++position;
        }
    });
}

// Runs the action on each item just before it is handed out.
template <class Source, class Action>
auto Do(Source source, Action action) {
    // The predicate accepts everything and serves only to run the action. Items that are never
    // taken never reach it.
    return WhereIndex(std::move(source), [action](int, const auto& item) {
        action(item);
        return true;
    });
}

// Removes every match but keeps duplicates among the rest: {1, 2, 2, 3} without {3} gives 1, 2, 2.
// The exceptions are searched linearly for each item, which needs only ==.
template <class Source>
auto Except(Source source, std::vector<ItemOf<Source>> exceptions) {
    return WhereIndex(std::move(source), [exceptions = std::move(exceptions)](int, const auto& item) {
        return std::ranges::find(exceptions, item) == exceptions.end();
    });
}

template <class Source>
auto Except(Source source, ItemOf<Source> except) {
    return WhereIndex(std::move(source), [except](int, const auto& item) { return !(item == except); });
}

// Positions count from 0 in the source, and those outside it match nothing.
template <class Source>
auto ExceptIndices(Source source, std::vector<int> indices) {
    return WhereIndex(std::move(source), [indices = std::move(indices)](int position, const auto&) {
        return std::ranges::find(indices, position) == indices.end();
    });
}

// Drops whatever converts to false, so besides null pointers it would also drop a 0 from a range
// of numbers.
template <class Source>
auto SkipNull(Source source) {
    return WhereIndex(std::move(source), [](int, const auto& item) { return static_cast<bool>(item); });
}

template <class Source>
auto WhereNotNullOrEmpty(Source texts) {
    return WhereIndex(std::move(texts), [](int, const auto& text) { return !text.empty(); });
}

// Pairs each item with what the selector makes of it.
template <class Source, class Selector>
auto Zip(Source source, Selector selector) {
    return SelectIndex(std::move(source),
                       [selector](int, const auto& item) { return std::pair(item, selector(item)); });
}

// The alternative is walked only after the source has ended without giving an item.
template <class Source, class Alternative, class T = ItemOf<Source>>
Sequence<T> DefaultIfEmpty(Source source, Alternative alternative) {
    return Sequence<T>([source = std::move(source), alternative = std::move(alternative)]() -> SequenceWalk<T> {
        bool empty = true;
        for (const T& item : source) {
            empty = false;
            co_yield item;
        }
        if (empty) {
            for (const T& item : alternative) {
                co_yield item;
            }
        }
    });
}

// Gives at most one item and does not step past it, so a lazy source does no work for the later
// ones. An empty source gives an empty sequence.
template <class Source, class T = ItemOf<Source>>
Sequence<T> FirstOrNothing(Source source) {
    return Sequence<T>([source = std::move(source)]() -> SequenceWalk<T> {
        if (const auto first = source.begin(); first != source.end()) {
            co_yield *first;
        }
    });
}

// Ascending by a comparison that gives a negative number, 0 or a positive one, at the cost of one search per item
// taken. Of equal items the one nearest the end comes first.
template <class Source, class Comparison, class T = ItemOf<Source>>
Sequence<T> LazySort(Source source, Comparison comparison) {
    return Sequence<T>([source = std::move(source), comparison]() -> SequenceWalk<T> {
        // A selection sort on a copy, one round per item taken. For {3, 1, 2} the first round
        // scans from the end, finds 1 and swaps it to the front, giving {1, 3, 2}; the second
        // finds 2 and gives {1, 2, 3}.
        std::vector<T> items = ToList(source);
        for (size_t next = 0; next < items.size(); ++next) {
            size_t least = items.size() - 1;
            // Visits the indices from the last but one down to next itself. The decrement happens
            // after the test, so the unsigned index is not used after wrapping when next is 0.
            for (size_t other = least; other-- > next;) {
                if (comparison(items[least], items[other]) > 0) {
                    least = other;
                }
            }
            std::swap(items[next], items[least]);
            co_yield items[next];
        }
    });
}

// One of each in turn; when either runs out the other goes on alone.
template <class First, class Second, class T = ItemOf<First>>
Sequence<T> Interleave(First first, Second second) {
    return Sequence<T>([first = std::move(first), second = std::move(second)]() -> SequenceWalk<T> {
        auto a = first.begin();
        auto b = second.begin();
        while (a != first.end() || b != second.end()) {
            if (a != first.end()) {
                co_yield *a;
            }
            if (b != second.end()) {
                co_yield *b;
            }
            // Advancing with a bound leaves a finished iterator at its end instead of moving past
            // it. {1, 2, 3} with {9} gives 1, 9, 2, 3.
            std::ranges::advance(a, 1, first.end());
            std::ranges::advance(b, 1, second.end());
        }
    });
}

// The distinct items that only one of the two holds, the source's first.
template <class Source, class Other, class T = ItemOf<Source>>
Sequence<T> InverseIntersect(Source source, Other other) {
    return Sequence<T>([source = std::move(source), other = std::move(other)]() -> SequenceWalk<T> {
        OrderedSet<T> result = ToHashSet(source);
        // The other side is reduced to distinct items first, as a repeated item would be added and
        // then removed again. {1, 2, 2, 3} and {3, 4, 4} start from 1, 2, 3; the 3 is removed and
        // the 4 added, leaving 1, 2, 4.
        for (const T& item : ToHashSet(other)) {
            if (!result.Remove(item)) {
                result.Add(item);
            }
        }
        for (const T& item : result) {
            co_yield item;
        }
    });
}

// The item is kept in the lambda, so the sequence does not depend on the caller's variable.
template <class T>
Sequence<T> Single(T item) {
    return Sequence<T>([item = std::move(item)]() -> SequenceWalk<T> { co_yield item; });
}

template <class T>
Sequence<T> SingleValue(T value) {
    return Single(std::move(value));
}

} // namespace EnumExt
