/*
 * Checks the order and removal in a level object's list of hooks, and the idle mark on an entry.
 * Made-up part addresses stand for real parts: one helper turns an index into an address and
 * another turns it back, so a list can be compared as plain numbers.
 */
#include "level/model/LevelObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// Parts by address alone: a list never reaches into them.
std::array<std::uint64_t, 8> s_places;

LevelObjectComponent* PartAt(int index) {
    return reinterpret_cast<LevelObjectComponent*>(&s_places[index]);
}

int IndexOf(LevelObject::Hooked entry) {
    // Subtracting pointers counts whole slots, so the result is the index that was given to
    // PartAt.
    return static_cast<int>(reinterpret_cast<std::uint64_t*>(entry.Part()) - s_places.data());
}

std::vector<int> Order(const LevelObject::Hooks& hooks) {
    std::vector<int> order;
    std::ranges::transform(hooks, std::back_inserter(order), IndexOf);
    return order;
}

void Erase(LevelObject::Hooks& hooks, const std::vector<int>& parts) {
    hooks.erase_if([&parts](LevelObject::Hooked entry) { return std::ranges::count(parts, IndexOf(entry)) > 0; });
}

TEST(LevelObjectListsTest, AListKeepsItsOrderAsItOutgrowsWhatItHoldsAndComesBack) {
    LevelObject::Hooks hooks;
    for (int part = 0; part < 6; ++part) {
        hooks.push_back(LevelObject::Hooked(PartAt(part)));
    }
    EXPECT_EQ(Order(hooks), (std::vector{0, 1, 2, 3, 4, 5}));
    // Removing the first entry and two between others in one pass must close the gaps without
    // reordering the rest.
    Erase(hooks, {0, 2, 4});
    EXPECT_EQ(Order(hooks), (std::vector{1, 3, 5}));
    // Entries added after a removal go behind the survivors, not into the freed places.
    hooks.push_back(LevelObject::Hooked(PartAt(6)));
    hooks.push_back(LevelObject::Hooked(PartAt(7)));
    EXPECT_EQ(Order(hooks), (std::vector{1, 3, 5, 6, 7}));
    Erase(hooks, {3});
    EXPECT_EQ(Order(hooks), (std::vector{1, 5, 6, 7}));
    // This takes both ends at once.
    Erase(hooks, {1, 7});
    EXPECT_EQ(Order(hooks), (std::vector{5, 6}));
    hooks.clear();
    EXPECT_TRUE(hooks.empty());
}

TEST(LevelObjectListsTest, AnIdlePartKeepsItsAddress) {
    LevelObject::Hooked entry(PartAt(3));
    EXPECT_FALSE(entry.IsIdle());
    entry.SetIdle(true);
    EXPECT_TRUE(entry.IsIdle());
    // Setting or clearing the mark must leave the stored address as it was.
    EXPECT_EQ(entry.Part(), PartAt(3));
    entry.SetIdle(false);
    EXPECT_FALSE(entry.IsIdle());
    EXPECT_EQ(entry.Part(), PartAt(3));
}

} // namespace
