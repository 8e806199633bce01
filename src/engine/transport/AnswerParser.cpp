/*
 * Turns the bytes of an HTTP/1.x answer into a status, a location and a decoded body, as a state
 * machine driven by m_stage. Feed passes its input to the current stage; ReadHead then picks how
 * the body is delimited: by chunks, by a length or by the close. Body bytes go through TakeBody to
 * Keep, by way of Inflate if they are compressed. End reports the peer's close, which completes a
 * body without a stated end and makes an unfinished one a fault. Finish and Fail set the two final
 * stages.
 */
#include "engine/transport/AnswerParser.h"

#include <QList>

#include <zlib.h>

#include <array>
#include <charconv>
#include <optional>

namespace engine::http {
namespace {

QList<QByteArray> Tokens(const QByteArray& value)
{
    QList<QByteArray> tokens = value.toLower().split(',');
    for (QByteArray& each : tokens)
        each = each.trimmed();
    tokens.removeAll(QByteArray());
    return tokens;
}

// from_chars takes a minus and stops at the first character that does not fit, hence the checks on
// sign and end: "12a", "-1" and a number too large give none. Base 16 takes no "0x" either.
template <typename Number>
std::optional<Number> ParseNumber(QByteArrayView text, int base = 10)
{
    Number number = 0;
    const auto [end, error] = std::from_chars(text.cbegin(), text.cend(), number, base);
    if (text.isEmpty() || error != std::errc() || end != text.cend() || number < 0)
        return std::nullopt;
    return number;
}

} // namespace

// The zlib state of one body. It stays where it was made, as zlib keeps a pointer back to the
// stream.
struct AnswerParser::Decoder {
    explicit Decoder(bool isDeflate) : isDeflate(isDeflate)
    {
        // MAX_WBITS alone expects the zlib wrapper, 16 more the gzip one.
        inflateInit2(&stream, isDeflate ? MAX_WBITS : MAX_WBITS + 16);
    }
    ~Decoder() { inflateEnd(&stream); }
    Q_DISABLE_COPY_MOVE(Decoder)

    z_stream stream{};
    const bool isDeflate;
    bool triedRaw = false;
    bool hasInput = false;
    bool hasEnded = false;
    /// What came before the first decoded byte, to be read again as raw deflate.
    QByteArray replay;
};

AnswerParser::AnswerParser(qsizetype maxBodyBytes, bool offeredCompression)
    : m_maxBodyBytes(maxBodyBytes), m_offeredCompression(offeredCompression)
{
}

// Defined where Decoder is complete, which unique_ptr needs in order to delete it.
AnswerParser::~AnswerParser() = default;

void AnswerParser::Feed(QByteArrayView bytes)
{
    m_hasStarted |= !bytes.isEmpty();
    // Each pass lets the current stage take at least one byte and offers the rest to the stage
    // that follows, so one call may run from the head to the end.
    while (!bytes.isEmpty()) {
        qsizetype taken = bytes.size();
        switch (m_stage) {
        case Stage::Head:
            taken = TakeHead(bytes);
            break;
        case Stage::ChunkSize:
            taken = TakeLine(bytes);
            if (m_line.endsWith('\n'))
                ReadChunkSize();
            break;
        case Stage::ChunkEnd:
            taken = TakeLine(bytes);
            if (!m_line.endsWith('\n'))
                break;
            // Chunk data is followed by an empty line; anything else means that the sizes and the
            // data no longer match.
            if (!std::exchange(m_line, {}).trimmed().isEmpty())
                Fail(Fault::Receive);
            else
                m_stage = Stage::ChunkSize;
            break;
        case Stage::Trailer:
            taken = TakeLine(bytes);
            if (!m_line.endsWith('\n'))
                break;
            // Trailers are not interpreted. They are gathered in m_head, empty since the head was
            // read, to hold them all together to kMaxHeadBytes.
            if (m_line.trimmed().isEmpty())
                Finish();
            else if ((m_head += m_line).size() > kMaxHeadBytes)
                Fail(Fault::Oversize);
            m_line.clear();
            break;
        case Stage::ChunkData:
        case Stage::Sized:
            taken = std::min(taken, m_left);
            TakeBody(bytes.first(taken));
            m_left -= taken;
            // The stage is tested again because TakeBody may have failed, and that must not be
            // overwritten.
            if (m_left == 0 && m_stage == Stage::ChunkData)
                m_stage = Stage::ChunkEnd;
            else if (m_left == 0 && m_stage == Stage::Sized)
                Finish();
            break;
        case Stage::ToClose:
            TakeBody(bytes);
            break;
        case Stage::Done:
            m_hasExcess = true;
            return;
        case Stage::Failed:
            return;
        }
        bytes = bytes.sliced(taken);
    }
}

void AnswerParser::End()
{
    // A close is a proper end just for a body with neither length nor chunks.
    switch (m_stage) {
    case Stage::Head:
        return Fail(m_hasStarted ? Fault::Receive : Fault::GotNothing);
    case Stage::ToClose:
        return Finish();
    case Stage::Done:
    case Stage::Failed:
        return;
    default:
        return Fail(Fault::PartialAnswer);
    }
}

qsizetype AnswerParser::TakeHead(QByteArrayView bytes)
{
    const qsizetype old = m_head.size();
    m_head.append(bytes);
    // Starts two bytes back, since up to two of the three in "\n\r\n" may have come with an
    // earlier call; what lies before them has been searched.
    for (qsizetype at = std::max<qsizetype>(0, old - 2); at < m_head.size(); ++at) {
        if (m_head[at] != '\n')
            continue;
        // A blank line ends the head; bare line feeds are taken too.
        qsizetype end = -1;
        if (at + 1 < m_head.size() && m_head[at + 1] == '\n')
            end = at + 2;
        else if (at + 2 < m_head.size() && m_head[at + 1] == '\r' && m_head[at + 2] == '\n')
            end = at + 3;
        if (end < 0)
            continue;
        if (end > kMaxHeadBytes) {
            Fail(Fault::Oversize);
            return bytes.size();
        }
        // Bytes after the head stay with Feed: with old at 90 and end at 100, 10 of this input are
        // taken. After an interim answer the stage is still Head, so m_head has to be empty for
        // the next one.
        m_head.truncate(end);
        ReadHead();
        m_head.clear();
        return end - old;
    }
    if (m_head.size() > kMaxHeadBytes)
        Fail(Fault::Oversize);
    return bytes.size();
}

qsizetype AnswerParser::TakeLine(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    const qsizetype taken = end < 0 ? bytes.size() : end + 1;
    m_line.append(bytes.first(taken));
    if (m_line.size() > kMaxHeadBytes)
        Fail(Fault::Oversize);
    return taken;
}

void AnswerParser::ReadHead()
{
    const QList<QByteArray> lines = m_head.split('\n');
    const QByteArray statusLine = lines.front().trimmed();
    // "HTTP/1.1 200 OK", the reason being optional.
    const std::optional<int> status = statusLine.size() >= 12 ? ParseNumber<int>(statusLine.mid(9, 3)) : std::nullopt;
    // A line under 12 characters has no status, so testing that first keeps the index within the
    // line.
    if (!status || !statusLine.startsWith("HTTP/1.") || statusLine[8] != ' ' || *status < 100 ||
        (statusLine.size() > 12 && statusLine[12] != ' '))
        return Fail(Fault::WeirdReply);
    if (*status / 100 == 1) {
        // An interim answer; the one that counts follows. Nothing here asks to switch protocols.
        if (*status == 101)
            Fail(Fault::WeirdReply);
        return;
    }
    m_status = *status;

    bool isChunked = false;
    // HTTP/1.0, told by statusLine[7], closes the connection unless asked to keep it; later minor
    // versions keep it unless asked to close.
    bool asksToClose = false;
    bool asksToKeep = false;
    std::optional<qint64> length;
    QByteArray encoding;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QByteArray& line = lines[index];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            const std::optional<qint64> stated = ParseNumber<qint64>(value);
            // A repeated length is accepted if it agrees; two that differ leave the body's end in
            // doubt.
            if (!stated || (length && *length != *stated))
                return Fail(Fault::WeirdReply);
            length = stated;
        } else if (name == "transfer-encoding") {
            for (const QByteArray& token : Tokens(value)) {
                if (token != "chunked" && token != "identity")
                    return Fail(Fault::BadEncoding);
                isChunked |= token == "chunked";
            }
        } else if (name == "content-encoding") {
            for (const QByteArray& token : Tokens(value)) {
                if (token == "identity")
                    continue;
                if (!encoding.isEmpty())
                    return Fail(Fault::BadEncoding);
                encoding = token;
            }
        } else if (name == "connection") {
            const QList<QByteArray> tokens = Tokens(value);
            asksToClose |= tokens.contains("close");
            asksToKeep |= tokens.contains("keep-alive");
        } else if (name == "location") {
            m_location = value;
        }
    }
    // Both a length and chunks may be an answer smuggled into the next: it is read by its chunks, and the
    // connection goes with it.
    m_keepsAlive = !asksToClose && (statusLine[7] != '0' || asksToKeep) && !(isChunked && length);

    // These have no body, whatever their headers say. They finish before the encoding is looked
    // at, so a 304 that names gzip passes.
    if (m_status == 204 || m_status == 304)
        return Finish();
    if (!encoding.isEmpty()) {
        const bool isKnown = encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate";
        if (!m_offeredCompression || !isKnown)
            return Fail(Fault::BadEncoding);
        m_decoder = std::make_unique<Decoder>(encoding == "deflate");
    }
    if (isChunked) {
        m_stage = Stage::ChunkSize;
    } else if (length) {
        // Refused before a byte of it is kept.
        if (*length > m_maxBodyBytes)
            return Fail(Fault::Oversize);
        // Room for the whole body at once: grown as it came, the buffer would hold up to twice the body until the
        // answer is read, and be copied at each step.
        m_body.reserve(static_cast<qsizetype>(*length));
        m_left = static_cast<qsizetype>(*length);
        m_stage = Stage::Sized;
        // Feed enters a stage only while it has bytes, so an empty body has to be finished here.
        if (m_left == 0)
            Finish();
    } else {
        m_stage = Stage::ToClose;
        m_keepsAlive = false;
    }
}

void AnswerParser::ReadChunkSize()
{
    QByteArray line = std::exchange(m_line, {});
    // "1A;name=x" is cut to "1A", a chunk of 26 bytes. Size 0 marks the last chunk and leads to
    // the trailers.
    if (const qsizetype extension = line.indexOf(';'); extension >= 0)
        line.truncate(extension);
    const std::optional<qint64> size = ParseNumber<qint64>(line.trimmed(), 16);
    if (!size)
        return Fail(Fault::Receive);
    m_left = static_cast<qsizetype>(*size);
    m_stage = m_left == 0 ? Stage::Trailer : Stage::ChunkData;
}

void AnswerParser::Fail(Fault fault)
{
    m_fault = fault;
    m_stage = Stage::Failed;
}

void AnswerParser::Finish()
{
    // A compressed body that stops short of its end was cut.
    if (m_decoder && m_decoder->hasInput && !m_decoder->hasEnded)
        return Fail(Fault::BadEncoding);
    m_stage = Stage::Done;
}

void AnswerParser::TakeBody(QByteArrayView bytes)
{
    // Held to the cap as sent too: a compressed body that decodes to little or nothing, or is kept to be read again
    // as raw deflate, must not take the peer's whole stream.
    if ((m_sentBodyBytes += bytes.size()) > m_maxBodyBytes)
        return Fail(Fault::Oversize);
    if (m_decoder)
        Inflate(bytes);
    else
        Keep(bytes);
}

// Tested before the append, so that a small compressed body that decodes to a huge one stops at
// the cap.
void AnswerParser::Keep(QByteArrayView bytes)
{
    if (m_body.size() + bytes.size() > m_maxBodyBytes)
        return Fail(Fault::Oversize);
    m_body.append(bytes);
}

void AnswerParser::Inflate(QByteArrayView bytes)
{
    Decoder& decoder = *m_decoder;
    // Whatever follows the end of the compressed stream is dropped, though TakeBody has counted
    // it.
    if (decoder.hasEnded || bytes.isEmpty())
        return;
    decoder.hasInput = true;
    // Input is kept for a second reading only while nothing was decoded before this call.
    const bool mayBeRaw = decoder.isDeflate && !decoder.triedRaw && decoder.stream.total_out == 0;
    if (mayBeRaw)
        decoder.replay.append(bytes);
    else
        decoder.replay.clear();
    decoder.stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    decoder.stream.avail_in = static_cast<uInt>(bytes.size());
    std::array<char, 16 << 10> decoded;
    while (m_stage != Stage::Failed) {
        decoder.stream.next_out = reinterpret_cast<Bytef*>(decoded.data());
        decoder.stream.avail_out = decoded.size();
        const int code = inflate(&decoder.stream, Z_NO_FLUSH);
        if (code == Z_DATA_ERROR && mayBeRaw) {
            // Some servers send deflate without its zlib wrapper.
            decoder.triedRaw = true;
            // The first state is freed before the stream is zeroed, or its memory would leak. The
            // minus sign asks for raw deflate.
            inflateEnd(&decoder.stream);
            decoder.stream = {};
            inflateInit2(&decoder.stream, -MAX_WBITS);
            // replay holds this input too. It is moved out first, because the nested call clears
            // the member while it reads these bytes. With triedRaw set, this happens once at most.
            return Inflate(std::exchange(decoder.replay, {}));
        }
        // Z_BUF_ERROR only means no progress: if the last round filled all 16384 bytes just as the
        // input ran out, this one keeps 0 bytes and returns below.
        if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR)
            return Fail(Fault::BadEncoding);
        Keep({decoded.data(), static_cast<qsizetype>(decoded.size() - decoder.stream.avail_out)});
        if (code == Z_STREAM_END) {
            decoder.hasEnded = true;
            return;
        }
        // Room was left: all that this input holds has been decoded.
        if (decoder.stream.avail_out != 0)
            return;
    }
}

} // namespace engine::http
