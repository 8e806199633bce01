#pragma once

#include "engine/transport/Fault.h"

#include <QByteArray>

#include <memory>

namespace engine::http {

/// Reads an HTTP/1.x answer from the bytes as they arrive, however they are split: the status line past any 1xx,
/// the headers, the body as chunks, at its stated length or up to the connection's end, decoded from gzip or deflate.
class AnswerParser {
public:
    /// The head of an answer is refused beyond this.
    static constexpr qsizetype kMaxHeadBytes = 100 << 10;

    /// A body longer than `maxBodyBytes`, stated or once decoded, is a fault; an encoding is one too unless
    /// `offeredCompression`.
    AnswerParser(qsizetype maxBodyBytes, bool offeredCompression);
    ~AnswerParser();
    Q_DISABLE_COPY_MOVE(AnswerParser)

    void Feed(QByteArrayView bytes);
    /// The peer has closed the connection.
    void End();

    bool IsDone() const { return m_stage == Stage::Done; }
    Fault Failure() const { return m_fault; }
    /// Whether any byte of the answer arrived.
    bool HasStarted() const { return m_hasStarted; }
    /// Whether the connection may carry another exchange once this answer is read.
    bool KeepsConnection() const { return IsDone() && m_keepsAlive && !m_hasExcess; }

    /// 0 until the status line has been read.
    int Status() const { return m_status; }
    const QByteArray& Location() const { return m_location; }
    QByteArray& Body() { return m_body; }

private:
    enum class Stage { Head, ChunkSize, ChunkData, ChunkEnd, Trailer, Sized, ToClose, Done, Failed };
    struct Decoder;

    qsizetype TakeHead(QByteArrayView bytes);
    qsizetype TakeLine(QByteArrayView bytes);
    void ReadHead();
    void ReadChunkSize();
    void Fail(Fault fault);
    void Finish();
    void TakeBody(QByteArrayView bytes);
    void Inflate(QByteArrayView bytes);
    void Keep(QByteArrayView bytes);

    const qsizetype m_maxBodyBytes;
    const bool m_offeredCompression;
    Stage m_stage = Stage::Head;
    Fault m_fault = Fault::None;
    bool m_hasStarted = false;
    bool m_keepsAlive = false;
    bool m_hasExcess = false;
    int m_status = 0;
    QByteArray m_location;
    QByteArray m_head;
    QByteArray m_line;
    qsizetype m_left = 0;
    qsizetype m_sentBodyBytes = 0;
    std::unique_ptr<Decoder> m_decoder;
    QByteArray m_body;
};

} // namespace engine::http
