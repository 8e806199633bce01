#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace engine {

/// The video track of a WebM file, read whole: what its decoder needs, and where each of its frames lies in the file.
struct WebmClip {
    enum class Codec { Vp8, Vp9 };
    /// The colour matrix that the frames were encoded with.
    enum class Matrix { Bt601, Bt709 };

    struct Frame {
        qsizetype offset = 0;
        qsizetype size = 0;
        qint64 startMicroseconds = 0;
    };

    Codec codec = Codec::Vp8;
    int width = 0;
    int height = 0;
    Matrix matrix = Matrix::Bt601;
    /// Whether the samples take all of 0-255 rather than the studio range 16-235.
    bool isFullRange = false;
    /// In the order they are decoded, which is the order they show in.
    std::vector<Frame> frames;

    /// From the clip's start to the start of its last frame.
    qint64 DurationMicroseconds() const { return frames.empty() ? 0 : frames.back().startMicroseconds; }
};

/// Reads the first video track of a WebM file; nothing, with the reason in `error`, for a file that is not WebM,
/// is cut short, holds no VP8 or VP9 track or no frame of it, or stores its frames laced, compressed or encrypted.
std::optional<WebmClip> ReadWebm(const QByteArray& file, QString& error);

} // namespace engine
