#include "core/util/random/FNVHash32.h"

void FNVHash32::InputBytes(std::string_view bytes) {
    for (const char byte : bytes) {
        InputByte(static_cast<uint8_t>(byte));
    }
}

void FNVHash32::InputInt(int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        InputByte(static_cast<uint8_t>(value >> shift));
    }
}

void FNVHash32::InputLong(int64_t value) {
    InputInt(static_cast<int32_t>(value));
    InputInt(static_cast<int32_t>(value >> 32));
}
