// Every fact card of the shipped atlas as a user sees it: the card of every top-level region of
// every map, opened by ZobrazInfo in the atlas's own program folder and measured as drawn. No
// visible text, oval or picture may lie over another (a text on its own oval is how a plate code
// is drawn), none may be cut by the card's edge, and no label may be smaller than its text
// measures in its font on this screen (the suite runs these at scale factors 1.5 and 2 too). A
// row wholly below the card's height is one the family's layout leaves out, and no fault.
#include "app/form1.h"
#include "card/infoform.h"
#include "cardgeometry.h"
#include "platform/windows.h"
#include "support/casenames.h"
#include "support/textfit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

using cardgeometry::CardFaults;

// The maps of the shipped atlas: every bitmap with its table.
std::vector<std::string> ShippedMaps()
{
    std::vector<std::string> maps;
    const QDir atlas(QStringLiteral(ORBELIA_ATLAS_MAPS));
    for (const QString& bmp : atlas.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name)) {
        const QString name = bmp.chopped(4);
        if (atlas.exists(name + QStringLiteral(".csv")))
            maps.push_back(name.toStdString());
    }
    return maps;
}

class ShippedCards : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedCards, EveryCardShowsEveryRowWhole)
{
    const QString map = QString::fromStdString(GetParam());
    // The atlas folder is the program folder, as installed: nothing here writes into it.
    TForm1 form(QStringLiteral(ORBELIA_ATLAS_MAPS "/"));
    for (QAction* a : form.Mapy1->actions())
        if (a->text() == map)
            form.Mapy1Click(a);
    ASSERT_TRUE(form.MapBase.endsWith(map)) << GetParam();

    std::vector<int> regions;
    for (int r = 1; r <= form.CSV_Pocet(); ++r) {
        form.CurrentRecord = r;
        if (form.CSV_Int("Patri") == 0)
            regions.push_back(r);
    }
    ASSERT_FALSE(regions.empty()) << GetParam();

    QStringList faults;
    int faultyCards = 0;
    const auto inspect = [&](TInfoForm& card) {
        QStringList found = CardFaults(card);
        for (const QString& cut : textfit::CutTexts(card))
            found << QStringLiteral("\"%1\": %2 is cut").arg(card.Lnazev->text(), cut);
        faults << found;
        faultyCards += found.isEmpty() ? 0 : 1;
    };
    for (int r : regions) {
        form.CurrentRecord = r;
        bool seen = false;
        // The district cards are modal: they are read and closed from inside their own loop. The
        // timer ends with this card, so that it never fires for another.
        QTimer modal;
        modal.setSingleShot(true);
        QObject::connect(&modal, &QTimer::timeout, &form, [&] {
            for (TInfoForm* card : form.findChildren<TInfoForm*>())
                if (card->isModal() && card->isVisible()) {
                    inspect(*card);
                    seen = true;
                    card->close();
                }
        });
        modal.start(0);
        form.ZobrazInfo();
        if (!seen) {
            TInfoForm* shown = nullptr;
            for (TInfoForm* card : form.findChildren<TInfoForm*>())
                if (card->isVisible())
                    shown = card;
            ASSERT_NE(shown, nullptr) << GetParam() << " record " << r;
            inspect(*shown);
            shown->close();
        }
        windows::ProcessMessages(); // the closed card goes
    }
    EXPECT_EQ(faultyCards, 0) << GetParam() << ": " << faultyCards << " of " << regions.size() << " cards\n"
                              << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(DefaultAtlas, ShippedCards, ::testing::ValuesIn(ShippedMaps()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return CaseName(info.param); });

} // namespace
