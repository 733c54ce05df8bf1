/*
 * Reads a text file on a worker and turns its bytes into UTF-8, going by the byte-order mark.
 */
#include "core/util/files/FileUtils.h"

#include "engine/async/WorkerPool.h"
#include "engine/base/Files.h"
#include "engine/base/Utf8.h"

namespace {

std::string DecodeText(const std::string& bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return bytes.substr(3);
    }
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    if (!bigEndian && !bytes.starts_with("\xFF\xFE")) {
        return bytes;
    }
    std::u16string units;
    // Starts after the two-byte mark and drops an odd last byte. In little-endian order the bytes
    // 41 00 give high 0 and low 0x41, so "A". The uint8_t casts keep bytes from 0x80 up from
    // turning negative.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto high = static_cast<uint8_t>(bytes[bigEndian ? i : i + 1]);
        const auto low = static_cast<uint8_t>(bytes[bigEndian ? i + 1 : i]);
        units += static_cast<char16_t>(high << 8 | low);
    }
    return Utf8::FromUtf16(units);
}

} // namespace

Observable<std::string> FileUtils::OpenFileAsObservable(const std::string& path) {
    return WorkerPool::Run([path] { return DecodeText(Files::Read(path)); }).Replay(Owner::Run());
}
