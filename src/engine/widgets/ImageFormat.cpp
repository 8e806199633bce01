/*
 * Compares a picture's first bytes with three signatures and fixes the reader's format on a match;
 * without a match or a readable device the reader stays as it was.
 */
#include "engine/widgets/ImageFormat.h"

#include <QIODevice>
#include <QImageReader>

#include <array>

namespace engine {

void NameImageFormat(QImageReader& reader)
{
    QIODevice* device = reader.device();
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return;
    static const std::array<std::pair<QByteArray, QByteArray>, 3> kSignatures{{
        {QByteArray("\x89PNG\r\n\x1a\n", 8), "png"},
        {QByteArray("\xff\xd8\xff", 3), "jpeg"},
        {QByteArray("GIF8", 4), "gif"},
    }};
    // Peeking leaves the bytes in the device, so the reader still gets the picture from its start.
    const QByteArray head = device->peek(8);
    for (const auto& [signature, format] : kSignatures) {
        if (head.startsWith(signature)) {
            reader.setFormat(format);
            reader.setAutoDetectImageFormat(false);
            return;
        }
    }
}

} // namespace engine
