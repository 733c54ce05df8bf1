/*
 * Forwards to the engine's Gzip; a failed unpacking and an empty original both give an empty
 * string.
 */
#include "services/logs/GZipStreamUtil.h"

#include "engine/assets/Gzip.h"

namespace GZipStreamUtil {

std::string Compress(std::string_view bytes) {
    return Gzip::Compress(bytes);
}

std::string Decompress(std::string_view bytes, int /*bufferSize*/) {
    return Gzip::Decompress(bytes).value_or("");
}

} // namespace GZipStreamUtil
