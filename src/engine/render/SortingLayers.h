#pragma once

#include <optional>
#include <string>
#include <string_view>

// The named layers that are painted one over the other. The text asset "sortingLayers" lists them from back to front,
// each with the number by which files refer to it.
namespace SortingLayers {

inline constexpr const char* Default = "Default";

// Higher is painted later; nothing for an unknown name.
std::optional<int> RankOf(std::string_view name);
// Unknown names and numbers give the default layer's.
int IdOf(std::string_view name);
std::string NameOf(int id);

} // namespace SortingLayers
