/*
 * Decodes VP8 and VP9 frames with libvpx and turns their planes into RGB pictures. Make opens the
 * codec that the clip names; Decode then checks a frame's size, decodes it, and converts the
 * result into one of three pooled pictures. The codec keeps reference frames between calls, so
 * frames must come in the clip's order. Decode does not clear `error`, so the caller has to pass
 * it empty to tell a frame that shows nothing from a failure.
 */
#include "engine/media/VpxDecoder.h"

#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

#include <algorithm>

namespace engine {
namespace {

/// A colour matrix in 16.16 fixed point: the luma's offset and scale, and what each chroma sample adds.
struct Matrix {
    int yOffset;
    int y;
    int rv;
    int gu;
    int gv;
    int bu;
};

constexpr int Fixed(double value)
{
    return static_cast<int>(value * 65536 + (value < 0 ? -0.5 : 0.5));
}

// Decode picks the entry with two booleans, BT.709 first and full range second, so the order of
// rows and columns matters.
constexpr Matrix kMatrices[2][2] = {
    // studio range, full range
    {{16, Fixed(1.164383), Fixed(1.596027), Fixed(-0.391762), Fixed(-0.812968), Fixed(2.017232)},
     {0, Fixed(1.0), Fixed(1.402), Fixed(-0.344136), Fixed(-0.714136), Fixed(1.772)}}, // BT.601
    {{16, Fixed(1.164383), Fixed(1.792741), Fixed(-0.213249), Fixed(-0.532909), Fixed(2.112402)},
     {0, Fixed(1.0), Fixed(1.5748), Fixed(-0.187324), Fixed(-0.468124), Fixed(1.8556)}}, // BT.709
};

// Strong colours can land outside a byte, and a negative sum stays negative through the shift, so
// both ends are clamped.
inline uint Clamped(int fixed)
{
    return static_cast<uint>(std::clamp(fixed >> 16, 0, 255));
}

/// Draws a decoded frame of any 8-bit chroma layout into a picture of its size.
void Convert(const vpx_image_t& frame, const Matrix& matrix, QImage& picture)
{
    const uchar* luma = frame.planes[VPX_PLANE_Y];
    const uchar* blue = frame.planes[VPX_PLANE_U];
    const uchar* red = frame.planes[VPX_PLANE_V];
    // A shift of 1 means that two pixels share a chroma sample, 0 that each has its own; with a
    // shift of 1, row 5 reads chroma row 2.
    const int across = static_cast<int>(frame.x_chroma_shift);
    const int down = static_cast<int>(frame.y_chroma_shift);
    for (int row = 0; row < picture.height(); ++row) {
        // Rows are reached by the stride, which can be wider than the picture.
        const uchar* y = luma + qsizetype(row) * frame.stride[VPX_PLANE_Y];
        const uchar* u = blue + qsizetype(row >> down) * frame.stride[VPX_PLANE_U];
        const uchar* v = red + qsizetype(row >> down) * frame.stride[VPX_PLANE_V];
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int column = 0; column < picture.width(); ++column) {
            // The added half makes the later shift round. Studio white, 235, gives 219 * 76309 +
            // 32768 = 16744439, which shifts down to 255; without the half it would be 254.
            const int l = (y[column] - matrix.yOffset) * matrix.y + (1 << 15);
            const int cb = u[column >> across] - 128;
            const int cr = v[column >> across] - 128;
            out[column] = qRgb(static_cast<int>(Clamped(l + matrix.rv * cr)),
                               static_cast<int>(Clamped(l + matrix.gu * cb + matrix.gv * cr)),
                               static_cast<int>(Clamped(l + matrix.bu * cb)));
        }
    }
}

} // namespace

struct VpxDecoder::Codec {
    vpx_codec_iface_t* iface = nullptr;
    vpx_codec_ctx_t context{};
    // Set once the set-up has succeeded, so that a context that failed to open is not destroyed.
    bool isOpen = false;

    ~Codec()
    {
        if (isOpen)
            vpx_codec_destroy(&context);
    }
};

VpxDecoder::VpxDecoder(const WebmClip& clip)
    : m_codec(std::make_unique<Codec>()), m_size(clip.width, clip.height), m_matrix(clip.matrix),
      m_isFullRange(clip.isFullRange)
{
}

// Defined here because the unique_ptr needs the whole Codec to delete it.
VpxDecoder::~VpxDecoder() = default;

std::unique_ptr<VpxDecoder> VpxDecoder::Make(const WebmClip& clip, QString& error)
{
    std::unique_ptr<VpxDecoder> decoder(new VpxDecoder(clip));
    vpx_codec_dec_cfg_t settings{};
    settings.threads = 1; // a phone-sized clip decodes in a few milliseconds a frame
    settings.w = static_cast<unsigned>(clip.width);
    settings.h = static_cast<unsigned>(clip.height);
    vpx_codec_iface_t* codec = clip.codec == WebmClip::Codec::Vp9 ? vpx_codec_vp9_dx() : vpx_codec_vp8_dx();
    decoder->m_codec->iface = codec;
    if (vpx_codec_dec_init(&decoder->m_codec->context, codec, &settings, 0) != VPX_CODEC_OK) {
        // The message is read from the context before the return deletes the decoder that holds
        // it.
        error = QString("its decoder cannot be set up: %1").arg(vpx_codec_error(&decoder->m_codec->context));
        return nullptr;
    }
    decoder->m_codec->isOpen = true;
    return decoder;
}

bool VpxDecoder::IsWithin(unsigned width, unsigned height, QString& error) const
{
    if (width <= unsigned(m_size.width()) && height <= unsigned(m_size.height()))
        return true;
    error = QString("a frame of it is %1x%2, larger than its track's %3x%4")
                .arg(width)
                .arg(height)
                .arg(m_size.width())
                .arg(m_size.height());
    return false;
}

QImage VpxDecoder::Decode(const char* data, qsizetype size, QString& error)
{
    vpx_codec_ctx_t& context = m_codec->context;
    // A key frame says its own size, and libvpx makes room for it before it reads the rest: a few damaged bytes
    // could claim a gigabyte. Frames are as large as the track says at most.
    vpx_codec_stream_info_t info{};
    // libvpx refuses to peek unless the structure states its size, and the check below would then
    // be passed over.
    info.sz = sizeof(info);
    // A failed peek is no error yet: the decoding that follows reports damage.
    if (vpx_codec_peek_stream_info(m_codec->iface, reinterpret_cast<const uint8_t*>(data), static_cast<unsigned>(size),
                                   &info) == VPX_CODEC_OK &&
        info.is_kf && !IsWithin(info.w, info.h, error))
        return {};
    if (vpx_codec_decode(&context, reinterpret_cast<const uint8_t*>(data), static_cast<unsigned>(size), nullptr, 0) !=
        VPX_CODEC_OK) {
        const char* detail = vpx_codec_error_detail(&context);
        error = QString("a frame cannot be decoded: %1%2")
                    .arg(vpx_codec_error(&context), detail ? QString(" (%1)").arg(detail) : QString());
        return {};
    }
    vpx_codec_iter_t next = nullptr;
    const vpx_image_t* frame = vpx_codec_get_frame(&context, &next);
    if (!frame)
        return {};
    // Convert reads one byte a sample, so wider samples cannot go through it.
    if (frame->fmt & VPX_IMG_FMT_HIGHBITDEPTH) {
        error = "its frames have more than eight bits a sample";
        return {};
    }
    // The peek covers key frames alone; this check holds for whatever frame comes out, and limits
    // the picture made below.
    if (!IsWithin(frame->d_w, frame->d_h, error))
        return {};
    const QSize shape(static_cast<int>(frame->d_w), static_cast<int>(frame->d_h));
    // A picture still shared with a caller is passed over, as drawing into it would first copy it.
    // Slots not yet filled are null and do not count as detached either.
    QImage* picture = std::find_if(std::begin(m_pictures), std::end(m_pictures), [shape](const QImage& picture) {
        return picture.isDetached() && picture.size() == shape;
    });
    if (picture == std::end(m_pictures)) {
        // None free: the oldest is let go by this and lives on with whoever holds it.
        std::rotate(std::begin(m_pictures), std::begin(m_pictures) + 1, std::end(m_pictures));
        picture = std::end(m_pictures) - 1;
        *picture = QImage(shape, QImage::Format_RGB32);
        if (picture->isNull()) {
            error = "there is no memory for its frames";
            return {};
        }
    }
    Convert(*frame, kMatrices[m_matrix == WebmClip::Matrix::Bt709][m_isFullRange], *picture);
    // The copy shares its pixels with the pool, which keeps the slot taken until the caller lets
    // go.
    return *picture;
}

} // namespace engine
