#pragma once
// A small map for painting tests: a row of square areas of silver, each 10 x 10 pixels, divided
// by white lines one pixel wide, with a white frame. Area i covers columns 1 + 11 i to 10 + 11 i
// and rows 1 to 10; its seed point is its centre. A white margin of 12 pixels on the right lies
// farther than the border snap reaches.
#include "app/form1.h"
#include "app/mapimage.h"
#include "platform/colour.h"
#include "support/programfolder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace paintfixture {

constexpr int Side = 10;
constexpr int Margin = 12;
constexpr TColor Blue = 0xFF0000;     // "Modrá"
constexpr TColor Red = 0x0000FF;      // "Červená"
constexpr TColor DarkGreen = 0x008000; // the colour at start

inline QPoint SeedOf(int area) { return {1 + 11 * area + Side / 2, 1 + Side / 2}; }

// The picture of such a map with `areas` areas.
inline QImage AreasImage(int areas)
{
    QImage image(1 + 11 * areas + Margin, Side + 2, QImage::Format_RGB32);
    image.fill(0xFFFFFF);
    for (int i = 0; i < areas; ++i)
        for (int x = 0; x < Side; ++x)
            for (int y = 0; y < Side; ++y)
                image.setPixel(1 + 11 * i + x, 1 + y, 0xC0C0C0);
    return image;
}

// One table line: record number, name, parent, and the seed point of `area` (-1: no area of its
// own, "X" -1).
inline std::string Row(int record, const std::string& name, int parent, int area, const std::string& more = "")
{
    const QPoint p = area >= 0 ? SeedOf(area) : QPoint(-1, 5);
    std::string line = std::to_string(record) + ";" + name + ";" + std::to_string(parent) + ";"
                       + std::to_string(p.x()) + ";" + std::to_string(p.y());
    if (!more.empty())
        line += ";" + more;
    return line + "\r\n";
}

inline const std::string Header = "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel\r\n";

class PaintMap {
public:
    // Writes "<name>.bmp" with `areas` areas and "<name>.csv" with `rows` (after the header), and
    // opens the map; the name chooses the map's family.
    void open(int areas, const std::string& rows, const std::string& header = Header,
              const QString& mapName = QStringLiteral("Mapa"))
    {
        name = mapName;
        folder.writeImage(name + QStringLiteral(".bmp"), AreasImage(areas));
        table = header + rows;
        folder.write(name + QStringLiteral(".csv"), table);
        form = std::make_unique<TForm1>(folder.path());
        for (QAction* a : form->Mapy1->actions())
            if (a->text() == name)
                form->Mapy1Click(a);
        ASSERT_EQ(form->Image1Tag(), 1);
    }

    // Writes the table again as it was: a change the record cursor must notice, so that its next
    // read goes to the file.
    void touchTable() { folder.write(name + QStringLiteral(".csv"), table); }

    Bitmap& bitmap() { return form->MapBitmap(); }
    QPoint farWhite() { return {bitmap().width() - 1, 5}; }
    TColor colourOf(int area) { return bitmap().pixel(SeedOf(area).x(), SeedOf(area).y()); }
    // Every pixel of the area, so that a fill that stopped halfway shows.
    bool wholeArea(int area, TColor colour)
    {
        for (int x = 0; x < Side; ++x)
            for (int y = 0; y < Side; ++y)
                if (bitmap().pixel(1 + 11 * area + x, 1 + y) != colour)
                    return false;
        return true;
    }
    void paint(int area, TColor colour)
    {
        const QPoint p = SeedOf(area);
        bitmap().floodFill(p.x(), p.y(), bitmap().pixel(p.x(), p.y()), colour);
    }
    std::vector<TColor> colours(int areas)
    {
        std::vector<TColor> out;
        for (int i = 0; i < areas; ++i)
            out.push_back(colourOf(i));
        return out;
    }
    bool markerAnywhere()
    {
        for (int x = 0; x < bitmap().width(); ++x)
            for (int y = 0; y < bitmap().height(); ++y)
                if (bitmap().pixel(x, y) == colours::Marker)
                    return true;
        return false;
    }
    void press(Qt::MouseButton button, int area) { form->Image1MouseDown(button, SeedOf(area).x(), SeedOf(area).y()); }

    ProgramFolder folder;
    std::unique_ptr<TForm1> form;
    std::string table;
    QString name;
};

// Hides any tip left showing and waits until it is gone, so that a tip seen next is new.
inline void NoTipShowing()
{
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
}

// Closes every modal window that opens while it lives (error reports, information boxes), and
// notes what they said.
class ModalCloser {
public:
    ModalCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            Seen seen{w->objectName(), w->windowTitle(), QString()};
            if (auto* box = qobject_cast<QMessageBox*>(w))
                seen.text = box->text();
            seen.window = w;
            m_seen.push_back(seen);
            w->close();
        });
        m_timer.start(5);
    }
    struct Seen {
        QString name;
        QString title;
        QString text;
        QWidget* window = nullptr;
    };
    const std::vector<Seen>& seen() const { return m_seen; }
    int errorReports() const
    {
        int n = 0;
        for (const Seen& s : m_seen)
            n += s.name == QStringLiteral("ErrorReport");
        return n;
    }

private:
    QTimer m_timer;
    std::vector<Seen> m_seen;
};

// While it lives, the map's table exists but cannot be read: reading it fails with an input
// and output error, as a damaged disk would. (Limits on open files would fail the sanitizers'
// own reporting instead.)
class UnreadableTable {
public:
    explicit UnreadableTable(PaintMap& map) : m_path(map.folder.file(QStringLiteral("Mapa.csv")))
    {
        EXPECT_TRUE(QFile::rename(m_path, m_path + QStringLiteral(".kept")));
        EXPECT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), m_path));
    }
    ~UnreadableTable()
    {
        QFile::remove(m_path);
        QFile::rename(m_path + QStringLiteral(".kept"), m_path);
    }
    UnreadableTable(const UnreadableTable&) = delete;
    UnreadableTable& operator=(const UnreadableTable&) = delete;

private:
    QString m_path;
};

} // namespace paintfixture
