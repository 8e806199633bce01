#include "engine/media/WebmClip.h"

#include <webm/callback.h>
#include <webm/reader.h>
#include <webm/status.h>
#include <webm/webm_parser.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <exception>

namespace engine {
namespace {

/// The parser's view of a file held in memory, read in place.
class MemoryReader final : public webm::Reader {
public:
    explicit MemoryReader(const QByteArray& file)
        : m_data(reinterpret_cast<const std::uint8_t*>(file.constData())), m_size(quint64(file.size()))
    {
    }

    webm::Status Read(std::size_t count, std::uint8_t* buffer, std::uint64_t* read) override
    {
        *read = std::min<std::uint64_t>(count, m_size - m_at);
        std::memcpy(buffer, m_data + m_at, *read);
        m_at += *read;
        return Moved(*read, count);
    }

    webm::Status Skip(std::uint64_t count, std::uint64_t* skipped) override
    {
        *skipped = std::min<std::uint64_t>(count, m_size - m_at);
        m_at += *skipped;
        return Moved(*skipped, count);
    }

    std::uint64_t Position() const override { return m_at; }

private:
    static webm::Status Moved(std::uint64_t moved, std::uint64_t asked)
    {
        if (moved == asked)
            return webm::Status(webm::Status::kOkCompleted);
        return webm::Status(moved > 0 ? webm::Status::kOkPartial : webm::Status::kEndOfFile);
    }

    const std::uint8_t* m_data;
    std::uint64_t m_size;
    std::uint64_t m_at = 0;
};

/// Keeps the first video track and the places of its frames, and stops at the first thing that cannot be shown.
class ClipCallback final : public webm::Callback {
public:
    explicit ClipCallback(const QByteArray& file) : m_file(file), m_fileSize(quint64(file.size())) {}

    /// A status that ends the parsing, with the reason kept.
    static constexpr std::int32_t kRefused = 1;
    /// A status that ends the parsing once the segment is read: a file holds one, and what follows it is not the clip.
    static constexpr std::int32_t kSegmentRead = 2;

    webm::Status OnElementBegin(const webm::ElementMetadata& element, webm::Action* action) override
    {
        *action = webm::Action::kRead;
        // The parser reads a stream and would make room for whatever an element claims; a file in memory knows where
        // it ends.
        if (element.size != webm::kUnknownElementSize && element.position != webm::kUnknownElementPosition &&
            element.size > m_fileSize - std::min(m_fileSize, element.position + element.header_size))
            return Refuse(m_hasHeader ? "it is cut short" : "it is not a WebM file");
        if (element.id == webm::Id::kSimpleBlock || element.id == webm::Id::kBlock)
            return CheckBlock(element);
        m_hasSegment = m_hasSegment || element.id == webm::Id::kSegment;
        m_hasTracks = m_hasTracks || element.id == webm::Id::kTracks;
        return Ok();
    }

    webm::Status OnSegmentEnd(const webm::ElementMetadata&) override { return webm::Status(kSegmentRead); }

    webm::Status OnEbml(const webm::ElementMetadata&, const webm::Ebml& header) override
    {
        m_hasHeader = true;
        const std::string& type = header.doc_type.value();
        if (type != "webm" && type != "matroska")
            return Refuse("it is not a WebM file");
        return Ok();
    }

    webm::Status OnInfo(const webm::ElementMetadata&, const webm::Info& info) override
    {
        m_timecodeScale = info.timecode_scale.value();
        return m_timecodeScale != 0 ? Ok() : Refuse("its time scale is nought");
    }

    webm::Status OnTrackEntry(const webm::ElementMetadata&, const webm::TrackEntry& track) override
    {
        if (m_track || track.track_type.value() != webm::TrackType::kVideo)
            return Ok();
        const std::string& codec = track.codec_id.value();
        if (codec == "V_VP8")
            m_clip.codec = WebmClip::Codec::Vp8;
        else if (codec == "V_VP9")
            m_clip.codec = WebmClip::Codec::Vp9;
        else
            return Refuse("its video is " + QString::fromStdString(codec) + ", not VP8 or VP9");
        if (track.content_encodings.is_present())
            return Refuse("its frames are compressed or encrypted");
        const webm::Video& video = track.video.value();
        const std::uint64_t width = video.pixel_width.value();
        const std::uint64_t height = video.pixel_height.value();
        if (width == 0 || height == 0 || width > 16384 || height > 16384)
            return Refuse("its frame size is not one that can be shown");
        m_clip.width = static_cast<int>(width);
        m_clip.height = static_cast<int>(height);
        const webm::Colour& colour = video.colour.value();
        m_clip.matrix = colour.matrix_coefficients.value() == webm::MatrixCoefficients::kBt709
                            ? WebmClip::Matrix::Bt709
                            : WebmClip::Matrix::Bt601;
        m_clip.isFullRange = colour.range.value() == webm::Range::kFull;
        m_track = track.track_number.value();
        return m_track != 0 ? Ok() : Refuse("its video track has no number");
    }

    webm::Status OnClusterBegin(const webm::ElementMetadata&, const webm::Cluster& cluster,
                                webm::Action* action) override
    {
        *action = webm::Action::kRead;
        if (!m_track)
            return Refuse(m_hasTracks ? "it holds no video track" : "its frames come before its tracks");
        m_clusterTimecode = cluster.timecode.value();
        return Ok();
    }

    webm::Status OnSimpleBlockBegin(const webm::ElementMetadata&, const webm::SimpleBlock& block,
                                    webm::Action* action) override
    {
        return OnBlock(block, action);
    }

    webm::Status OnBlockBegin(const webm::ElementMetadata&, const webm::Block& block, webm::Action* action) override
    {
        return OnBlock(block, action);
    }

    webm::Status OnFrame(const webm::FrameMetadata& frame, webm::Reader* reader, std::uint64_t* remaining) override
    {
        m_clip.frames.push_back({qsizetype(frame.position), qsizetype(frame.size), m_blockStart});
        return Skip(reader, remaining);
    }

    /// The clip, or nothing with the reason, once the parser has said how it ended.
    std::optional<WebmClip> Finish(webm::Status status, QString& error)
    {
        if (!m_error.isEmpty()) {
            error = m_error;
            return std::nullopt;
        }
        if (!m_hasHeader)
            error = "it is not a WebM file";
        else if (status.code == webm::Status::kEndOfFile || status.code == webm::Status::kElementOverflow)
            error = "it is cut short";
        else if (!status.completed_ok() && status.code != kSegmentRead)
            error = "it is damaged";
        else if (!m_hasSegment)
            error = "it holds no segment";
        else if (!m_track)
            error = "it holds no video track";
        else if (m_clip.frames.empty())
            error = "its video track holds no frame";
        else
            return std::move(m_clip);
        return std::nullopt;
    }

    /// For a failure of the parser's own, thrown rather than returned.
    void Fail(const QString& reason)
    {
        if (m_error.isEmpty())
            m_error = reason;
    }

private:
    static webm::Status Ok() { return webm::Status(webm::Status::kOkCompleted); }

    webm::Status Refuse(const QString& reason)
    {
        Fail(reason);
        return webm::Status(kRefused);
    }

    /// A block holds its track's number, its time and its flags before its frame; the parser takes one that holds
    /// nothing after them as damage, while it is only an empty frame.
    webm::Status CheckBlock(const webm::ElementMetadata& block)
    {
        const std::uint64_t body = block.position + block.header_size;
        if (block.size == webm::kUnknownElementSize || block.size == 0 || body >= m_fileSize)
            return Ok();
        const auto first = static_cast<quint8>(m_file[qsizetype(body)]);
        const std::uint64_t header = (first ? std::uint64_t(std::countl_zero(first)) + 1 : 9) + 3;
        if (block.size < header)
            return Refuse("a frame of it is cut short");
        return block.size == header ? Refuse("a frame of it is empty") : Ok();
    }

    webm::Status OnBlock(const webm::Block& block, webm::Action* action)
    {
        *action = webm::Action::kSkip;
        if (block.track_number != m_track)
            return Ok();
        if (block.lacing != webm::Lacing::kNone)
            return Refuse("its frames are laced");
        // Times beyond a day are taken as damage, which also keeps the product below from overflowing; within the
        // day they are exact in a double.
        constexpr double kDay = 86'400'000'000;
        const double start = (double(m_clusterTimecode) + block.timecode) * double(m_timecodeScale) / 1000;
        if (!(start >= -kDay && start <= kDay))
            return Refuse("its frames' times cannot be read");
        m_blockStart = std::llround(start);
        *action = webm::Action::kRead;
        return Ok();
    }

    const QByteArray& m_file;
    std::uint64_t m_fileSize;
    QString m_error;
    bool m_hasHeader = false;
    bool m_hasSegment = false;
    bool m_hasTracks = false;
    std::uint64_t m_timecodeScale = 1'000'000; // nanoseconds a unit of time
    std::uint64_t m_track = 0;
    std::uint64_t m_clusterTimecode = 0;
    qint64 m_blockStart = 0;
    WebmClip m_clip;
};

} // namespace

std::optional<WebmClip> ReadWebm(const QByteArray& file, QString& error)
{
    MemoryReader reader(file);
    ClipCallback callback(file);
    webm::WebmParser parser;
    webm::Status status(webm::Status::kOkPartial);
    try {
        status = parser.Feed(&callback, &reader);
    } catch (const std::exception&) {
        callback.Fail("it is damaged");
    }
    return callback.Finish(status, error);
}

} // namespace engine
