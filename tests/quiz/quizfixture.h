#pragma once
// A small map for quiz tests: a grid of square areas of silver, each 10 x 10 pixels, divided by
// white lines one pixel wide, and a tiny state: a silver disc of 3 x 3 pixels in the white margin
// on the right, farther from the grid than a border line is wide. Cell (c, r) covers columns
// 1 + 11 c to 10 + 11 c and rows 1 + 11 r to 10 + 11 r; its seed point is its centre.
#include "app/form1.h"
#include "app/mapimage.h"
#include "platform/colour.h"
#include "quiz/quizform.h"
#include "quiz/session.h"
#include "support/programfolder.h"
#include "support/temporarydata.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quizfixture {

constexpr int Side = 10;

struct Grid {
    int columns = 4;
    int rows = 2;
    int width() const { return 1 + 11 * columns + 12; }
    int height() const { return 1 + 11 * rows; }
    QPoint seed(int c, int r) const { return {1 + 11 * c + Side / 2, 1 + 11 * r + Side / 2}; }
    QPoint disc() const { return {1 + 11 * columns + 7, 5}; } // the tiny state's centre
};

inline QImage GridImage(const Grid& g)
{
    QImage image(g.width(), g.height(), QImage::Format_RGB32);
    image.fill(0xFFFFFF);
    for (int c = 0; c < g.columns; ++c)
        for (int r = 0; r < g.rows; ++r)
            for (int x = 0; x < Side; ++x)
                for (int y = 0; y < Side; ++y)
                    image.setPixel(1 + 11 * c + x, 1 + 11 * r + y, 0xC0C0C0);
    const QPoint d = g.disc();
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            image.setPixel(d.x() + x, d.y() + y, 0xC0C0C0);
    return image;
}

// One table line: record number, name, parent, seed point and the rest of the line.
inline std::string Line(int record, const std::string& name, int parent, QPoint seed, const std::string& more = "")
{
    return std::to_string(record) + ";" + name + ";" + std::to_string(parent) + ";" + std::to_string(seed.x()) + ";"
           + std::to_string(seed.y()) + ";" + more + "\r\n";
}

inline const std::string Header = "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Mena;Net;MPZ\r\n";

// The map "Mapa" of the grid 4 x 2: regions A to G on the cells (0,0) to (2,1), a further piece
// of A on (3,1), and the tiny state T on the disc. Euro is shared by A and B; every other value
// is unique.
inline std::string Rows(const Grid& g)
{
    return Line(1, "A", 0, g.seed(0, 0), "100;1000;euro;.a;AA") + Line(2, "B", 0, g.seed(1, 0), "200;900;euro;.b;BB")
           + Line(3, "C", 0, g.seed(2, 0), "300;800;forint;.c;CC") + Line(4, "D", 0, g.seed(3, 0), "400;700;lev;.d;DD")
           + Line(5, "E", 0, g.seed(0, 1), "500;600;kuna;.e;EE") + Line(6, "F", 0, g.seed(1, 1), "600;500;lek;.f;FF")
           + Line(7, "G", 0, g.seed(2, 1), "700;400;leu;.g;GG") + Line(8, "A", 1, g.seed(3, 1), ";;;;")
           + Line(9, "T", 0, g.disc(), "1;10;frank;.t;TT");
}

// The user's settings in a folder of the test's own, so that no test writes the real ones.
class TemporarySettings {
public:
    TemporarySettings()
    {
        EXPECT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }
    ~TemporarySettings() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString()); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Opens a map of the program folder by its menu item, as the user does.
inline void OpenMap(TForm1& form, const char* name)
{
    for (QAction* a : form.Mapy1->actions())
        if (a->text() == QString::fromUtf8(name))
            form.Mapy1Click(a);
}

class QuizMapFixture {
public:
    void open(const Grid& g = {}, const std::string& rows = "", const std::string& header = Header,
              const QString& name = QStringLiteral("Mapa"))
    {
        grid = g;
        folder.writeImage(name + QStringLiteral(".bmp"), GridImage(g));
        folder.write(name + QStringLiteral(".csv"), header + (rows.empty() ? Rows(g) : rows));
        form = std::make_unique<TForm1>(folder.path());
        choose(name);
        ASSERT_EQ(form->Image1Tag(), 1);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void choose(const QString& map)
    {
        for (QAction* a : form->Mapy1->actions())
            if (a->text() == map)
                a->trigger();
    }
    // Starts a quiz through its menu item with a fixed random source.
    QuizSession* start(QAction* item, unsigned seed = 7)
    {
        form->QuizRandom.seed(seed);
        emit form->Kvz1->aboutToShow();
        item->trigger();
        return form->Quiz();
    }
    Bitmap& bitmap() { return form->Image1()->bitmap(); }
    TColor at(QPoint p) { return bitmap().pixel(p.x(), p.y()); }
    // Every pixel of the cell in one colour.
    bool wholeCell(int c, int r, TColor colour)
    {
        for (int x = 0; x < Side; ++x)
            for (int y = 0; y < Side; ++y)
                if (bitmap().pixel(1 + 11 * c + x, 1 + 11 * r + y) != colour)
                    return false;
        return true;
    }
    // A real press at a point of the map (Image1's coordinates at zoom 1).
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form->Image1(), button, {}, p);
    }
    QPoint seedOf(int record) { return form->Quiz()->map().region(record)->seed; }
    std::string nameOf(int record) { return form->Quiz()->map().region(record)->name; }

    TemporarySettings settings;
    TemporaryDataFolder data;
    ProgramFolder folder;
    std::unique_ptr<TForm1> form;
    Grid grid;
};

} // namespace quizfixture
