#pragma once
#include <QImage>
#include <QString>

// Decodes a JPEG file into a QImage::Format_RGB32 picture. A damaged file is refused as a whole:
// every libjpeg error and every warning (a premature end of data included) throws
// ConversionError naming the file; a file that is missing or cannot be read throws FileError.
// Grayscale, YCbCr, RGB and (Adobe) CMYK pictures are read; other colour spaces are refused.
QImage LoadJpeg(const QString& path);
