/*
 * Packs and unpacks whole gzip buffers through zlib. Both directions read the caller's bytes in
 * place and keep their state within the call. Packing takes one step, while unpacking goes block
 * by block because the plain size is not known beforehand.
 */
#include "engine/assets/Gzip.h"

#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace {

// The added 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

z_stream StreamOver(std::string_view bytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

} // namespace

std::string Gzip::Compress(std::string_view bytes, Effort effort) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, static_cast<int>(effort), Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Gzip::Decompress(std::string_view bytes, size_t sizeLimit) {
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    std::string plain;
    int status = Z_OK;
    // The limit is tested between blocks, so the text can pass it by at most 64 KiB. Input that is
    // cut short ends the loop too, as inflate then reports an error for want of progress.
    while (status == Z_OK && plain.size() <= sizeLimit) {
        char block[64 * 1024];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = inflate(&stream, Z_NO_FLUSH);
        plain.append(block, sizeof block - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || plain.size() > sizeLimit) {
        return std::nullopt;
    }
    return plain;
}
