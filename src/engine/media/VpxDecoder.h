#pragma once

#include "engine/media/WebmClip.h"

#include <QImage>

#include <memory>

namespace engine {

/// Decodes a clip's frames, one after the other in the clip's order, into pictures of the size they were encoded at.
/// A picture handed out is reused for a later frame once nobody else holds it.
class VpxDecoder {
public:
    /// Null, with the reason in `error`, when the decoder cannot be set up.
    static std::unique_ptr<VpxDecoder> Make(const WebmClip& clip, QString& error);
    ~VpxDecoder();
    VpxDecoder(const VpxDecoder&) = delete;
    VpxDecoder& operator=(const VpxDecoder&) = delete;

    /// The picture of the frame in those bytes; a null picture with `error` empty for a frame that only updates the
    /// decoder's references and shows nothing, and with the reason in `error` when the frame cannot be decoded.
    QImage Decode(const char* data, qsizetype size, QString& error);

private:
    struct Codec;
    explicit VpxDecoder(const WebmClip& clip);
    /// Whether a frame of that size fits the track's; the reason in `error` when not.
    bool IsWithin(unsigned width, unsigned height, QString& error) const;

    std::unique_ptr<Codec> m_codec;
    QSize m_size;
    WebmClip::Matrix m_matrix;
    bool m_isFullRange;
    /// The pictures handed out lately; one that only this holds is drawn into again.
    QImage m_pictures[3];
};

} // namespace engine
