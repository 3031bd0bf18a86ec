#pragma once
// A temporary program folder with real files: maps, tables, pictures.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

class ProgramFolder {
public:
    ProgramFolder() { EXPECT_TRUE(m_dir.isValid()); }

    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString file(const QString& name) const { return path() + name; }

    // Writes bytes as they are (tables are Windows-1250: pass the bytes, not UTF-8 text).
    void write(const QString& name, const std::string& bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // A 24-bit BMP filled with one colour (QRgb 0xRRGGBB).
    void writeBmp(const QString& name, int width, int height, QRgb fill = 0xC0C0C0) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(fill);
        ASSERT_TRUE(image.save(file(name), "BMP")) << name.toStdString();
    }

    void writeImage(const QString& name, const QImage& image) const
    {
        ASSERT_TRUE(image.save(file(name), "BMP")) << name.toStdString();
    }

    bool mkdir(const QString& name) const { return QDir(path()).mkpath(name); }

private:
    QTemporaryDir m_dir;
};
