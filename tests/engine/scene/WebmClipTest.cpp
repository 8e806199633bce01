/*
 * Checks the WebM reader and the VPx decoder against the clip in the program's resources and
 * against small files put together in memory. The helpers nest: one turns an id into bytes, the
 * next adds a size and a body, and the others stack such elements into tracks, blocks, clusters
 * and a whole file. One test decodes frames of the real clip and compares the first with a still;
 * the other runs a table of files, each paired with its frame count or the exact reason for its
 * refusal. Frames are offsets into the file's bytes, which must therefore outlive the decoding.
 */
#include "engine/media/WebmClip.h"
#include "engine/media/VpxDecoder.h"

#include <QFile>
#include <QImage>

#include <cstdlib>

#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

// A failed open is reported with EXPECT, since ASSERT cannot be used in a function that returns a
// value; the test goes on with what readAll then gives.
QByteArray PackClip()
{
    QFile file(":/assets/video/pack-opening.webm");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A small WebM writer: an element is its id's bytes, an eight-byte size (or unknown) and its body.
QByteArray Id(quint32 id)
{
    QByteArray bytes;
    // Leading zero bytes are dropped, since an EBML id carries its own length: 0x4282 becomes the
    // two bytes 42 82, and 0xA3 just one.
    for (int shift = 24; shift >= 0; shift -= 8) {
        if (const auto byte = static_cast<char>((id >> shift) & 0xFF); byte || !bytes.isEmpty())
            bytes += byte;
    }
    return bytes;
}

// Writes the claimed size without comparing it with the body, so that a test can make an element
// lie about its length. The first size byte, 01, announces a field of eight bytes; the other seven
// hold the number, so 5 becomes 01 00 00 00 00 00 00 05. When every bit of `claimed` is set, the
// seven stay FF, which is how EBML marks an unknown size.
QByteArray Claiming(quint32 id, quint64 claimed, const QByteArray& body)
{
    QByteArray size(8, '\xFF');
    size[0] = '\x01';
    for (int i = 0; claimed != ~quint64(0) && i < 7; ++i)
        size[7 - i] = static_cast<char>((claimed >> (8 * i)) & 0xFF);
    return Id(id) + size + body;
}

QByteArray Element(quint32 id, const QByteArray& body, bool isSizeKnown = true)
{
    return Claiming(id, isSizeKnown ? quint64(body.size()) : ~quint64(0), body);
}

// Writes eight bytes, highest first and leading zeros included, so an element's length does not
// depend on its value.
QByteArray Number(quint32 id, quint64 value)
{
    QByteArray body;
    for (int shift = 56; shift >= 0; shift -= 8)
        body += static_cast<char>((value >> shift) & 0xFF);
    return Element(id, body);
}

// The track is a one-byte number whose top bit is the length marker, so it must stay below 127.
// The time is signed, high byte first, and counts from the cluster's time. The default flag marks
// a key frame; 0x82 adds a lacing bit to it.
QByteArray Block(int track, qint16 time, const QByteArray& frame, char flags = '\x80')
{
    return Element(0xA3, QByteArray(1, static_cast<char>(0x80 | track)) + static_cast<char>(time >> 8) +
                             static_cast<char>(time & 0xFF) + flags + frame);
}

// Describes track 1 as video of 32x16. `extra` goes inside the track's own entry, which is how a
// case marks its frames as encrypted.
QByteArray VideoTrack(const QByteArray& codec = "V_VP8", const QByteArray& extra = {})
{
    return Element(0xAE, Number(0xD7, 1) + Number(0x83, 1) + Element(0x86, codec) +
                             Element(0xE0, Number(0xB0, 32) + Number(0xBA, 16)) + extra);
}

// `isSizeKnown` concerns the segment alone; each cluster chooses for itself. The scale of
// 1'000'000 nanoseconds makes one unit of time a millisecond.
QByteArray File(const QByteArray& tracks, const QByteArray& clusters, bool isSizeKnown = true,
                const QByteArray& docType = "webm")
{
    return Element(0x1A45DFA3, Element(0x4282, docType)) +
           Element(0x18538067,
                   Element(0x1549A966, Number(0x2AD7B1, 1'000'000)) + Element(0x1654AE6B, tracks) + clusters,
                   isSizeKnown);
}

QByteArray Cluster(quint64 time, const QByteArray& blocks, bool isSizeKnown = true)
{
    return Element(0x1F43B675, Number(0xE7, time) + blocks, isSizeKnown);
}

TEST(WebmClipTest, ThePackClipIsReadFrameByFrameAndDecodesToItsPoster)
{
    const QByteArray file = PackClip();
    QString error;
    const auto clip = engine::ReadWebm(file, error);
    ASSERT_TRUE(clip) << error.toStdString();
    EXPECT_EQ(clip->codec, engine::WebmClip::Codec::Vp8);
    EXPECT_EQ(QSize(clip->width, clip->height), QSize(416, 896));
    ASSERT_EQ(clip->frames.size(), 75u);
    EXPECT_EQ(clip->frames[1].startMicroseconds, 33'000);
    // 75 frames leave 74 intervals: the expected duration adds nothing for the time that the last
    // frame stays on screen.
    EXPECT_EQ(clip->DurationMicroseconds(), 2'466'000); // 74 frames at 30 a second, in whole milliseconds
    qsizetype bytes = 0;
    for (const auto& frame : clip->frames)
        bytes += frame.size;
    EXPECT_GT(bytes, file.size() * 9 / 10) << "the frames' bytes are most of the file";

    // The first frame, decoded and converted, is the still that the clip's script drew of it.
    const std::unique_ptr<engine::VpxDecoder> decoder = engine::VpxDecoder::Make(*clip, error);
    ASSERT_TRUE(decoder) << error.toStdString();
    const QImage first = decoder->Decode(file.constData() + clip->frames[0].offset, clip->frames[0].size, error);
    ASSERT_FALSE(first.isNull()) << error.toStdString();
    const QImage poster = QImage(":/assets/video/pack-opening-poster.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(first.size(), poster.size());
    // The tolerance of 24 is the sum over three channels, 8 on each for example, because lossy
    // compression and colour conversion shift the values a little.
    for (const QPoint at : {QPoint(208, 448), QPoint(20, 20), QPoint(400, 880), QPoint(208, 300)}) {
        const QColor ours = first.pixelColor(at);
        const QColor drawn = poster.pixelColor(at);
        EXPECT_LE(std::abs(ours.red() - drawn.red()) + std::abs(ours.green() - drawn.green()) +
                      std::abs(ours.blue() - drawn.blue()),
                  24)
            << "at " << at.x() << "," << at.y() << ": " << ours.name().toStdString() << " against "
            << drawn.name().toStdString();
    }

    // A picture that only the decoder holds is drawn into again; one held elsewhere is left as it is.
    const QImage before = first.copy();
    const QImage second = decoder->Decode(file.constData() + clip->frames[1].offset, clip->frames[1].size, error);
    EXPECT_NE(second.constBits(), first.constBits());
    // `before` is a deep copy; a plain assignment would share the pixels of `first` and compare
    // equal even if the decoder had drawn over them.
    EXPECT_EQ(first, before);

    QString damaged;
    // The twelve bytes are the literal's eleven characters and its closing zero.
    EXPECT_TRUE(decoder->Decode("\x9d\x01\x2a garbage", 12, damaged).isNull());
    EXPECT_FALSE(damaged.isEmpty());

    // A key frame that claims more than the track's size is refused before the decoder makes room for it.
    QByteArray huge = file.mid(clip->frames[0].offset, clip->frames[0].size);
    // In a VP8 key frame, bytes 6 to 9 hold the width and the height, 14 bits each with the low
    // byte first: ff 3f is 0x3fff, or 16383.
    huge.replace(6, 4, QByteArray("\xff\x3f\xff\x3f", 4)); // 16383x16383
    // A new decoder, so that the refusal cannot stem from the frames and the damaged bytes that
    // the other one was given.
    const std::unique_ptr<engine::VpxDecoder> fresh = engine::VpxDecoder::Make(*clip, error);
    QString refused;
    EXPECT_TRUE(fresh->Decode(huge.constData(), huge.size(), refused).isNull());
    EXPECT_EQ(refused.toStdString(), "a frame of it is 16383x16383, larger than its track's 416x896");
}

TEST(WebmClipTest, WhatCannotBeShownIsRefusedWithItsReason)
{
    const QByteArray frame = "\x10\x02\x00";
    const QByteArray clip = PackClip();
    // In the case that claims a gigabyte, each size fits inside its parent's: the track takes 9
    // bytes of id and size plus (1 << 30) - 12, which is 3 less than the 1 << 30 around it. The
    // segment's size is unknown, so only the end of the actual bytes shows that the claims are
    // false.
    const struct {
        const char* name;
        QByteArray file;
        const char* reason; // null: the file reads
        size_t frames;
    } cases[] = {
        {"a clip of two clusters", File(VideoTrack(), Cluster(0, Block(1, 0, frame)) + Cluster(40, Block(1, 0, frame))),
         nullptr, 2},
        {"a streamed clip, its segment and clusters of unknown size",
         File(VideoTrack(),
              Cluster(0, Block(1, 0, frame) + Block(1, 33, frame), false) + Cluster(66, Block(1, 0, frame), false),
              false),
         nullptr, 3},
        {"frames of another track beside the video's",
         File(VideoTrack() + Element(0xAE, Number(0xD7, 2) + Number(0x83, 2) + Element(0x86, "A_OPUS")),
              Cluster(0, Block(2, 0, frame) + Block(1, 0, frame))),
         nullptr, 1},
        {"zeros after the segment, which hold nothing of the clip",
         File(VideoTrack(), Cluster(0, Block(1, 0, frame))) + QByteArray(16, '\0'), nullptr, 1},
        {"not WebM at all", "\x1a\x45\xdf\xa3 not a clip at all ", "it is not a WebM file", 0},
        {"another kind of file", File(VideoTrack(), Cluster(0, Block(1, 0, frame)), true, "fancy"),
         "it is not a WebM file", 0},
        {"a clip cut short", clip.left(clip.size() / 2), "it is cut short", 0},
        {"a block that claims more than its cluster holds",
         File(VideoTrack(), Cluster(0, Block(1, 0, frame)).chopped(2)), "it is cut short", 0},
        {"a streamed clip whose tracks claim a gigabyte",
         Element(0x1A45DFA3, Element(0x4282, "webm")) +
             Element(0x18538067,
                     Claiming(0x1654AE6B, 1 << 30,
                              Claiming(0xAE, (1 << 30) - 12,
                                       Number(0xD7, 1) + Number(0x83, 1) + Claiming(0x63A2, (1 << 30) - 100, "x"))),
                     false),
         "it is cut short", 0},
        {"frames before any track",
         Element(0x1A45DFA3, Element(0x4282, "webm")) + Element(0x18538067, Cluster(0, Block(1, 0, frame))),
         "its frames come before its tracks", 0},
        {"an audio track only", File(Element(0xAE, Number(0xD7, 1) + Number(0x83, 2)), {}), "it holds no video track",
         0},
        {"another codec", File(VideoTrack("V_AV1"), {}), "its video is V_AV1, not VP8 or VP9", 0},
        {"encrypted frames", File(VideoTrack("V_VP8", Element(0x6D80, Element(0x6240, {}))), {}),
         "its frames are compressed or encrypted", 0},
        {"laced frames", File(VideoTrack(), Cluster(0, Block(1, 0, frame, '\x82'))), "its frames are laced", 0},
        {"an empty frame", File(VideoTrack(), Cluster(0, Block(1, 0, {}))), "a frame of it is empty", 0},
        {"a time past any clip's", File(VideoTrack(), Cluster(~quint64(0) / 2, Block(1, 0, frame))),
         "its frames' times cannot be read", 0},
        {"no frame", File(VideoTrack(), Cluster(0, {})), "its video track holds no frame", 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QString error;
        const auto read = engine::ReadWebm(test.file, error);
        if (!test.reason) {
            // ASSERT rather than EXPECT, because the lines below dereference the result.
            ASSERT_TRUE(read) << error.toStdString();
            EXPECT_EQ(read->frames.size(), test.frames);
            for (const auto& each : read->frames)
                EXPECT_EQ(test.file.mid(each.offset, each.size), frame);
        } else {
            EXPECT_FALSE(read);
            EXPECT_EQ(error.toStdString(), test.reason);
        }
    }
    // What an element claims is not made room for before the file is known to hold it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The figure is the peak of the whole process, so memory already freed still counts, as does
    // what earlier tests in the same run used. The limit is 512 MiB, half of the gigabyte claimed
    // above.
    EXPECT_LT(usage.ru_maxrss, 512 * 1024) << "kB at the most resident";
}

} // namespace
