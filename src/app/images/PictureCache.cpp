/*
 * Keeps pictures as PNG bytes and rebuilds their pixels on demand. Insert and Find both stamp the
 * entry from one running counter, take the copy to return and then trim, so the use counts that
 * order the eviction are current when Trim reads them. Trim relies on QImage's shared pixel data
 * to tell which copies are held elsewhere.
 */
#include "app/images/PictureCache.h"

#include "engine/widgets/ImageFormat.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <vector>

namespace trelm {

QImage PictureCache::Insert(qint64 id, const QByteArray& png, const QImage& decoded)
{
    Entry& entry = m_entries[id];
    // The same bytes with a live copy keep that copy and ignore the new pixels; after a trim, the
    // new pixels fill the gap without a decode.
    if (entry.png != png || entry.decoded.isNull()) {
        entry.png = png;
        entry.decoded = decoded;
    }
    entry.lastUse = ++m_uses;
    ++entry.uses;
    // This second reference keeps Trim from dropping the picture about to be returned.
    QImage shown = entry.decoded;
    Trim();
    return shown;
}

QImage PictureCache::Find(qint64 id)
{
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        return {};
    Entry& entry = *found;
    if (entry.decoded.isNull())
        entry.decoded = DecodeAtMost(entry.png, m_largest);
    entry.lastUse = ++m_uses;
    ++entry.uses;
    QImage shown = entry.decoded;
    Trim();
    return shown;
}

void PictureCache::SetLargestSize(QSize pixels)
{
    if (pixels == m_largest)
        return;
    m_largest = pixels;
    // Views that show a copy keep it; the next one asked for is decoded at the new size.
    for (Entry& entry : m_entries) {
        // An entry without bytes could not be decoded again, so it keeps its pixels.
        if (!entry.png.isEmpty())
            entry.decoded = {};
    }
}

QByteArray PictureCache::Png(qint64 id) const
{
    const auto found = m_entries.constFind(id);
    return found == m_entries.cend() ? QByteArray() : found->png;
}

qsizetype PictureCache::DecodedBytes() const
{
    qsizetype bytes = 0;
    for (const Entry& entry : m_entries)
        bytes += entry.decoded.sizeInBytes();
    return bytes;
}

void PictureCache::Trim()
{
    // A copy held elsewhere costs nothing more here, and letting it go would only make the next caller decode a
    // second one; a picture without bytes has only its copy.
    std::vector<Entry*> spare;
    qsizetype spareBytes = 0;
    for (Entry& entry : m_entries) {
        if (!entry.decoded.isNull() && entry.decoded.isDetached() && !entry.png.isEmpty()) {
            spare.push_back(&entry);
            spareBytes += entry.decoded.sizeInBytes();
        }
    }
    if (spareBytes <= kSpareBytes)
        return;
    // A picture used once, at count 9, goes before one used five times, last at count 2.
    std::sort(spare.begin(), spare.end(), [](const Entry* a, const Entry* b) {
        return std::pair(a->uses, a->lastUse) < std::pair(b->uses, b->lastUse);
    });
    // Five copies of 480000 bytes make 2400000; dropping one leaves 1920000, under the reserve of
    // 2097152, and the loop stops.
    for (Entry* entry : spare) {
        if (spareBytes <= kSpareBytes)
            break;
        spareBytes -= entry->decoded.sizeInBytes();
        entry->decoded = {};
    }
}

QImage DecodeAtMost(const QByteArray& bytes, QSize largest)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    engine::NameImageFormat(reader);
    const QSize size = reader.size();
    // With a largest size of 400x400, 1000x500 becomes 400x200; 4000x1 would become 400x0 without
    // the lower bound of one pixel.
    if (!largest.isEmpty() && size.isValid() && (size.width() > largest.width() || size.height() > largest.height()))
        reader.setScaledSize(size.scaled(largest, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

QByteArray PngOf(const QByteArray& bytes, const QImage& decoded)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.startsWith(signature))
        return bytes;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (decoded.isNull() || !decoded.save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace trelm
