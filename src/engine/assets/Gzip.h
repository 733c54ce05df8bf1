#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The gzip format, in memory. May be called from any thread.
namespace Gzip {

constexpr size_t DefaultSizeLimit = 256 * 1024 * 1024;

enum class Effort { Fast = 1, Normal = 6 };

std::string Compress(std::string_view bytes, Effort effort = Effort::Normal);
// None when the bytes are damaged or cut short, or would unpack to more than the limit.
std::optional<std::string> Decompress(std::string_view bytes, size_t sizeLimit = DefaultSizeLimit);

} // namespace Gzip
