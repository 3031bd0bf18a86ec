#include "paint/mapfixture.h"

#include "paint/partswalk.h"
#include "paint/records.h"
#include "platform/windows.h"

#include <QTest>

using namespace paintfixture;

namespace {

struct WalkCase {
    const char* what;
    std::string rows; // "record;parent" pairs become table lines
    int top;
    std::vector<int> reached;
};
std::ostream& operator<<(std::ostream& os, const WalkCase& c) { return os << c.what; }

std::string Table(std::initializer_list<std::pair<int, int>> records)
{
    std::string rows;
    for (const auto& [record, parent] : records)
        rows += Row(record, "R" + std::to_string(record), parent, record - 1);
    return rows;
}

class PartsWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(PartsWalk, ReachesThePartsForwardOnly)
{
    const WalkCase& c = GetParam();
    ProgramFolder folder;
    folder.write(QStringLiteral("T.csv"), Header + c.rows);
    TForm1 form(folder.path());
    form.MapBase = folder.file(QStringLiteral("T"));
    FormRecordCursor records(form);
    form.CurrentRecord = c.top;
    std::vector<int> reached;
    WalkParts(records, c.top, [&] { reached.push_back(form.CurrentRecord); });
    EXPECT_EQ(reached, c.reached);
    EXPECT_EQ(form.CurrentRecord, c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PartsWalk,
    ::testing::Values(
        WalkCase{"children_and_grandchildren_in_order", Table({{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 1}, {6, 5}}), 1,
                 {2, 3, 4, 5, 6}},
        WalkCase{"child_before_the_last_grandchild_is_skipped", Table({{1, 0}, {2, 1}, {3, 1}, {4, 2}}), 1, {2, 4}},
        WalkCase{"child_numbered_below_its_parent", Table({{1, 0}, {2, 0}, {3, 5}, {4, 0}, {5, 0}, {6, 5}}), 5, {6}},
        WalkCase{"child_of_a_grandchild_is_not_reached", Table({{1, 0}, {2, 1}, {3, 2}, {4, 3}}), 1, {2, 3}},
        WalkCase{"no_parts", Table({{1, 0}, {2, 0}}), 1, {}},
        // "07" and "007" read as 7: leading zeros do not count in the search.
        WalkCase{"leading_zeros", Row(1, "A", 0, 0) + "2;B;01;0;0\r\n" + "3;C;001;0;0\r\n", 1, {2, 3}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PaintRecord, ObarvitTogglesOnlyUnpaintedAndCurrent)
{
    PaintMap map;
    map.open(3, Row(1, "A", 0, 0));
    map.paint(1, Red);
    const QPoint a = SeedOf(0);
    map.form->Obarvit(a.x(), a.y());
    EXPECT_TRUE(map.wholeArea(0, DarkGreen));
    map.form->Obarvit(a.x(), a.y());
    EXPECT_TRUE(map.wholeArea(0, colours::Silver));

    const QImage before = map.bitmap().image();
    map.form->Obarvit(SeedOf(1).x(), SeedOf(1).y()); // another palette colour
    map.form->Obarvit(0, 0);                          // white
    map.form->Obarvit(-1, 5);                         // outside
    map.form->Obarvit(5000, 5);
    EXPECT_EQ(map.bitmap().image(), before);
}

// The region menu: record 1 'Alfa' with parts 2 (area 1) and 3 (no area of its own); 'Beta' on
// area 2; a second 'Alfa' (record 5) on area 3 is never chosen by name.
const std::string MenuRows = Row(1, "Alfa", 0, 0) + Row(2, "Alfa sever", 1, 1) + Row(3, "Alfa jih", 1, -1)
                             + Row(4, "Beta", 0, 2) + Row(5, "Alfa", 0, 3) + Row(6, "A & B", 0, 4);

QAction* RegionItem(TForm1& form, const QString& caption)
{
    for (QAction* a : form.SttyRegiony1->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

class RegionMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        map.open(5, MenuRows);
        map.form->show();
    }
    void TearDown() override { map.form->ZavriOkna(); }
    // Chooses an item as the user does, through the menu action.
    void choose(QAction* item)
    {
        ASSERT_NE(item, nullptr);
        item->trigger();
        QCoreApplication::processEvents();
    }
    PaintMap map;
    ModalCloser closer;
};

TEST_F(RegionMenu, ChoosingPaintsTheRegionAndItsPartsAndOpensItsCard)
{
    choose(RegionItem(*map.form, QStringLiteral("Alfa")));
    EXPECT_EQ(map.colours(5), (std::vector<TColor>{DarkGreen, DarkGreen, colours::Silver, colours::Silver, colours::Silver}))
        << "the first 'Alfa' in file order; the part without an area changes nothing";
    EXPECT_EQ(map.form->CurrentRecord, 1);
    EXPECT_EQ(closer.errorReports(), 0);
    EXPECT_NE(windows::FindWindow(QStringLiteral("Informace")), nullptr);

    choose(RegionItem(*map.form, QStringLiteral("Alfa")));
    EXPECT_EQ(map.colours(5), std::vector<TColor>(5, colours::Silver));
}

TEST_F(RegionMenu, ARegionInAnotherColourStaysItsPartsToggle)
{
    map.paint(0, Red);
    map.paint(1, DarkGreen);
    choose(RegionItem(*map.form, QStringLiteral("Alfa")));
    EXPECT_EQ(map.colourOf(0), Red);
    EXPECT_EQ(map.colourOf(1), colours::Silver);
    EXPECT_EQ(map.form->CurrentRecord, 1);
}

TEST_F(RegionMenu, AccessKeyMarksAreNoPartOfTheName)
{
    QAction* beta = RegionItem(*map.form, QStringLiteral("Beta"));
    ASSERT_NE(beta, nullptr);
    beta->setText(QStringLiteral("B&eta"));
    choose(beta);
    EXPECT_EQ(map.colourOf(2), DarkGreen);
    EXPECT_EQ(map.form->CurrentRecord, 4);

    // A name with "&" of its own is found too: its caption doubles it.
    choose(RegionItem(*map.form, QStringLiteral("A && B")));
    EXPECT_EQ(map.colourOf(4), DarkGreen);
    EXPECT_EQ(map.form->CurrentRecord, 6);
}

TEST_F(RegionMenu, ANameThatNoRecordCarriesDoesNothing)
{
    // A record with "Patri" 0 at (0, 0) would be what the walk over record 0 meets.
    QAction* item = RegionItem(*map.form, QStringLiteral("Beta"));
    item->setText(QStringLiteral("Gama"));
    const QImage before = map.bitmap().image();
    map.form->CurrentRecord = 4;
    choose(item);
    EXPECT_EQ(map.bitmap().image(), before);
    EXPECT_EQ(map.form->CurrentRecord, 0);
    EXPECT_EQ(windows::FindWindow(QStringLiteral("Informace")), nullptr);
    EXPECT_EQ(closer.errorReports(), 0);
}

TEST_F(RegionMenu, TheMenuTitleItselfDoesNothing)
{
    const QImage before = map.bitmap().image();
    map.form->SttyRegiony1Click(map.form->SttyRegiony1->menuAction());
    EXPECT_EQ(map.bitmap().image(), before);
}

} // namespace
