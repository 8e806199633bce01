#include "app/images/PictureCache.h"

#include <QBuffer>
#include <QColor>
#include <QFile>

#include <vector>

#include <gtest/gtest.h>

namespace trelm {
namespace {

/// A card-sized picture of one colour, and its file in the given format.
struct Sample {
    QImage image;
    QByteArray file;
};

Sample MakeSample(int shade, const char* format = "PNG")
{
    Sample sample{QImage(400, 560, QImage::Format_ARGB32), {}};
    sample.image.fill(QColor(shade, 255 - shade, 90));
    QBuffer buffer(&sample.file);
    buffer.open(QIODevice::WriteOnly);
    sample.image.save(&buffer, format);
    return sample;
}

TEST(PictureCacheTest, AShownPictureIsSharedAndOneNothingShowsIsDecodedAgainFromItsBytes)
{
    PictureCache cache;
    const Sample first = MakeSample(10);
    QImage shown = cache.Insert(1, first.file, QImage::fromData(first.file));
    EXPECT_EQ(cache.Find(1).cacheKey(), shown.cacheKey()) << "one copy for every caller while it shows";

    // Enough other pictures, each let go at once, to push the first out of the reserve once it is let go too.
    shown = {};
    const qsizetype each = first.image.sizeInBytes();
    const int others = int(PictureCache::kSpareBytes / each) + 3;
    for (int id = 2; id < 2 + others; ++id) {
        const Sample other = MakeSample(id);
        cache.Insert(id, other.file, QImage::fromData(other.file));
    }
    EXPECT_LE(cache.DecodedBytes(), PictureCache::kSpareBytes + each) << "the reserve, and the latest while it came";
    for (int id = 1; id < 2 + others; ++id)
        EXPECT_TRUE(cache.Contains(id)) << "every picture of the run stays";

    const QImage again = cache.Find(1);
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(again.convertToFormat(QImage::Format_ARGB32), first.image);
    EXPECT_EQ(cache.Png(1), first.file);
}

TEST(PictureCacheTest, ShownPicturesAreNeverLetGoAndTheSamePictureStoredTwiceIsHeldOnce)
{
    PictureCache cache;
    std::vector<QImage> shown;
    const int count = int(PictureCache::kSpareBytes / MakeSample(0).image.sizeInBytes()) + 3;
    for (int id = 0; id < count; ++id) {
        const Sample sample = MakeSample(id);
        shown.push_back(cache.Insert(id, sample.file, sample.image));
    }
    for (int id = 0; id < count; ++id)
        EXPECT_EQ(cache.Find(id).cacheKey(), shown[id].cacheKey()) << id;

    // Two loads of one picture at once decode it twice: the second store keeps the first copy.
    const Sample twice = MakeSample(0);
    EXPECT_EQ(cache.Insert(0, twice.file, twice.image).cacheKey(), shown[0].cacheKey());
    const Sample changed = MakeSample(200);
    EXPECT_EQ(cache.Insert(0, changed.file, changed.image), changed.image) << "a new picture replaces the old";
    EXPECT_TRUE(cache.Find(99).isNull());
}

TEST(PictureCacheTest, APictureIsDecodedNoLargerThanItIsShownAndKeptWholeAsItsFile)
{
    PictureCache cache;
    const Sample sample = MakeSample(40);
    cache.SetLargestSize({150, 300});
    EXPECT_EQ(DecodeAtMost(sample.file, cache.LargestSize()).size(), QSize(150, 210)) << "its proportions kept";
    EXPECT_EQ(DecodeAtMost(sample.file, {800, 1120}).size(), QSize(400, 560)) << "never enlarged";
    EXPECT_TRUE(DecodeAtMost("junk", {150, 300}).isNull());

    cache.Insert(1, sample.file, DecodeAtMost(sample.file, cache.LargestSize()));
    // A larger window: the copy that nothing shows is decoded again at the new size, from the whole file.
    cache.SetLargestSize({300, 420});
    EXPECT_EQ(cache.Find(1).size(), QSize(300, 420));
    EXPECT_EQ(cache.Png(1), sample.file);
}

/// The image plugins that this process has loaded. Each test runs in a process of its own.
QStringList LoadedImagePlugins()
{
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return {"maps unreadable"};
    QStringList loaded;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (const qsizetype at = line.indexOf("/imageformats/"); at >= 0 && !loaded.contains(line.mid(at)))
            loaded << QString::fromUtf8(line.mid(at));
    }
    return loaded;
}

TEST(PictureCacheTest, APngIsDecodedByQtsOwnReaderWithNoImagePluginLoaded)
{
    if (!LoadedImagePlugins().isEmpty())
        GTEST_SKIP() << "an earlier test in this process has loaded them";
    // Written here, it would load them all: a writer asks every plugin.
    QFile poster(TRELM_SOURCE_DIR "/assets/video/pack-opening-poster.png");
    ASSERT_TRUE(poster.open(QIODevice::ReadOnly));
    EXPECT_FALSE(DecodeAtMost(poster.readAll(), {120, 120}).isNull());
    EXPECT_EQ(LoadedImagePlugins().join(", ").toStdString(), "");
}

TEST(PictureCacheTest, AnyFileIsKeptAsPng)
{
    const Sample png = MakeSample(30);
    EXPECT_EQ(PngOf(png.file, png.image), png.file) << "a PNG file as it came";
    const Sample jpeg = MakeSample(30, "JPEG");
    const QImage decoded = QImage::fromData(jpeg.file);
    const QByteArray kept = PngOf(jpeg.file, decoded);
    EXPECT_TRUE(kept.startsWith("\x89PNG"));
    EXPECT_EQ(QImage::fromData(kept).size(), decoded.size());
    EXPECT_TRUE(PngOf("junk", {}).isEmpty());
}

} // namespace
} // namespace trelm
