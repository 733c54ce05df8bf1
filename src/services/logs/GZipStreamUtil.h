#pragma once

#include <string>
#include <string_view>

// GZip in memory, for uploads that must stay small.
namespace GZipStreamUtil {

std::string Compress(std::string_view bytes);
// Empty when the bytes are no whole GZip stream. The buffer size is how much is unpacked at a time.
std::string Decompress(std::string_view bytes, int bufferSize = 4096);

} // namespace GZipStreamUtil
