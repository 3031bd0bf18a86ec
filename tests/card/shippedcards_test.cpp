// Every fact card of the shipped atlas as a user sees it: the card of every top-level region of
// every map, opened by ZobrazInfo in the atlas's own program folder and measured as drawn. No
// visible text, oval or picture may lie over another (a text on its own oval is how a plate code
// is drawn), and none may be cut by the card's edge. A row wholly below the card's height is
// one the family's layout leaves out, and no fault.
#include "app/form1.h"
#include "card/infoform.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "support/casenames.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A label on the oval that frames it.
const std::vector<std::pair<QString, QString>> kTextOnItsOval = {
    {QStringLiteral("Lmpz"), QStringLiteral("Shape1")},
    {QStringLiteral("Label1"), QStringLiteral("Shape2")},
    {QStringLiteral("Label3"), QStringLiteral("Shape3")},
};

bool TextOnItsOval(const QString& a, const QString& b)
{
    for (const auto& [text, oval] : kTextOnItsOval)
        if ((a == text && b == oval) || (a == oval && b == text))
            return true;
    return false;
}

struct Piece {
    QString name;
    QRect rect;
};

// What the card shows: its visible texts (a label whose text is blank shows nothing), ovals
// and pictures, in the card's client coordinates.
std::vector<Piece> VisiblePieces(const TInfoForm& card)
{
    std::vector<Piece> pieces;
    for (QWidget* w : card.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(&card))
            continue;
        if (auto* label = qobject_cast<TLabel*>(w)) {
            if (label->text().trimmed().isEmpty())
                continue;
        } else if (!qobject_cast<TShape*>(w) && !qobject_cast<TImage*>(w)) {
            continue; // the buttons keep their own corner, which the width makes room for
        }
        pieces.push_back({w->objectName(), w->geometry()});
    }
    return pieces;
}

// The faults of one card, each naming the pieces and the card.
QStringList CardFaults(const TInfoForm& card)
{
    QStringList faults;
    const QRect client = card.rect();
    const QString who = QStringLiteral("\"%1\"").arg(card.Lnazev->text());
    std::vector<Piece> shown;
    for (const Piece& p : VisiblePieces(card)) {
        if (p.rect.top() >= client.height())
            continue; // below the card: left out by the layout
        if (!client.contains(p.rect))
            faults << QStringLiteral("%1: %2 is cut by the card's edge (%3,%4 %5x%6 in %7x%8)")
                          .arg(who, p.name)
                          .arg(p.rect.x()).arg(p.rect.y()).arg(p.rect.width()).arg(p.rect.height())
                          .arg(client.width()).arg(client.height());
        shown.push_back(p);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i].rect.intersects(shown[j].rect) && !TextOnItsOval(shown[i].name, shown[j].name))
                faults << QStringLiteral("%1: %2 lies over %3").arg(who, shown[i].name, shown[j].name);
    return faults;
}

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
        const QStringList found = CardFaults(card);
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
            const auto cards = form.findChildren<TInfoForm*>();
            ASSERT_EQ(cards.size(), 1) << GetParam() << " record " << r;
            inspect(*cards.front());
            cards.front()->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(form.findChildren<TInfoForm*>().isEmpty());
    }
    EXPECT_EQ(faultyCards, 0) << GetParam() << ": " << faultyCards << " of " << regions.size() << " cards\n"
                              << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(DefaultAtlas, ShippedCards, ::testing::ValuesIn(ShippedMaps()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return CaseName(info.param); });

} // namespace
