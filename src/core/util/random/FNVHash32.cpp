/*
 * Feeds integers and text into the running hash as bytes, each call going on from the state the
 * last one left.
 */
#include "core/util/random/FNVHash32.h"

#include "core/util/platform/JavaCompatibility.h"

namespace PaddockWorld {

void FNVHash32::InputBytes(std::string_view bytes) {
    for (const char byte : bytes) {
        InputByte(static_cast<uint8_t>(byte));
    }
}

void FNVHash32::InputInt(int32_t value) {
    for (std::size_t index = 0; index < m_intBuffer.size(); ++index) {
        // For 0x01020304 the bytes go in as 04, 03, 02, 01, whatever the byte order of the
        // machine, so the hash is the same everywhere.
        m_intBuffer[index] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * index));
    }
    InputBytes({reinterpret_cast<const char*>(m_intBuffer.data()), m_intBuffer.size()});
}

void FNVHash32::InputLong(int64_t value) {
    for (std::size_t index = 0; index < m_longBuffer.size(); ++index) {
        m_longBuffer[index] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * index));
    }
    InputBytes({reinterpret_cast<const char*>(m_longBuffer.data()), m_longBuffer.size()});
}

void FNVHash32::InputString(std::string_view text) {
    InputBytes(JavaCompatibility::StringToBytesUTF8(text));
}

} // namespace PaddockWorld
