#include "engine/media/WebmClip.h"

#include <cmath>

namespace engine {
namespace {

// The elements that a clip's reading needs, by their EBML ids.
enum Id : quint32 {
    kEbml = 0x1A45DFA3,
    kDocType = 0x4282,
    kSegment = 0x18538067,
    kInfo = 0x1549A966,
    kTimecodeScale = 0x2AD7B1,
    kTracks = 0x1654AE6B,
    kTrackEntry = 0xAE,
    kTrackNumber = 0xD7,
    kTrackType = 0x83,
    kCodecId = 0x86,
    kContentEncodings = 0x6D80,
    kVideo = 0xE0,
    kPixelWidth = 0xB0,
    kPixelHeight = 0xBA,
    kColour = 0x55B0,
    kMatrixCoefficients = 0x55B1,
    kRange = 0x55B9,
    kCluster = 0x1F43B675,
    kTimecode = 0xE7,
    kSimpleBlock = 0xA3,
    kBlockGroup = 0xA0,
    kBlock = 0xA1,
    kCues = 0x1C53BB6B,
    kAttachments = 0x1941A469,
    kChapters = 0x1043A770,
    kTags = 0x1254C367,
    kSeekHead = 0x114D9B74,
};

constexpr quint64 kUnknownSize = ~quint64(0);
constexpr int kVideoTrack = 1;
constexpr int kMatrixBt709 = 1;
constexpr int kRangeFull = 2;

/// One element: its id, and where its body lies in the file.
struct Element {
    quint32 id = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
    bool isSizeKnown = true;
};

struct Track {
    quint64 number = 0;
    quint64 type = 0;
    QByteArray codec;
    bool isEncoded = false;
    quint64 width = 0;
    quint64 height = 0;
    quint64 matrix = 0;
    quint64 range = 0;
};

class Reader {
public:
    explicit Reader(const QByteArray& file) : m_data(file.constData()), m_size(file.size()) {}

    std::optional<WebmClip> Read(QString& error)
    {
        if (!ReadFile()) {
            error = m_error.isEmpty() ? QString("it is cut short") : m_error;
            return std::nullopt;
        }
        return std::move(m_clip);
    }

private:
    bool Fail(const QString& reason)
    {
        if (m_error.isEmpty())
            m_error = reason;
        return false;
    }

    /// A variable-length number at `at`: an id keeps its length marker, a size loses it, and a size of all ones is
    /// unknown.
    bool ReadNumber(qsizetype& at, qsizetype end, bool isId, quint64& value) const
    {
        if (at >= end)
            return false;
        const auto first = static_cast<quint8>(m_data[at]);
        int length = 1;
        while (length <= 8 && !(first & (0x80 >> (length - 1))))
            ++length;
        if (length > (isId ? 4 : 8) || end - at < length)
            return false;
        const quint64 marker = quint64(0x80) >> (length - 1);
        value = isId ? first : first & (marker - 1);
        bool isAllOnes = value == marker - 1;
        for (int i = 1; i < length; ++i) {
            const auto byte = static_cast<quint8>(m_data[at + i]);
            value = (value << 8) | byte;
            isAllOnes = isAllOnes && byte == 0xFF;
        }
        if (!isId && isAllOnes)
            value = kUnknownSize;
        at += length;
        return true;
    }

    /// The element that starts at `at`, inside a parent that ends at `end`; an element of unknown size runs to the
    /// parent's end.
    bool ReadElement(qsizetype& at, qsizetype end, Element& element) const
    {
        quint64 id = 0;
        quint64 size = 0;
        if (!ReadNumber(at, end, true, id) || !ReadNumber(at, end, false, size))
            return false;
        element.id = static_cast<quint32>(id);
        element.begin = at;
        element.isSizeKnown = size != kUnknownSize;
        if (!element.isSizeKnown) {
            element.end = end;
        } else {
            if (size > quint64(end - at))
                return false;
            element.end = at + static_cast<qsizetype>(size);
        }
        at = element.end;
        return true;
    }

    quint64 Unsigned(const Element& element) const
    {
        quint64 value = 0;
        for (qsizetype i = element.begin; i < element.end && i < element.begin + 8; ++i)
            value = (value << 8) | static_cast<quint8>(m_data[i]);
        return value;
    }

    QByteArray Bytes(const Element& element) const
    {
        QByteArray bytes(m_data + element.begin, element.end - element.begin);
        // Strings may be padded with zeros.
        return bytes.left(static_cast<qsizetype>(qstrnlen(bytes.constData(), bytes.size())));
    }

    /// Calls `visit` for each child of the body [begin, end); false when one is cut short.
    template <typename Visit>
    bool ForEachChild(qsizetype begin, qsizetype end, Visit visit) const
    {
        for (qsizetype at = begin; at < end;) {
            Element child;
            if (!ReadElement(at, end, child))
                return false;
            if (!visit(child))
                return false;
        }
        return true;
    }

    bool ReadFile()
    {
        qsizetype at = 0;
        Element header;
        if (!ReadElement(at, m_size, header) || header.id != kEbml)
            return Fail("it is not a WebM file");
        QByteArray docType;
        if (!ForEachChild(header.begin, header.end, [&](const Element& child) {
                if (child.id == kDocType)
                    docType = Bytes(child);
                return true;
            }))
            return false;
        if (docType != "webm" && docType != "matroska")
            return Fail("it is not a WebM file");
        Element segment;
        do {
            if (at == m_size)
                return Fail("it holds no segment");
            if (!ReadElement(at, m_size, segment))
                return false;
        } while (segment.id != kSegment);
        if (!ReadSegment(segment))
            return false;
        if (m_clip.frames.empty())
            return Fail("its video track holds no frame");
        return true;
    }

    bool ReadSegment(const Element& segment)
    {
        // Read child by child, as a cluster of unknown size ends where the next element of the segment starts.
        for (qsizetype at = segment.begin; at < segment.end;) {
            Element child;
            if (!ReadElement(at, segment.end, child))
                return false;
            switch (child.id) {
            case kInfo:
                if (!ForEachChild(child.begin, child.end, [this](const Element& info) {
                        if (info.id == kTimecodeScale)
                            m_timecodeScale = Unsigned(info);
                        return m_timecodeScale != 0 || Fail("its time scale is nought");
                    }))
                    return false;
                break;
            case kTracks:
                if (!ReadTracks(child))
                    return false;
                break;
            case kCluster:
                if (!m_track)
                    return Fail("its frames come before its tracks");
                if (!ReadCluster(child, at))
                    return false;
                break;
            default:
                break;
            }
        }
        return true;
    }

    bool ReadTracks(const Element& tracks)
    {
        return ForEachChild(
                   tracks.begin, tracks.end,
                   [this](const Element& entry) {
                       if (entry.id != kTrackEntry || m_track)
                           return true;
                       Track track;
                       if (!ReadTrack(entry, track))
                           return false;
                       if (track.type != kVideoTrack)
                           return true;
                       if (track.codec == "V_VP8")
                           m_clip.codec = WebmClip::Codec::Vp8;
                       else if (track.codec == "V_VP9")
                           m_clip.codec = WebmClip::Codec::Vp9;
                       else
                           return Fail("its video is " + QString::fromLatin1(track.codec) + ", not VP8 or VP9");
                       if (track.isEncoded)
                           return Fail("its frames are compressed or encrypted");
                       if (track.width == 0 || track.height == 0 || track.width > 16384 || track.height > 16384)
                           return Fail("its frame size is not one that can be shown");
                       m_clip.width = static_cast<int>(track.width);
                       m_clip.height = static_cast<int>(track.height);
                       m_clip.matrix = track.matrix == kMatrixBt709 ? WebmClip::Matrix::Bt709 : WebmClip::Matrix::Bt601;
                       m_clip.isFullRange = track.range == kRangeFull;
                       m_track = track.number;
                       return true;
                   }) &&
               (m_track != 0 || Fail("it holds no video track"));
    }

    bool ReadTrack(const Element& entry, Track& track) const
    {
        return ForEachChild(entry.begin, entry.end, [&](const Element& field) {
            switch (field.id) {
            case kTrackNumber:
                track.number = Unsigned(field);
                return true;
            case kTrackType:
                track.type = Unsigned(field);
                return true;
            case kCodecId:
                track.codec = Bytes(field);
                return true;
            case kContentEncodings:
                track.isEncoded = true;
                return true;
            case kVideo:
                return ForEachChild(field.begin, field.end, [&](const Element& video) {
                    if (video.id == kPixelWidth)
                        track.width = Unsigned(video);
                    else if (video.id == kPixelHeight)
                        track.height = Unsigned(video);
                    else if (video.id == kColour)
                        return ForEachChild(video.begin, video.end, [&](const Element& colour) {
                            if (colour.id == kMatrixCoefficients)
                                track.matrix = Unsigned(colour);
                            else if (colour.id == kRange)
                                track.range = Unsigned(colour);
                            return true;
                        });
                    return true;
                });
            default:
                return true;
            }
        });
    }

    /// A cluster of unknown size runs until the next element that belongs to the segment; `next` is moved there.
    bool ReadCluster(const Element& cluster, qsizetype& next)
    {
        quint64 timecode = 0;
        for (qsizetype at = cluster.begin; at < cluster.end;) {
            const qsizetype childStart = at;
            Element child;
            if (!ReadElement(at, cluster.end, child))
                return false;
            if (!cluster.isSizeKnown && IsSegmentLevel(child.id)) {
                next = childStart;
                return true;
            }
            if (child.id == kTimecode) {
                timecode = Unsigned(child);
            } else if (child.id == kSimpleBlock) {
                if (!ReadBlock(child, timecode))
                    return false;
            } else if (child.id == kBlockGroup) {
                if (!ForEachChild(child.begin, child.end, [&](const Element& block) {
                        return block.id != kBlock || ReadBlock(block, timecode);
                    }))
                    return false;
            }
        }
        return true;
    }

    static bool IsSegmentLevel(quint32 id)
    {
        switch (id) {
        case kCluster:
        case kCues:
        case kInfo:
        case kTracks:
        case kAttachments:
        case kChapters:
        case kTags:
        case kSeekHead:
            return true;
        default:
            return false;
        }
    }

    bool ReadBlock(const Element& block, quint64 clusterTimecode)
    {
        qsizetype at = block.begin;
        quint64 track = 0;
        if (!ReadNumber(at, block.end, false, track) || block.end - at < 3)
            return Fail("a frame of it is cut short");
        if (track != m_track)
            return true;
        const auto relative =
            static_cast<qint16>((static_cast<quint8>(m_data[at]) << 8) | static_cast<quint8>(m_data[at + 1]));
        const auto flags = static_cast<quint8>(m_data[at + 2]);
        at += 3;
        if (flags & 0x06)
            return Fail("its frames are laced");
        if (at == block.end)
            return Fail("a frame of it is empty");
        // Times beyond a day are taken as damage, which also keeps the product below from overflowing.
        // Exact in a double within the day, beyond which a time is taken as damage.
        constexpr double kDay = 86'400'000'000;
        const double start = (double(clusterTimecode) + relative) * double(m_timecodeScale) / 1000;
        if (!(start >= -kDay && start <= kDay))
            return Fail("its frames' times cannot be read");
        m_clip.frames.push_back({at, block.end - at, std::llround(start)});
        return true;
    }

    const char* m_data;
    qsizetype m_size;
    QString m_error;
    quint64 m_timecodeScale = 1'000'000; // nanoseconds a unit of time
    quint64 m_track = 0;
    WebmClip m_clip;
};

} // namespace

std::optional<WebmClip> ReadWebm(const QByteArray& file, QString& error)
{
    return Reader(file).Read(error);
}

} // namespace engine
