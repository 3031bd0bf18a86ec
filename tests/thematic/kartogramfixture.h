#pragma once
// A small map for kartogram tests: the quiz's grid of silver cells (quizfixture.h), named as a
// regional map ("03 Kraje") so that "Pořadí" ranks it, with areas and populations: A 100, B 200,
// C 300, D 400, E 500, F without an area, G 700 and the tiny state T 1; a further piece of A on
// cell (3, 1).
#include "paint/mapfixture.h"
#include "quiz/quizfixture.h"
#include "thematic/kartogramform.h"
#include "thematic/session.h"

#include <QToolTip>

namespace kartogramfixture {

using quizfixture::Grid;
using quizfixture::Line;

inline const std::string Header = "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel\r\n";

inline std::string KartogramRows(const Grid& g)
{
    return Line(1, "A", 0, g.seed(0, 0), "100;1000") + Line(2, "B", 0, g.seed(1, 0), "200;900")
           + Line(3, "C", 0, g.seed(2, 0), "300;800") + Line(4, "D", 0, g.seed(3, 0), "400;700")
           + Line(5, "E", 0, g.seed(0, 1), "500;600") + Line(6, "F", 0, g.seed(1, 1), ";500")
           + Line(7, "G", 0, g.seed(2, 1), "700;400") + Line(8, "A", 1, g.seed(3, 1), ";")
           + Line(9, "T", 0, g.disc(), "1;10");
}

// The cells of each record's region (T's disc aside).
inline const std::vector<std::pair<int, QPoint>>& Cells()
{
    static const std::vector<std::pair<int, QPoint>> cells{{1, {0, 0}}, {2, {1, 0}}, {3, {2, 0}}, {4, {3, 0}},
                                                           {5, {0, 1}}, {6, {1, 1}}, {7, {2, 1}}, {1, {3, 1}}};
    return cells;
}

class KartogramMapFixture : public quizfixture::QuizMapFixture {
public:
    // The map file at 72 dots per inch, as the atlas's maps are: a PDF point per map pixel.
    void openRegional()
    {
        open(Grid{}, KartogramRows(Grid{}), Header, QStringLiteral("03 Kraje"));
        QImage image = quizfixture::GridImage(grid);
        image.setDotsPerMeterX(AtlasDotsPerMetre);
        image.setDotsPerMeterY(AtlasDotsPerMetre);
        folder.writeImage(QStringLiteral("03 Kraje.bmp"), image);
    }
    static constexpr int AtlasDotsPerMetre = 2835;
    // Starts the kartogram of the menu item with the measure's tag.
    KartogramSession* start(int tag)
    {
        QAction* item = form->findChild<QAction*>(QStringLiteral("Kartogram%1").arg(tag));
        EXPECT_NE(item, nullptr) << "an item for tag " << tag;
        if (!item)
            return nullptr;
        item->trigger();
        return form->Kartogram();
    }
    KartogramSession* kartogram() { return form->Kartogram(); }
    TKartogramForm* legend() { return kartogram() ? kartogram()->window() : nullptr; }
};

} // namespace kartogramfixture
