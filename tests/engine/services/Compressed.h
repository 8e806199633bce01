/*
 * Packs a whole text in one zlib call, so that tests can make compressed bodies as they run.
 */
#pragma once

#include <zlib.h>

#include <string>
#include <string_view>

/// `text` compressed as gzip (window bits 31), zlib's deflate (15) or raw deflate (-15).
inline std::string Compressed(std::string_view text, int windowBits)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // Room for the entire output, which the single deflate call with Z_FINISH needs to complete;
    // total_out then gives the real size.
    std::string packed(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}
