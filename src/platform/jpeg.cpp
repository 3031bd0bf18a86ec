#include "platform/jpeg.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <QFile>

#include <csetjmp>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace {

// Pictures larger than this are refused before any pixel memory is taken: a header of a few
// bytes may promise gigabytes.
constexpr qint64 MaxPixels = qint64(64) * 1024 * 1024;

// libjpeg reports through these callbacks. Both errors and warnings jump back to the setjmp of
// the step in progress; a warning means the picture is damaged (truncated, corrupt data).
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void Fail(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        Fail(cinfo);
    // Trace messages (level >= 0) are of no interest.
}

// Each step below runs libjpeg inside its own setjmp frame. The frames hold only plain data, so
// a longjmp out of libjpeg skips no destructor; every C++ object lives in LoadJpeg's frame.

bool Create(jpeg_decompress_struct* cinfo, ErrorManager* err)
{
    if (setjmp(err->jump))
        return false;
    jpeg_create_decompress(cinfo);
    return true;
}

bool ReadHeader(jpeg_decompress_struct* cinfo, ErrorManager* err, const unsigned char* data,
                unsigned long size)
{
    if (setjmp(err->jump))
        return false;
    jpeg_mem_src(cinfo, data, size);
    jpeg_read_header(cinfo, TRUE);
    return true;
}

bool Start(jpeg_decompress_struct* cinfo, ErrorManager* err)
{
    if (setjmp(err->jump))
        return false;
    jpeg_start_decompress(cinfo);
    return true;
}

// Turns one row of samples into RGB32 pixels.
void ConvertRow(const JSAMPLE* s, int components, QRgb* out, int width)
{
    for (int x = 0; x < width; ++x, s += components) {
        switch (components) {
        case 1:
            out[x] = qRgb(s[0], s[0], s[0]);
            break;
        case 3:
            out[x] = qRgb(s[0], s[1], s[2]);
            break;
        default: {
            // Adobe writes CMYK inverted, as nearly every CMYK JPEG does: the stored values
            // are amounts of light, so each channel is scaled by the stored K.
            const int k = s[3];
            out[x] = qRgb(s[0] * k / 255, s[1] * k / 255, s[2] * k / 255);
            break;
        }
        }
    }
}

// Decodes every row into the picture at `bits`, then checks the end of the data.
bool ReadRows(jpeg_decompress_struct* cinfo, ErrorManager* err, JSAMPLE* rowBuffer, uchar* bits,
              qsizetype stride)
{
    if (setjmp(err->jump))
        return false;
    const int width = int(cinfo->output_width);
    const int components = cinfo->output_components;
    while (cinfo->output_scanline < cinfo->output_height) {
        const JDIMENSION y = cinfo->output_scanline;
        JSAMPROW row = rowBuffer;
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1)
            return false; // only a suspending source returns short; ours never does
        ConvertRow(rowBuffer, components, reinterpret_cast<QRgb*>(bits + qsizetype(y) * stride),
                   width);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

// Owns libjpeg's state for one decoding; its memory is released however the decoding ends.
class Decoder {
public:
    Decoder()
    {
        std::memset(&m_cinfo, 0, sizeof m_cinfo);
        m_cinfo.err = jpeg_std_error(&m_err.pub);
        m_err.pub.error_exit = Fail;
        m_err.pub.emit_message = EmitMessage;
        m_err.message[0] = '\0';
    }
    ~Decoder() { jpeg_destroy_decompress(&m_cinfo); } // safe on a zeroed or half-made struct
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    jpeg_decompress_struct* cinfo() { return &m_cinfo; }
    ErrorManager* err() { return &m_err; }
    QString message() const { return QString::fromLocal8Bit(m_err.message); }

private:
    jpeg_decompress_struct m_cinfo;
    ErrorManager m_err;
};

} // namespace

QImage LoadJpeg(const QString& path)
{
    QByteArray data;
    {
        QFile file;
        OpenRegularFile(file, path);
        data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw FileError(QStringLiteral("Cannot read file"), path);
    }
    if (data.isEmpty())
        throw ConversionError(QStringLiteral("The JPEG picture is empty"), path);
    if (quint64(data.size()) > quint64(~0ul))
        throw ConversionError(QStringLiteral("The JPEG picture is too large"), path);

    Decoder decoder;
    jpeg_decompress_struct* cinfo = decoder.cinfo();
    const auto broken = [&decoder, &path]() {
        return ConversionError(QStringLiteral("The JPEG picture is not valid: ") + decoder.message(),
                               path);
    };

    if (!Create(cinfo, decoder.err()))
        throw broken();
    if (!ReadHeader(cinfo, decoder.err(), reinterpret_cast<const unsigned char*>(data.constData()),
                    static_cast<unsigned long>(data.size())))
        throw broken();

    switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
        cinfo->out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_YCbCr:
    case JCS_RGB:
        cinfo->out_color_space = JCS_RGB;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        cinfo->out_color_space = JCS_CMYK;
        break;
    default:
        throw ConversionError(QStringLiteral("The JPEG picture has an unsupported colour space"),
                              path);
    }
    if (cinfo->image_width == 0 || cinfo->image_height == 0
        || qint64(cinfo->image_width) * cinfo->image_height > MaxPixels)
        throw ConversionError(QStringLiteral("The JPEG picture is too large"), path);

    if (!Start(cinfo, decoder.err()))
        throw broken();
    const int width = int(cinfo->output_width);
    const int height = int(cinfo->output_height);
    const int components = cinfo->output_components;
    if (components != 1 && components != 3 && components != 4)
        throw ConversionError(QStringLiteral("The JPEG picture has an unsupported colour space"),
                              path);

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw ConversionError(QStringLiteral("The JPEG picture is too large"), path);
    std::vector<JSAMPLE> rowBuffer(size_t(width) * size_t(components));
    if (!ReadRows(cinfo, decoder.err(), rowBuffer.data(), image.bits(), image.bytesPerLine()))
        throw broken();
    return image;
}
