// The kartogram as the user meets it: the menu of the open map's measures, the map coloured by
// class pixel for pixel, the legend window whose changes the map follows, a press that tells and
// paints nothing, and the user's work put back byte for byte however it ends.
#include "thematic/kartogramfixture.h"

#include "paint/history.h"
#include "platform/captions.h"
#include "platform/regional.h"
#include "thematic/schemes.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <functional>

using namespace kartogramfixture;
using paintfixture::ModalCloser;

namespace {

// Lists hidden entries too, and keeps separators as "-", so a comparison checks the whole menu in
// its order.
QStringList Captions(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : NameFromMenuCaption(a->text()));
    return out;
}

// Hidden menus are left out, so positions in the list are those the user sees.
QStringList BarMenus(TForm1& form)
{
    QStringList out;
    for (QAction* a : form.MainMenu1->actions())
        if (a->isVisible())
            out << NameFromMenuCaption(a->text());
    return out;
}

// `map` is UTF-8 text naming the map to open, and `items` is the complete expected menu, separator
// included.
struct MenuCase {
    const char* what;
    const char* map;
    QStringList items;
};
// GoogleTest prints a parameter through this operator when a case fails.
std::ostream& operator<<(std::ostream& os, const MenuCase& c) { return os << c.what; }

class KartogramMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(KartogramMenu, OffersTheNumericMeasuresOfTheMapsRankings)
{
    const MenuCase& c = GetParam();
    KartogramMapFixture map;
    // The grid, rows and header are the same for each case, so the differences between the
    // expected menus come from the map's name alone.
    map.open(Grid{}, KartogramRows(Grid{}), Header, QString::fromUtf8(c.map));
    TForm1& form = *map.form;
    ASSERT_NE(form.Kartogram1, nullptr);
    EXPECT_EQ(Captions(form.Kartogram1), c.items);
    const QStringList bar = BarMenus(form);
    // The Kartogram menu stands directly before the quiz menu.
    EXPECT_EQ(bar.indexOf(QStringLiteral("Kartogram")) + 1, bar.indexOf(QStringLiteral("Kvíz"))) << bar.join(' ').toStdString();
    // No kartogram has been started yet, so there is nothing to end, although the item already has
    // its shortcut.
    EXPECT_FALSE(form.Ukonitkartogram1->isEnabled());
    EXPECT_EQ(form.Ukonitkartogram1->shortcut(), QKeySequence(Qt::Key_Escape));
}

// The measures taken over all world maps together; they come after the map's own in the menu.
const QStringList World{QStringLiteral("Svět: Pořadí podle rozlohy"),
                        QStringLiteral("Svět: Počet obyvatel"),
                        QStringLiteral("Svět: Obyvatel na čtverečný km"),
                        QStringLiteral("Svět: Vznik státu"),
                        QStringLiteral("Svět: HDP na obyvatele [USD]"),
                        QStringLiteral("Svět: Státní rozpočet [USD]"),
                        QStringLiteral("Svět: Státní rozpočet [CZK]")};
const QStringList Own{QStringLiteral("Pořadí podle rozlohy"), QStringLiteral("Počet obyvatel"),
                      QStringLiteral("Obyvatel na čtverečný km")};
const QStringList End{QStringLiteral("-"), QStringLiteral("Ukončit kartogram")};

INSTANTIATE_TEST_SUITE_P(
    Cases, KartogramMenu,
    ::testing::Values(MenuCase{"a_regional_map", "03 Kraje", Own + End},
                      MenuCase{"a_city_map_ranks_first_mentions", "01 Mesto",
                               Own + QStringList{QStringLiteral("První zmínka")} + End},
                      MenuCase{"a_world_map_with_every_world_map_together", "07 Svet",
                               Own
                                   + QStringList{QStringLiteral("Vznik státu"), QStringLiteral("HDP na obyvatele [USD]"),
                                                 QStringLiteral("Státní rozpočet [USD]"),
                                                 QStringLiteral("Státní rozpočet [CZK]")}
                                   + World + End}),
    [](const auto& info) { return std::string(info.param.what); });

// Two different states: once a map without rankings is open the menu exists but is hidden, while a
// window that has opened no map has not made the menu at all.
TEST(KartogramMenuBar, IsAsAlwaysBeforeTheFirstMapAndHiddenWhereNothingIsRanked)
{
    KartogramMapFixture map;
    map.open(Grid{}, KartogramRows(Grid{}), Header, QStringLiteral("02 Morava")); // "Pořadí" hidden
    EXPECT_FALSE(map.form->Kartogram1->menuAction()->isVisible());
    ProgramFolder empty;
    TForm1 before(empty.path());
    EXPECT_EQ(before.Kartogram1, nullptr);
    EXPECT_EQ(before.findChild<QMenu*>(QStringLiteral("Kartogram1")), nullptr);
}

// Every pixel of every cell in the colour of its region's class, the hatch where there is no
// value, the rest of the map as opened.
void ExpectClassColours(KartogramMapFixture& map)
{
    // A kartogram must be running, since the session is used without a check. The number of
    // classes is taken from its bounds, one more than there are of them, because the method may
    // give fewer classes than were asked for.
    KartogramSession& k = *map.kartogram();
    const std::vector<TColor> colours = ClassColours(k.scheme(), static_cast<int>(k.bounds().size()) + 1);
    const QImage asOpened = quizfixture::GridImage(map.grid);
    for (const auto& [record, cell] : Cells()) {
        const int c = k.classOfRecord(record);
        for (int dx = 0; dx < quizfixture::Side; ++dx)
            for (int dy = 0; dy < quizfixture::Side; ++dy) {
                // Cells repeat every 11 pixels after a one-pixel edge, so the cell in column 2 and
                // row 1 begins at (23, 12).
                const int x = 1 + 11 * cell.x() + dx;
                const int y = 1 + 11 * cell.y() + dy;
                // The hatch is a pattern, so its colour depends on the pixel's place in the map.
                const TColor want = c < 0 ? NoValueHatch.at(x, y) : colours[static_cast<std::size_t>(c)];
                ASSERT_EQ(map.bitmap().pixel(x, y), want) << "record " << record << " at " << x << "," << y;
            }
    }
    // The mask drops the alpha byte, leaving red, green and blue to compare. What was white before
    // the colouring must still be white after it.
    for (int y = 0; y < asOpened.height(); ++y)
        for (int x = 0; x < asOpened.width(); ++x)
            if ((asOpened.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                ASSERT_EQ(map.bitmap().pixel(x, y), colours::White) << "a border at " << x << "," << y;
}

// The expected class of record r stands at index r - 1, and classes count from 0.
struct ColourCase {
    const char* what;
    ClassMethod method;
    int classes;
    std::vector<int> classOf; // records 1 to 9; -1: bez údaje
};
std::ostream& operator<<(std::ostream& os, const ColourCase& c) { return os << c.what; }

class KartogramColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(KartogramColours, EveryPixelOfARegionTakesItsClasssColour)
{
    const ColourCase& c = GetParam();
    KartogramMapFixture map;
    map.openRegional();
    KartogramSession* k = map.start(11);
    ASSERT_NE(k, nullptr);
    // Chosen in the legend window, as the user chooses.
    map.legend()->Tridy->setValue(c.classes);
    // The enum value serves as the index in the list, so the legend must offer the methods in the
    // order of the enum.
    map.legend()->Metoda->setCurrentIndex(static_cast<int>(c.method));
    // The session is asked, not the legend, to show that the choices have reached it.
    EXPECT_EQ(k->method(), c.method);
    EXPECT_EQ(k->classes(), c.classes);
    std::vector<int> classes;
    for (int r = 1; r <= 9; ++r)
        classes.push_back(k->classOfRecord(r));
    EXPECT_EQ(classes, c.classOf);
    ExpectClassColours(map);
}

// The regions' values are 1, 100, 200, 300, 400, 500 and 700, with 1 in record 9. Three quantiles
// cut at ranks 3 and 5, so at 200 and 400. Equal intervals cut at 234 and 467 and happen to part
// the regions alike. Seven natural classes give each value its own class.
INSTANTIATE_TEST_SUITE_P(
    Cases, KartogramColours,
    ::testing::Values(
        // The piece of A (record 8) takes A's class; F has no area.
        ColourCase{"quantiles_of_three", ClassMethod::Quantiles, 3, {0, 0, 1, 1, 2, -1, 2, 0, 0}},
        ColourCase{"natural_breaks_of_seven", ClassMethod::NaturalBreaks, 7, {1, 2, 3, 4, 5, -1, 6, 1, 0}},
        ColourCase{"equal_intervals_of_three", ClassMethod::EqualIntervals, 3, {0, 0, 1, 1, 2, -1, 2, 0, 0}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(KartogramLegend, ListsRangesCountsAndTotalsAndTheMapFollowsTheScheme)
{
    // The expected texts group thousands and write numbers the Czech way, so the test sets that
    // locale instead of relying on the machine's.
    SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
    KartogramMapFixture map;
    map.openRegional();
    KartogramSession* k = map.start(11);
    ASSERT_NE(k, nullptr);
    map.legend()->Metoda->setCurrentIndex(static_cast<int>(ClassMethod::Quantiles));
    map.legend()->Tridy->setValue(3);
    const QString km = QStringLiteral(" km²");
    const std::vector<TColor> set = ClassColours(DefaultScheme(), 3);
    // A range shows the lowest and highest value present in its class, not the bounds, hence the
    // gap from 200 to 300. The first area total is 1 + 100 + 200 = 301, with A counted once
    // despite its separate piece. The region without an area still adds its 500 inhabitants to the
    // last row.
    const std::vector<KartogramRow> rows{
        {set[0], false, QStringLiteral("1 – 200"), 3, "301" + km, "1 910"},
        {set[1], false, QStringLiteral("300 – 400"), 2, "700" + km, "1 500"},
        {set[2], false, QStringLiteral("500 – 700"), 2, "1 200" + km, "1 000"},
        {NoValueHatch.background, true, QStringLiteral("bez údaje"), 1, "0" + km, "500"},
    };
    EXPECT_EQ(k->rows(), rows);
    QTableWidget* table = map.legend()->Tabulka;
    // Three classes and the row for regions without a value.
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Kraje"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("300 – 400"));
    EXPECT_EQ(table->item(3, 3)->text(), QStringLiteral("500"));

    // Another scheme: the same classes in its colours.
    const auto schemes = ColourSchemes();
    // Takes a scheme other than the default, recognised by its address. ColourSchemes and
    // DefaultScheme must therefore refer to the same objects, and so must the session's scheme
    // compared below.
    const int other = &schemes[0] == &DefaultScheme() ? 1 : 0;
    map.legend()->Schema->setCurrentIndex(other);
    EXPECT_EQ(&k->scheme(), &schemes[static_cast<std::size_t>(other)]);
    ExpectClassColours(map);
}

TEST(KartogramLegend, MarksTheSchemesSafeForColourBlindReaders)
{
    KartogramMapFixture map;
    map.openRegional();
    map.start(11);
    QComboBox* picker = map.legend()->Schema;
    const auto schemes = ColourSchemes();
    ASSERT_EQ(picker->count(), static_cast<int>(schemes.size()));
    // Comparing the two truth values catches a missing mark as well as one on a scheme that should
    // not have it.
    for (int i = 0; i < picker->count(); ++i)
        EXPECT_EQ(picker->itemText(i).contains(QStringLiteral("pro barvoslepé")), schemes[static_cast<std::size_t>(i)].colourBlindSafe)
            << picker->itemText(i).toStdString();
    EXPECT_EQ(picker->currentText(), SchemeCaption(DefaultScheme()));
}

TEST(KartogramLegend, AClickOnARowOutlinesItsRegionsAndASecondClickTakesTheOutlineAway)
{
    KartogramMapFixture map;
    map.openRegional();
    KartogramSession* k = map.start(11);
    map.legend()->Metoda->setCurrentIndex(static_cast<int>(ClassMethod::Quantiles));
    map.legend()->Tridy->setValue(3);
    QTableWidget* table = map.legend()->Tabulka;
    // visualItemRect answers in the coordinates of the viewport, so the click has to go to the
    // viewport and not to the table.
    const auto clickRow = [&](int row) {
        const QRect cell = table->visualItemRect(table->item(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickRow(1); // C and D
    EXPECT_EQ(k->outlinedRow(), 1);
    const Grid g;
    // C and D lie in columns 2 and 3 of the top row. Halfway down the cell, its first two pixel
    // columns must have the outline colour, and the pixel five further in must not.
    for (const QPoint cell : {QPoint(2, 0), QPoint(3, 0)}) {
        const int left = 1 + 11 * cell.x();
        EXPECT_EQ(map.bitmap().pixel(left, 1 + 11 * cell.y() + 5), KartogramMap::OutlineColour);
        EXPECT_EQ(map.bitmap().pixel(left + 1, 1 + 11 * cell.y() + 5), KartogramMap::OutlineColour);
        EXPECT_NE(map.bitmap().pixel(left + 5, 1 + 11 * cell.y() + 5), KartogramMap::OutlineColour) << "inside";
    }
    EXPECT_NE(map.bitmap().pixel(1, 6), KartogramMap::OutlineColour) << "A is in another class";
    clickRow(1);
    EXPECT_EQ(k->outlinedRow(), -1);
    // Checking the whole map again shows that the class colours came back under the removed
    // outline.
    ExpectClassColours(map);
}

TEST(KartogramPress, NamesRegionValueAndClassAndPaintsNothing)
{
    SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
    KartogramMapFixture map;
    map.openRegional();
    KartogramSession* k = map.start(11);
    map.legend()->Metoda->setCurrentIndex(static_cast<int>(ClassMethod::Quantiles));
    map.legend()->Tridy->setValue(3);
    // A copy of its own, so that anything painted later could not change the picture it is
    // compared with.
    const QImage shown = map.bitmap().image().copy();
    map.press(map.grid.seed(2, 0), Qt::LeftButton);
    // The tip counts classes from 1, while classOfRecord counts from 0: C is in class 1 there and
    // "2 z 3" here.
    EXPECT_EQ(k->tip(), QStringLiteral("C\nPořadí podle rozlohy: 300\nTřída 2 z 3: 300 – 400"));
    EXPECT_EQ(QToolTip::text(), k->tip());
    // The separate piece answers with the name and value of A, to which it belongs, and the right
    // button gives the same kind of tip as the left.
    map.press(map.grid.seed(3, 1), Qt::RightButton); // the piece of A
    EXPECT_EQ(k->tip(), QStringLiteral("A\nPořadí podle rozlohy: 100\nTřída 1 z 3: 1 – 200"));
    // A region without a value has no class, so the tip ends after its second line.
    map.press(map.grid.seed(1, 1), Qt::LeftButton);
    EXPECT_EQ(k->tip(), QStringLiteral("F\nbez údaje"));
    // Cells begin at x = 1, so this press falls on the border and is still answered for the region
    // beside it.
    map.press({0, 5}, Qt::MiddleButton); // the white edge left of A
    EXPECT_TRUE(k->tip().startsWith(QStringLiteral("A\n"))) << k->tip().toStdString();
    EXPECT_EQ(map.bitmap().image(), shown);
    // The undo history must stay empty too: an equal picture alone would not show a step recorded
    // without effect.
    EXPECT_EQ(map.form->History().undoSteps(), 0u);
}

// What a test can see of the user's work.
struct Work {
    QImage picture;
    std::size_t undoSteps = 0;
    TColor colour = 0;
    int record = 0;
    QStringList windows;
    bool saveEnabled = false;
    // The defaulted comparison covers all members, so a field added later is compared as well.
    bool operator==(const Work&) const = default;
};

Work WorkOf(TForm1& form)
{
    Work w{form.Image1()->bitmap().image().copy(), form.History().undoSteps(), form.CurrentColor, form.CurrentRecord,
           {}, form.Save1->isEnabled()};
    // Popups and tooltips come and go by themselves and are not part of the work. The title and
    // position of the other windows are noted, so a card that comes back in another place counts
    // as a difference.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &form && top->isVisible() && top->windowType() != Qt::Popup && top->windowType() != Qt::ToolTip)
            w.windows << QStringLiteral("%1 @%2,%3").arg(top->windowTitle()).arg(top->x()).arg(top->y());
    // Qt promises no order for the top-level widgets, so the list is sorted before it is compared.
    w.windows.sort();
    return w;
}

// `end` performs one way of leaving the kartogram; the test around it is the same for all of them.
struct EndCase {
    const char* what;
    std::function<void(KartogramMapFixture&)> end;
};
std::ostream& operator<<(std::ostream& os, const EndCase& c) { return os << c.what; }

class KartogramEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(KartogramEnd, PutsTheUserWorkBackByteForByte)
{
    KartogramMapFixture map;
    map.openRegional();
    TForm1& form = *map.form;
    // Gives the user something to lose before the kartogram starts: painted regions, undo steps,
    // an open card and a current record.
    map.press(map.grid.seed(0, 0));
    form.Zelen1Click(form.erven1);
    map.press(map.grid.seed(2, 0));
    map.press(map.grid.seed(1, 0), Qt::RightButton); // a card
    form.CurrentRecord = 4;
    const Work before = WorkOf(form);
    // The card must be the one open window here, or the later comparison would not show that it
    // returns.
    ASSERT_EQ(before.windows.size(), 1) << before.windows.join(';').toStdString();

    KartogramSession* k = map.start(12);
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(form.WorkSetAside());
    // Saving the work is off while it is set aside, but saving the picture and printing stay on,
    // as they concern the kartogram.
    EXPECT_FALSE(form.Save1->isEnabled());
    EXPECT_TRUE(form.Uloitobrzek1->isEnabled()) << "the kartogram may be saved";
    EXPECT_TRUE(form.Tisk1->isEnabled());
    EXPECT_TRUE(form.Ukonitkartogram1->isEnabled());
    EXPECT_TRUE(map.legend()->isVisible());
    // A change in the legend recolours the map first, so the end has more to undo than the first
    // colouring.
    map.legend()->Tridy->setValue(4);

    GetParam().end(map);
    // Lets events queued by the closing run before the state is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Kartogram(), nullptr);
    EXPECT_FALSE(form.Ukonitkartogram1->isEnabled());
    EXPECT_TRUE(WorkOf(form) == before);
}

// The cases go through the menu, the keyboard in both windows, the legend's own controls, and the
// start of another kartogram or quiz. All must leave the same work behind.
INSTANTIATE_TEST_SUITE_P(
    Cases, KartogramEnd,
    ::testing::Values(
        EndCase{"menu_item", [](KartogramMapFixture& m) { m.form->Ukonitkartogram1->trigger(); }},
        EndCase{"escape_on_the_map", [](KartogramMapFixture& m) { QTest::keyClick(m.form.get(), Qt::Key_Escape); }},
        EndCase{"escape_in_the_legend", [](KartogramMapFixture& m) { QTest::keyClick(m.legend(), Qt::Key_Escape); }},
        EndCase{"legend_button", [](KartogramMapFixture& m) { m.legend()->Konec->click(); }},
        EndCase{"legend_close_box", [](KartogramMapFixture& m) { m.legend()->close(); }},
        EndCase{"another_kartogram_then_its_end",
                [](KartogramMapFixture& m) {
                    // The second kartogram starts while the first is still shown. What returns at
                    // the end must be the user's work, not the first kartogram's map.
                    m.start(13);
                    EXPECT_EQ(m.kartogram()->measure().tag, 13);
                    m.form->Ukonitkartogram1->trigger();
                }},
        EndCase{"a_quiz_started_then_ended",
                [](KartogramMapFixture& m) {
                    // Starting the quiz must already end the kartogram, and the work has to come
                    // back after the quiz as well.
                    m.form->Najdinamap1->trigger();
                    EXPECT_TRUE(m.form->QuizRunning());
                    EXPECT_EQ(m.form->Kartogram(), nullptr);
                    m.form->Ukonitkvz1->trigger();
                }},
        EndCase{"the_main_window_destroyed_last", [](KartogramMapFixture& m) { m.form->EndMode(); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(KartogramMode, StartingItEndsAQuizAndOpeningAMapEndsIt)
{
    KartogramMapFixture map;
    map.openRegional();
    TForm1& form = *map.form;
    form.Najdinamap1->trigger();
    ASSERT_TRUE(form.QuizRunning());
    map.start(11);
    EXPECT_FALSE(form.QuizRunning());
    ASSERT_NE(form.Kartogram(), nullptr);
    // Choosing the map that is already open counts as opening it: the kartogram ends and the map
    // shows its picture as read from the file.
    map.choose(QStringLiteral("03 Kraje"));
    EXPECT_EQ(form.Kartogram(), nullptr);
    EXPECT_EQ(form.Image1()->bitmap().image(), quizfixture::GridImage(map.grid));
}

TEST(KartogramMode, MeasureChangedInTheLegendReadsItsValues)
{
    KartogramMapFixture map;
    map.openRegional();
    KartogramSession* k = map.start(11);
    // The second entry of the list is the measure with tag 12. The change happens in the running
    // session, so `k` stays in use below.
    map.legend()->Ukazatel->setCurrentIndex(1); // population
    EXPECT_EQ(k->measure().tag, 12);
    // Populations 1000 down to 10: A the highest class, and F has one now.
    EXPECT_EQ(k->classOfRecord(1), static_cast<int>(k->bounds().size()));
    // Record 6 has no area and so no class under the first measure, but it does have a population.
    EXPECT_GE(k->classOfRecord(6), 0);
    ExpectClassColours(map);
    // Changing the measure must not change which map is open.
    EXPECT_EQ(map.form->MapBase, map.folder.path() + QStringLiteral("03 Kraje"));
}

// Two world maps: a "Svět" kartogram classes both together, so that one map's classes can be
// compared with the other's.
TEST(KartogramWorld, ClassesEveryWorldMapTogether)
{
    KartogramMapFixture map;
    const Grid g;
    using quizfixture::GridImage;
    // The second map's picture and table are both in the folder before the first map is opened.
    map.folder.writeImage(QStringLiteral("08 Druhy.bmp"), GridImage(g));
    // The second map's regions are all larger than the first one's.
    std::string rows;
    // Record r lies in column (r - 1) % 4 and row (r - 1) / 4, so record 5 starts the second row.
    // The areas run from 10000 to 70000, while the first map's largest is 700.
    for (int r = 1; r <= 7; ++r)
        rows += Line(r, "Z" + std::to_string(r), 0, g.seed((r - 1) % 4, (r - 1) / 4), std::to_string(10000 * r) + ";1");
    map.folder.write(QStringLiteral("08 Druhy.csv"), Header + rows);
    map.open(g, KartogramRows(g), Header, QStringLiteral("07 Prvni"));
    KartogramSession* own = map.start(11);
    ASSERT_NE(own, nullptr);
    const int ownTop = own->classOfRecord(7); // G, the largest here
    EXPECT_EQ(ownTop, static_cast<int>(own->bounds().size()));
    // Tag 21 is the measure of tag 11 taken over all world maps. The session from the first start
    // is not used after this point.
    KartogramSession* world = map.start(21);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->caption(), QStringLiteral("Svět: Pořadí podle rozlohy"));
    // G was in the top class among its own map's regions. With the larger regions of the other map
    // included, it must fall below the top.
    EXPECT_LT(world->classOfRecord(7), static_cast<int>(world->bounds().size())) << "the other map holds the largest";
    int counted = 0;
    for (const KartogramRow& row : world->rows())
        counted += row.regions;
    // The open map has nine records, but record 8 is a piece of A, which leaves eight regions. The
    // one without a value is counted in its own row.
    EXPECT_EQ(counted, 8) << "the rows count the regions of the map shown";
    ExpectClassColours(map);
    EXPECT_EQ(map.form->MapBase, map.folder.path() + QStringLiteral("07 Prvni"));
}

TEST(KartogramMode, AMapThatCannotBeReadLeavesTheWorkAsItWas)
{
    KartogramMapFixture map;
    map.openRegional();
    // Has to exist before the failing start, because the error report would otherwise wait for
    // someone to close it.
    ModalCloser closer;
    map.press(map.grid.seed(0, 0));
    const QImage before = map.bitmap().image().copy();
    // The map is already open, so it is the start of the kartogram that meets the missing picture.
    QFile::remove(map.folder.file(QStringLiteral("03 Kraje.bmp")));
    map.start(11);
    EXPECT_EQ(map.form->Kartogram(), nullptr);
    // A start that fails must not leave the work set aside, or the user would be cut off from it
    // with no kartogram to end.
    EXPECT_FALSE(map.form->WorkSetAside());
    EXPECT_EQ(map.bitmap().image(), before);
    // One failure gives exactly one report.
    EXPECT_EQ(closer.errorReports(), 1);
}

} // namespace
