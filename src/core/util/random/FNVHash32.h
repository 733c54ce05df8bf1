#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace PaddockWorld {

// An incremental 32-bit FNV-1a hash. Integers are fed least significant byte first, and text as UTF-8.
class FNVHash32 {
public:
    void ResetState() { m_hash = OffsetBasis; }
    void InputBytes(std::string_view bytes);
    void InputInt(int32_t value);
    void InputLong(int64_t value);
    void InputString(std::string_view text);
    int32_t Value() const { return static_cast<int32_t>(m_hash); }

private:
    static constexpr uint32_t OffsetBasis = 0x811C9DC5;
    static constexpr uint32_t Prime = 16777619;

    void InputByte(uint8_t byte) { m_hash = (m_hash ^ byte) * Prime; }

    uint32_t m_hash = OffsetBasis;
    std::array<uint8_t, 4> m_intBuffer{};
    std::array<uint8_t, 8> m_longBuffer{};
};

} // namespace PaddockWorld
