#pragma once
#include <QImage>
#include <QWidget>

// A picture element that takes the size of the picture it holds.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(const QString& name, QWidget* parent);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // Loads a BMP or ICO file (the first image of an icon), read as the format its name gives.
    // Throws FileError or ConversionError naming the file when it cannot be read as a picture.
    void loadFromFile(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
