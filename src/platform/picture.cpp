#include "platform/picture.h"

#include "platform/picturefile.h"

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
    setPicture(ReadPictureFile(path, IconImage::First));
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
