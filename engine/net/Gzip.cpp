/*
 * Packs and unpacks gzip data held in memory with zlib. Compression works in a single call into a
 * buffer sized for the worst case, while decompression goes chunk by chunk so that it can stop
 * once the size limit is passed.
 */
#include "engine/net/Gzip.h"

#include <zlib.h>

namespace engine {

namespace {
constexpr int GZIP_WINDOW = 15 + 16;  // 15-bit window, gzip wrapper
}

std::string Gzip::Compress(std::string_view data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, 8, Z_DEFAULT_STRATEGY);
    std::string out;
    // With room for the worst case, one deflate call with Z_FINISH can write the whole stream;
    // total_out then gives the real length.
    out.resize(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

bool Gzip::Decompress(std::string_view compressed, std::string& out, size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    // Collected apart from `out`, which stays untouched on failure.
    std::string result;
    char buffer[16384];
    int code = Z_OK;
    while (code == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        code = inflate(&stream, Z_NO_FLUSH);
        if (code != Z_OK && code != Z_STREAM_END) break;
        result.append(buffer, sizeof(buffer) - stream.avail_out);
        if (result.size() > maxSize) {
            // Replaces a possible Z_STREAM_END, so output that passes the limit in its last chunk
            // still fails.
            code = Z_MEM_ERROR;
            break;
        }
        if (code == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;  // truncated input
    }
    inflateEnd(&stream);
    if (code != Z_STREAM_END) return false;
    out = std::move(result);
    return true;
}

}  // namespace engine
