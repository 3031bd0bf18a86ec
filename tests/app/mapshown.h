#pragma once
// Maps for tests of what Image1 shows and what a press on it presses: a picture whose every
// pixel names itself, and two regions on either side of a diagonal border, opened in a shown
// main window.
#include "app/form1.h"
#include "app/mapimage.h"
#include "paint/snap.h"
#include "support/programfolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mapshown {

// Opens "Mapa" from `image` (and `table`) in a shown main window.
inline std::unique_ptr<TForm1> OpenShown(const ProgramFolder& folder, const QImage& image, const std::string& table)
{
    folder.writeImage(QStringLiteral("Mapa.bmp"), image);
    folder.write(QStringLiteral("Mapa.csv"), table);
    auto form = std::make_unique<TForm1>(folder.path());
    for (QAction* a : form->Mapy1->actions())
        if (a->text() == QStringLiteral("Mapa"))
            form->Mapy1Click(a);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    return form;
}

// The bitmap pixel a press at Image1's point `p` converts to, held to the last column and row
// where it lies past them.
inline QPoint PressedPixel(const TForm1& form, QPoint p)
{
    const Bitmap& bitmap = std::as_const(*form.Image1()).bitmap();
    return {std::clamp(BitmapCoordinate(p.x(), form.ZoomX), 0, bitmap.width() - 1),
            std::clamp(BitmapCoordinate(p.y(), form.ZoomY), 0, bitmap.height() - 1)};
}

inline QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// A picture with a colour of its own in every pixel, so that the shown colour names the pixel.
inline QImage DistinctPixels(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return image;
}

// Two regions on either side of a diagonal border one pixel wide (the pixels with x - y = 2):
// A above it to the right, B below it to the left.
constexpr int DiagonalSide = 15;
constexpr int DiagonalBorder = 2;
inline const QPoint SeedA(12, 2);
inline const QPoint SeedB(2, 12);

inline QImage DiagonalImage()
{
    QImage image(DiagonalSide, DiagonalSide, QImage::Format_RGB32);
    for (int y = 0; y < DiagonalSide; ++y)
        for (int x = 0; x < DiagonalSide; ++x)
            image.setPixel(x, y, x - y == DiagonalBorder ? 0xFFFFFF : 0xC0C0C0);
    return image;
}

inline std::string DiagonalTable()
{
    return "Cislo;Nazev;Patri;X;Y\r\n1;A;0;" + std::to_string(SeedA.x()) + ";" + std::to_string(SeedA.y())
           + "\r\n2;B;0;" + std::to_string(SeedB.x()) + ";" + std::to_string(SeedB.y()) + "\r\n";
}

// The pixels of a picture as drawn that are 4-connected to `from` in its colour.
inline std::vector<QPoint> ShownArea(const QImage& drawn, QPoint from)
{
    const QRgb colour = drawn.pixel(from);
    std::vector<std::vector<bool>> seen(std::size_t(drawn.width()), std::vector<bool>(std::size_t(drawn.height())));
    std::vector<QPoint> area;
    std::vector<QPoint> todo{from};
    seen[std::size_t(from.x())][std::size_t(from.y())] = true;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        area.push_back(p);
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (!drawn.rect().contains(q) || seen[std::size_t(q.x())][std::size_t(q.y())] || drawn.pixel(q) != colour)
                continue;
            seen[std::size_t(q.x())][std::size_t(q.y())] = true;
            todo.push_back(q);
        }
    }
    return area;
}

} // namespace mapshown
