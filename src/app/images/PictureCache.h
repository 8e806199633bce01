#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>

namespace trelm {

/// The pictures loaded in a run, kept until cleared: each as its PNG bytes, a fifth or less of its pixels, and as one
/// decoded copy while anything shows it, which every caller shares, no larger than the largest size pictures are
/// shown at. Decoded copies that nothing else holds are let go,
/// the longest unused first, once they add up to more than a small reserve; such a picture is decoded again from its
/// bytes when next asked for: those asked for the fewest times go first (a card's figure before the frame that many
/// cards share), and of those the longest unused. Main thread only.
class PictureCache {
public:
    /// How many bytes of decoded pictures that nothing shows are kept, so that a row scrolled back into view or a
    /// screen opened again does not decode them again: on a phone, the figures and frames of a screenful of cards.
    /// The rest are decoded again from their bytes, a few milliseconds each.
    static constexpr qsizetype kSpareBytes = 2 * 1024 * 1024;

    /// The most pixels a picture is shown at; larger ones are decoded down to it, keeping their proportions. Empty
    /// keeps every picture at its own size. A change lets go of the decoded copies, which are decoded again, at the
    /// new size, when next asked for.
    void SetLargestSize(QSize pixels);
    QSize LargestSize() const { return m_largest; }

    /// Keeps the picture under the id, replacing any other. `png` is its PNG file, `decoded` its pixels. Gives the
    /// copy to show: the one already kept when the same picture was kept before, so that pictures loaded twice at
    /// once are held once.
    QImage Insert(qint64 id, const QByteArray& png, const QImage& decoded);
    bool Contains(qint64 id) const { return m_entries.contains(id); }
    /// The picture, decoded again when no copy is kept; null when it is not kept, or its bytes cannot be decoded.
    QImage Find(qint64 id);
    /// The PNG file of a kept picture; empty when it is not kept.
    QByteArray Png(qint64 id) const;
    void Clear() { m_entries.clear(); }

    /// The bytes of decoded pictures that the cache holds, shown or not.
    qsizetype DecodedBytes() const;

private:
    struct Entry {
        QByteArray png;
        QImage decoded;
        quint64 lastUse = 0;
        quint64 uses = 0;
    };

    /// Lets go of the decoded copies that only the cache holds, beyond the reserve.
    void Trim();

    QHash<qint64, Entry> m_entries;
    quint64 m_uses = 0;
    QSize m_largest;
};

/// Decodes a picture, down to `largest` when it is larger (an empty size: at its own size); null when the bytes are
/// not a picture. Safe on any thread.
QImage DecodeAtMost(const QByteArray& bytes, QSize largest);

/// The PNG file of a picture: the bytes themselves when they are one, else the picture encoded; empty when neither
/// can be had.
QByteArray PngOf(const QByteArray& bytes, const QImage& decoded);

} // namespace trelm
