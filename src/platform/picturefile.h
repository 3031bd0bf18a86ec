#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Which image of an icon file a reader takes.
enum class IconImage { First, Largest };

// Reads a picture file as the format its name gives and as nothing else: a ".bmp" only as a
// Windows bitmap, a ".ico" only as an icon, whatever its content looks like. A picture cut short
// is refused, never shown with the missing rows left blank. Throws FileError naming the file when
// it is missing, no regular file or cannot be read; ConversionError when it is no valid picture
// of its format or has no pixels.
QImage ReadPictureFile(const QString& path, IconImage icon);

// The bytes of a picture file, read whole, to be read as a picture by ReadPictureBytes. Throws
// FileError as ReadPictureFile does when the file is missing, no regular file or cannot be read.
QByteArray ReadPictureFileBytes(const QString& path);
// ReadPictureFile on bytes read before from the file at `path`: the same picture, the same errors.
QImage ReadPictureBytes(const QByteArray& bytes, const QString& path, IconImage icon);
