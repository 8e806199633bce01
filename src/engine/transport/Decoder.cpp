/*
 * Turns the compressed bytes of an answer into plain ones with zlib, piece by piece as they come.
 * `Begin` picks the way from the encoding's name, `Feed` is then called with the bytes in order,
 * and `IsComplete` is asked once no more will come. Gzip starts its stream at once, while deflate
 * holds back its first two bytes to see which form it has.
 */
#include "engine/transport/Decoder.h"

#include <utility>

namespace engine::http {
namespace {

/// zlib's wrapper begins with two bytes that name deflate and make a multiple of 31.
bool IsZlibHeader(QByteArrayView head)
{
    // The caller must have two bytes ready. For 0x78 0x9c the low half of the first is 8,
    // deflate's number, and 0x789c is 30876, or 31 times 996, so the wrapper is there.
    const auto first = static_cast<uchar>(head[0]);
    const auto second = static_cast<uchar>(head[1]);
    return (first & 0x0f) == Z_DEFLATED && ((first << 8) | second) % 31 == 0;
}

} // namespace

Decoder::~Decoder()
{
    if (m_isStarted)
        inflateEnd(&m_stream);
}

bool Decoder::Begin(QByteArrayView encoding)
{
    const QByteArray name = encoding.trimmed().toByteArray().toLower();
    if (name.isEmpty() || name == "identity")
        m_kind = Kind::Identity;
    else if (name == "gzip" || name == "x-gzip")
        m_kind = Kind::Gzip;
    else if (name == "deflate")
        m_kind = Kind::Deflate;
    else
        return false;
    // Adding 16 makes zlib expect a gzip wrapper. Deflate cannot start yet, as its window setting
    // depends on bytes still to come.
    return m_kind != Kind::Gzip || Start(16 + MAX_WBITS);
}

bool Decoder::Start(int windowBits)
{
    m_isStarted = inflateInit2(&m_stream, windowBits) == Z_OK;
    return m_isStarted;
}

bool Decoder::Feed(QByteArrayView data, QByteArray& decoded, qsizetype maxSize)
{
    if (m_kind == Kind::Identity) {
        decoded.append(data);
        return true;
    }
    if (m_kind == Kind::Deflate && !m_isStarted) {
        m_head.append(data);
        if (m_head.size() < 2)
            return true;
        // A negative window size tells zlib that the stream is raw, with no wrapper or checksum.
        if (!Start(IsZlibHeader(m_head) ? MAX_WBITS : -MAX_WBITS))
            return false;
        // The held bytes are part of the stream and must be decoded too, with all that came along
        // with the second one.
        const QByteArray head = std::exchange(m_head, {});
        return Inflate(head, decoded, maxSize);
    }
    return Inflate(data, decoded, maxSize);
}

bool Decoder::Inflate(QByteArrayView data, QByteArray& decoded, qsizetype maxSize)
{
    m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    m_stream.avail_in = static_cast<uInt>(data.size());
    // A few bytes may stand for a great many: what is over the cap is never made.
    while (m_stream.avail_in > 0 && decoded.size() <= maxSize) {
        if (m_isAtEnd) {
            // Another gzip member may follow; nothing may follow a deflate stream.
            if (m_kind != Kind::Gzip || inflateReset(&m_stream) != Z_OK)
                return false;
            m_isAtEnd = false;
        }
        char piece[16384];
        // The cap is checked between pieces, so `decoded` may pass it by up to one piece: with a
        // cap of 100000, 98304 bytes still let another 16384 in. The result is true even then, and
        // the caller has to compare the size.
        m_stream.next_out = reinterpret_cast<Bytef*>(piece);
        m_stream.avail_out = sizeof piece;
        const int status = inflate(&m_stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            return false;
        decoded.append(piece, static_cast<qsizetype>(sizeof piece - m_stream.avail_out));
        m_isAtEnd = status == Z_STREAM_END;
        if (status == Z_BUF_ERROR && m_stream.avail_out != 0)
            return false;
    }
    return true;
}

bool Decoder::IsComplete() const
{
    // Plain bytes have no end mark of their own. A compressed answer without a single byte is not
    // complete.
    return m_kind == Kind::Identity || m_isAtEnd;
}

} // namespace engine::http
