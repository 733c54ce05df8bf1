/*
 * Converts between bird colours and letters by their position in one string, shifted by one
 * because None has no letter.
 */
#include "level/birds/BlockColorUtils.h"

#include <stdexcept>

namespace {

// In the order of the colours, after None.
constexpr std::string_view Letters = "KFULTG";

} // namespace

BlockColor BlockColorUtils::ToBirdColor(char colorLetter) {
    // F stands at index 1, so it gives the colour of value 2.
    const std::size_t index = Letters.find(colorLetter);
    if (index == Letters.npos) throw std::out_of_range("colorLetter");
    return static_cast<BlockColor>(index + 1);
}

char BlockColorUtils::ToBirdLetter(BlockColor color) {
    // A colour of value 0 wraps round to the largest index, so the one check below rejects it too.
    const std::size_t index = static_cast<std::size_t>(color) - 1;
    if (index >= Letters.size()) throw std::out_of_range("color");
    return Letters[index];
}
