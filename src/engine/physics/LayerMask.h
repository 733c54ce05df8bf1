#pragma once

#include "engine/reflect/Values.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

// A set of layers, given by name: LayerMask{"Block", "Ground"}. Making one looks the names up, so keep it in a field
// or a constant where it is used often. In data it is the names with spaces between them, or "*" for all.
class LayerMask {
public:
    static constexpr int MaxLayers = 64;

    LayerMask() = default;
    LayerMask(std::initializer_list<std::string_view> layers);
    static LayerMask All() { return FromBits(~std::uint64_t{0}); }

    // A number that stands for the name for as long as the program runs.
    static int IndexOf(std::string_view layer);

    bool Contains(std::string_view layer) const { return Contains(IndexOf(layer)); }
    bool Contains(int index) const { return (m_bits >> index & 1) != 0; }
    std::vector<std::string> Names() const;

    LayerMask operator|(LayerMask other) const { return FromBits(m_bits | other.m_bits); }
    LayerMask Without(LayerMask other) const { return FromBits(m_bits & ~other.m_bits); }
    bool operator==(const LayerMask&) const = default;

private:
    static LayerMask FromBits(std::uint64_t bits);

    std::uint64_t m_bits = 0;
};

PLAIN_VALUE(LayerMask)
