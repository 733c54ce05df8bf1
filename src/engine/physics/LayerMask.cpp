/*
 * Turns layer names into bit positions and back, so that a set of layers fits in one 64-bit
 * number. IndexOf gives a name the next free index when it first meets it, in a list that all
 * masks share, and Names walks that list to turn bits into names again. Reading and writing the
 * text form rest on these two.
 */
#include "engine/physics/LayerMask.h"

#include <algorithm>
#include <sstream>

namespace {

// It outlasts a run, as masks kept in constants do. The numbers have no bearing on any result.
std::vector<std::string>& KnownNames() {
    static std::vector<std::string> names;
    return names;
}

} // namespace

LayerMask::LayerMask(std::initializer_list<std::string_view> layers) {
    for (const std::string_view layer : layers) {
        m_bits |= std::uint64_t{1} << IndexOf(layer);
    }
}

LayerMask LayerMask::FromBits(std::uint64_t bits) {
    LayerMask mask;
    mask.m_bits = bits;
    return mask;
}

int LayerMask::IndexOf(std::string_view layer) {
    std::vector<std::string>& names = KnownNames();
    const int index = static_cast<int>(std::ranges::find(names, layer) - names.begin());
    // Only a full list that lacks the name gets here, and index 64 would have no bit.
    if (index == MaxLayers) {
        throw std::length_error("There is no room for the layer " + std::string(layer));
    }
    if (index == std::ssize(names)) {
        names.emplace_back(layer);
    }
    return index;
}

std::vector<std::string> LayerMask::Names() const {
    std::vector<std::string> names;
    for (int index = 0; index < std::ssize(KnownNames()); ++index) {
        if (Contains(index)) {
            names.push_back(KnownNames()[index]);
        }
    }
    // Indices follow the order of first use, so sorting keeps written text independent of it.
    std::ranges::sort(names);
    return names;
}

void ReadValue(LayerMask& value, const ValueReader& reader) {
    value = {};
    std::istringstream words(reader.Value().AsString());
    for (std::string word; words >> word;) {
        value = value | (word == "*" ? LayerMask::All() : LayerMask{word});
    }
}

Json WriteValue(const LayerMask& value, const JsonStyle&) {
    // Tested first, since Names would list only the names met so far.
    if (value == LayerMask::All()) {
        return "*";
    }
    std::string text;
    for (const std::string& name : value.Names()) {
        text += text.empty() ? name : " " + name;
    }
    return text;
}
