// The city and Moravia maps of the default atlas, opened as a user opens them: the menus of
// their family, a press that paints the region, and the card of the family with the facts the
// table holds.
#include "app/form1.h"
#include "card/infoform.h"
#include "card/listform.h"
#include "platform/captions.h"
#include "platform/regional.h"
#include "platform/label.h"
#include "platform/text.h"
#include "support/programfolder.h"
#include "totals/sdlg.h"
#include "totals/totals.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr TColor DarkGreen = 0x008000; // the current colour at start

struct ShippedCase {
    const char* label;        // the case's name in the test list
    const char* map;
    const char* region;       // a top-level region of the map (UTF-8)
    const char* statusColumn; // what the card's status line shows
    const char* regionMenu;
    bool rankings;
    bool byOrigin;
    bool areaTotal;
};

void PrintTo(const ShippedCase& c, std::ostream* os) { *os << c.label; }

// The cells of one record of a table, by column name.
using Record = std::map<QString, QString>;

// The number and cells of the first record named `name` in a Windows-1250 table.
std::pair<int, Record> FindRecord(const QString& path, const QString& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {0, {}};
    const QList<QByteArray> lines = file.readAll().split('\n');
    const QStringList header = FromCp1250(lines[0].trimmed().toStdString()).split(QLatin1Char(';'));
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList cells = FromCp1250(QByteArray(lines[i]).replace('\r', "").toStdString()).split(QLatin1Char(';'));
        Record record;
        for (int k = 0; k < header.size(); ++k)
            record[header[k]] = k < cells.size() ? cells[k] : QString();
        if (record[QStringLiteral("Nazev")] == name)
            return {i, record};
    }
    return {0, {}};
}

class ShippedMap : public ::testing::TestWithParam<ShippedCase> {
protected:
    void SetUp() override
    {
        name = QString::fromUtf8(GetParam().map);
        const QDir atlas(QStringLiteral(ORBELIA_ATLAS_MAPS));
        for (const char* ext : {".bmp", ".csv"})
            ASSERT_TRUE(QFile::copy(atlas.filePath(name + ext), folder.file(name + ext))) << GetParam().map << ext;
        form = std::make_unique<TForm1>(folder.path());
        for (QAction* a : form->Mapy1->actions())
            if (a->text() == name)
                form->Mapy1Click(a);
        ASSERT_EQ(form->MapBase, folder.file(name));
        std::tie(number, record) = FindRecord(folder.file(name + ".csv"), QString::fromUtf8(GetParam().region));
        ASSERT_GT(number, 0) << GetParam().region;
        seed = {record[QStringLiteral("X")].toInt(), record[QStringLiteral("Y")].toInt()};
    }

    QString name;
    ProgramFolder folder;
    std::unique_ptr<TForm1> form;
    int number = 0;
    Record record;
    QPoint seed;
};

TEST_P(ShippedMap, MenusFollowTheFamily)
{
    const ShippedCase& c = GetParam();
    EXPECT_EQ(NameFromMenuCaption(form->SttyRegiony1->title()), QString::fromUtf8(c.regionMenu));
    EXPECT_EQ(form->Poad1->menuAction()->isVisible(), c.rankings);
    if (c.rankings)
        EXPECT_EQ(form->podlevzniku1->isVisible(), c.byOrigin);
    EXPECT_EQ(form->Souetrozlohy1->isEnabled(), c.areaTotal);
    QStringList regions;
    for (QAction* a : form->SttyRegiony1->actions())
        regions << a->text();
    EXPECT_TRUE(regions.contains(QString::fromUtf8(c.region)));
}

TEST_P(ShippedMap, LeftPressPaintsTheRegion)
{
    const QImage before = form->MapBitmap().image();
    form->Image1MouseDown(Qt::LeftButton, seed.x(), seed.y());
    EXPECT_EQ(form->MapBitmap().pixel(seed.x(), seed.y()), DarkGreen);
    EXPECT_EQ(form->CurrentRecord, number);
    EXPECT_NE(form->MapBitmap().image(), before);
    EXPECT_TRUE(form->findChildren<TInfoForm*>().isEmpty()) << "the left button opens no card";
}

TEST_P(ShippedMap, RightPressOpensTheCardOfTheFamily)
{
    const ShippedCase& c = GetParam();
    form->Image1MouseDown(Qt::RightButton, seed.x(), seed.y());
    EXPECT_EQ(form->MapBitmap().pixel(seed.x(), seed.y()), DarkGreen);
    const auto cards = form->findChildren<TInfoForm*>();
    ASSERT_EQ(cards.size(), 1);
    TInfoForm& card = *cards.front();
    EXPECT_FALSE(card.isModal());
    EXPECT_EQ(card.Lnazev->text(), QString::fromUtf8(c.region));
    // The status line of both families is the table's own column; the code row stays hidden.
    EXPECT_EQ(card.Lsepar->text(), record[QString::fromUtf8(c.statusColumn)] + QLatin1Char(' '));
    EXPECT_FALSE(record[QString::fromUtf8(c.statusColumn)].isEmpty());
    EXPECT_TRUE(card.Label2->isHidden());
    EXPECT_TRUE(card.Lrozloha->text().startsWith(QStringLiteral("Rozloha: "))) << card.Lrozloha->text().toStdString();
    if (name.contains(QStringLiteral("Ostrava")))
        EXPECT_EQ(card.Linternet->text(), QStringLiteral("PSČ: ") + record[QStringLiteral("PSC")]);
    card.close();
}

// Both families count inhabitants: the total of a painted region is its population, and the card
// shows it.
TEST_P(ShippedMap, PopulationTotalAndCardShowTheRegionsInhabitants)
{
    const double people = record[QStringLiteral("Obyvatel")].toDouble();
    ASSERT_GT(people, 0) << GetParam().region;
    form->Image1MouseDown(Qt::LeftButton, seed.x(), seed.y());
    ASSERT_TRUE(form->Souetobyvatel1->isEnabled());
    form->Souetobyvatel1->trigger();
    QCoreApplication::sendPostedEvents();
    const TSDlg* total = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TSDlg*>(w); d && d->isVisible())
            total = d;
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->label1Text(), TotalText(people, true, DecimalSeparator()));
    form->Image1MouseDown(Qt::RightButton, seed.x(), seed.y());
    const auto cards = form->findChildren<TInfoForm*>();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_TRUE(cards.front()->Lobyvatel->text().startsWith(QStringLiteral("Obyvatel: "))) << cards.front()->Lobyvatel->text().toStdString();
    cards.front()->close();
}

INSTANTIATE_TEST_SUITE_P(
    DefaultAtlas, ShippedMap,
    ::testing::Values(
        ShippedCase{"OstravaPoruba", "01 Ostrava", "Poruba", "Obvod", "Čtvrtě", true, true, true},
        ShippedCase{"OstravaRadvaniceABartovice", "01 Ostrava", "Radvanice a Bartovice", "Obvod", "Čtvrtě", true, true, true},
        ShippedCase{"MoravskoVyskov", "02 Moravsko", "Vyškov", "Okres", "Regiony", false, false, false},
        ShippedCase{"MoravskoFrenstatPodRadhostem", "02 Moravsko", "Frenštát pod Radhoštěm", "Okres", "Regiony", false,
                    false, false}),
    [](const ::testing::TestParamInfo<ShippedCase>& info) { return std::string(info.param.label); });

// The city map opened from the default atlas, with its rankings read as their windows show them.
class ShippedOstrava : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QDir atlas(QStringLiteral(ORBELIA_ATLAS_MAPS));
        for (const char* ext : {".bmp", ".csv"})
            ASSERT_TRUE(QFile::copy(atlas.filePath(QStringLiteral("01 Ostrava") + ext), folder.file(QStringLiteral("01 Ostrava") + ext)));
        form = std::make_unique<TForm1>(folder.path());
        for (QAction* a : form->Mapy1->actions())
            if (a->text() == QStringLiteral("01 Ostrava"))
                form->Mapy1Click(a);
    }

    // The lines of the ranking window the item opens, closed as soon as it shows.
    QStringList Ranking(QAction* item, QString* caption)
    {
        QStringList lines;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* list = qobject_cast<TListForm*>(w); list && list->isVisible()) {
                    *caption = list->windowTitle();
                    lines = list->lines();
                    list->close();
                }
        });
        timer.start(0);
        form->podleClick(item);
        timer.stop();
        return lines;
    }

    ProgramFolder folder;
    std::unique_ptr<TForm1> form;
};

// The founding ranking on the city map: captioned for first mentions, one line per borough the
// table dates.
TEST_F(ShippedOstrava, FoundingRankingSpeaksOfFirstMentions)
{
    ASSERT_TRUE(form->podlevzniku1->isVisible());
    int dated = 0;
    {
        QFile file(folder.file(QStringLiteral("01 Ostrava.csv")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        const int rok = QString::fromLatin1(lines[0]).split(QLatin1Char(';')).indexOf(QStringLiteral("Rok"));
        const int patri = QString::fromLatin1(lines[0]).split(QLatin1Char(';')).indexOf(QStringLiteral("Patri"));
        ASSERT_GT(rok, 0);
        for (int i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> cells = lines[i].trimmed().split(';');
            if (cells.size() > rok && cells[patri] == "0" && cells[rok].toDouble() != 0)
                ++dated;
        }
    }
    QString caption;
    const QStringList lines = Ranking(form->podlevzniku1, &caption);
    EXPECT_EQ(caption, QStringLiteral("První zmínka"));
    EXPECT_EQ(lines.size(), dated);
    EXPECT_EQ(form->MapBase, folder.file(QStringLiteral("01 Ostrava")));
}

// The population ranking of the city map lists every borough, the most populous first.
TEST_F(ShippedOstrava, PopulationRankingListsEveryBorough)
{
    QString caption;
    const QStringList lines = Ranking(form->Obyvatel1, &caption);
    EXPECT_EQ(caption, QStringLiteral("Počet obyvatel"));
    ASSERT_EQ(lines.size(), 23);
    EXPECT_TRUE(lines.front().contains(QStringLiteral("Ostrava-Jih"))) << lines.front().toStdString();
}

} // namespace
