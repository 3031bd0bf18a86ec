#include "platform/picture.h"

#include "platform/errors.h"

#include <QImageReader>
#include <QPainter>

TImage::TImage(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
}

void TImage::setPicture(const QImage& picture)
{
    m_picture = picture;
    resize(picture.size());
    update();
}

void TImage::loadFromFile(const QString& path)
{
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull())
        throw ConversionError(QStringLiteral("Invalid picture: %1").arg(reader.errorString()), path);
    setPicture(picture);
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
