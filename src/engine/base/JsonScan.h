#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Questions about JSON text that are answered without reading all of it into a Json.
namespace JsonScan {

// Whether the text's object holds an array under that member with more items than that. It reads no further than the
// item past them and builds nothing, so that a text far too long is told cheaply. False for text that is no JSON before
// that item.
bool HasMoreItemsThan(std::string_view text, std::string_view member, std::size_t most);

// The texts of the top object's members of those names, each as first given, by name. It reads no further than the last
// of them and builds nothing else, so that a signature can be checked before the rest of a text is read. A member that
// is not a text, and one that comes after a fault, is left out.
std::map<std::string, std::string> TopTexts(std::string_view text, const std::vector<std::string_view>& members);

} // namespace JsonScan
