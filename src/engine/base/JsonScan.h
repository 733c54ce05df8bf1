#pragma once

#include <cstddef>
#include <string_view>

// Questions about JSON text that are answered without reading all of it into a Json.
namespace JsonScan {

// Whether the text's object holds an array under that member with more items than that. It reads no further than the
// item past them and builds nothing, so that a text far too long is told cheaply. False for text that is no JSON before
// that item.
bool HasMoreItemsThan(std::string_view text, std::string_view member, std::size_t most);

} // namespace JsonScan
