#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <zlib.h>

namespace engine::http {

/// Undoes an answer's Content-Encoding as its bytes arrive: gzip, member after member, or deflate with or without
/// zlib's wrapper. A byte after the end of the stream is an error rather than dropped, so an answer is never taken
/// for whole when only part of it was read.
class Decoder {
public:
    /// What `Accept-Encoding` offers.
    static constexpr const char* kOffered = "gzip, deflate";

    Decoder() = default;
    ~Decoder();
    Q_DISABLE_COPY_MOVE(Decoder)

    /// False for an encoding that it cannot undo; an empty one or `identity` passes the bytes as they are.
    bool Begin(QByteArrayView encoding);
    /// Appends what `data` decodes to, stopping once `decoded` holds more than `maxSize`; false when it is no valid
    /// part of the stream.
    bool Feed(QByteArrayView data, QByteArray& decoded, qsizetype maxSize);
    /// False when the stream has not reached its end.
    bool IsComplete() const;

private:
    enum class Kind { Identity, Gzip, Deflate };

    bool Start(int windowBits);
    bool Inflate(QByteArrayView data, QByteArray& decoded, qsizetype maxSize);

    Kind m_kind = Kind::Identity;
    z_stream m_stream{};
    bool m_isStarted = false;
    bool m_isAtEnd = false;
    /// The first bytes of a deflate stream, until they tell whether zlib's wrapper is there.
    QByteArray m_head;
};

} // namespace engine::http
