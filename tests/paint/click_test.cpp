#include "paint/mapfixture.h"

#include "platform/errors.h"
#include "platform/windows.h"

#include <QTest>
#include <QWindow>

using namespace paintfixture;

namespace {

enum class Surface { Silver, Current, Other, FarWhite };

struct OutcomeRow {
    const char* what;
    Surface clicked;
    Qt::MouseButton button;
    TColor areaAfter;   // Silver stands for silver, DarkGreen for the current colour
    TColor partBefore;
    TColor partAfter;
    bool card;
    int recordAfter;
};

std::ostream& operator<<(std::ostream& os, const OutcomeRow& row) { return os << row.what; }

// Record 1 'A' on area 0 with its part 2 on area 1; record 3 'B' on area 2.
const std::string Rows = Row(1, "A", 0, 0) + Row(2, "A1", 1, 1) + Row(3, "B", 0, 2);

class PressOutcome : public ::testing::TestWithParam<OutcomeRow> {};

TEST_P(PressOutcome, FollowsTheClickedColourAndTheButton)
{
    const OutcomeRow& row = GetParam();
    PaintMap map;
    map.open(3, Rows);
    map.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map.form.get()));
    map.form->CurrentRecord = 0;
    if (row.clicked == Surface::Current)
        map.paint(0, DarkGreen);
    if (row.clicked == Surface::Other)
        map.paint(0, Red);
    if (row.partBefore != colours::Silver)
        map.paint(1, row.partBefore);
    const TColor areaBefore = map.colourOf(0);

    ModalCloser closer;
    const QPoint at = row.clicked == Surface::FarWhite ? map.farWhite() : SeedOf(0);
    QTest::mouseClick(map.form->Image1(), row.button, {}, at);
    QCoreApplication::processEvents();

    if (row.clicked == Surface::FarWhite || row.clicked == Surface::Other)
        EXPECT_EQ(map.colourOf(0), areaBefore);
    else
        EXPECT_TRUE(map.wholeArea(0, row.areaAfter)) << std::hex << map.colourOf(0);
    EXPECT_TRUE(map.wholeArea(1, row.partAfter)) << std::hex << map.colourOf(1);
    EXPECT_EQ(map.colourOf(2), colours::Silver) << "another region is never touched";
    EXPECT_FALSE(map.markerAnywhere());
    EXPECT_EQ(map.form->CurrentRecord, row.recordAfter);
    EXPECT_EQ(windows::FindWindow(QStringLiteral("Informace")) != nullptr, row.card);
    EXPECT_EQ(closer.errorReports(), 0);
    map.form->ZavriOkna();
}

constexpr TColor S = colours::Silver;
constexpr TColor C = DarkGreen;

INSTANTIATE_TEST_SUITE_P(
    Table, PressOutcome,
    ::testing::Values(
        OutcomeRow{"silver_left", Surface::Silver, Qt::LeftButton, C, S, C, false, 1},
        OutcomeRow{"silver_right", Surface::Silver, Qt::RightButton, C, S, C, true, 1},
        OutcomeRow{"silver_middle", Surface::Silver, Qt::MiddleButton, C, S, C, false, 1},
        OutcomeRow{"silver_left_part_painted", Surface::Silver, Qt::LeftButton, C, C, S, false, 1},
        OutcomeRow{"current_left", Surface::Current, Qt::LeftButton, S, C, S, false, 1},
        OutcomeRow{"current_left_part_unpainted", Surface::Current, Qt::LeftButton, S, S, C, false, 1},
        OutcomeRow{"current_middle", Surface::Current, Qt::MiddleButton, S, C, S, false, 1},
        OutcomeRow{"current_right", Surface::Current, Qt::RightButton, C, S, S, true, 1},
        OutcomeRow{"current_right_part_painted", Surface::Current, Qt::RightButton, C, C, C, true, 1},
        OutcomeRow{"other_left", Surface::Other, Qt::LeftButton, Red, S, S, false, 3},
        OutcomeRow{"other_right", Surface::Other, Qt::RightButton, Red, C, C, false, 3},
        OutcomeRow{"other_middle", Surface::Other, Qt::MiddleButton, Red, S, S, false, 3},
        OutcomeRow{"white_left", Surface::FarWhite, Qt::LeftButton, S, S, S, false, 3},
        OutcomeRow{"white_right", Surface::FarWhite, Qt::RightButton, S, C, C, false, 3},
        OutcomeRow{"white_middle", Surface::FarWhite, Qt::MiddleButton, S, S, S, false, 3},
        // The mouse's back and forward buttons do nothing at all.
        OutcomeRow{"silver_back", Surface::Silver, Qt::BackButton, S, S, S, false, 0},
        OutcomeRow{"silver_forward", Surface::Silver, Qt::ForwardButton, S, C, C, false, 0},
        OutcomeRow{"current_back", Surface::Current, Qt::BackButton, C, S, S, false, 0},
        OutcomeRow{"current_forward", Surface::Current, Qt::ForwardButton, C, C, C, false, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Press, ZoomedPressActsAtTheRoundedBitmapPoint)
{
    // 15 / 1.5 = 10 and 16 / 1.5 = 10.67: the press lands on (10, 11).
    PaintMap map;
    map.open(2, Row(1, "A", 0, 0) + Row(2, "B", 0, 1));
    map.form->ZoomX = 1.5;
    map.form->ZoomY = 1.5;
    // (10, 11) is white; its only candidates lie in area 0 (column 10 is area 0's last) and the
    // nearest is (10, 10), distance 1; area 1 starts at column 12, distance 3.
    map.form->Image1MouseDown(Qt::LeftButton, 15, 16);
    EXPECT_EQ(map.colourOf(0), DarkGreen);
    EXPECT_EQ(map.colourOf(1), colours::Silver);
    EXPECT_EQ(map.form->CurrentRecord, 1);

}

TEST(Press, LeftDoubleClickPaintsAndClearsAgain)
{
    PaintMap map;
    map.open(2, Row(1, "A", 0, 0) + Row(2, "B", 0, 1));
    map.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map.form.get()));
    // Through the window, as the window system delivers it: press, release, press, release,
    // the second press arriving as a double click.
    QWindow* window = map.form->windowHandle();
    const QPoint at = map.form->Image1()->mapTo(map.form.get(), SeedOf(1));
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    EXPECT_TRUE(map.wholeArea(1, colours::Silver));
    EXPECT_EQ(map.form->CurrentRecord, 2) << "two presses, both found record 2";

    // Each half alone paints: the double click was two presses, not one ignored.
    QTest::mouseClick(map.form->Image1(), Qt::LeftButton, {}, SeedOf(1));
    EXPECT_TRUE(map.wholeArea(1, DarkGreen));
}

TEST(Press, WithoutAMapNothingHappens)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    const QImage before = form.MapBitmap().image();
    form.CurrentRecord = 7;
    form.Image1MouseDown(Qt::RightButton, 3, 3);
    EXPECT_EQ(form.CurrentRecord, 7);
    EXPECT_EQ(form.MapBitmap().image(), before);
}

TEST(Press, TwoSeedsInOneAreaTheLowerRecordWins)
{
    PaintMap map;
    map.open(2, Row(1, "B", 0, 1) + Row(2, "A", 0, 0) + Row(3, "A bis", 0, 0));
    map.press(Qt::LeftButton, 0);
    EXPECT_EQ(map.form->CurrentRecord, 2);
}

TEST(Press, WithoutATableRegionsStillPaint)
{
    PaintMap map;
    map.open(2, Row(1, "A", 0, 0));
    QFile::remove(map.folder.file(QStringLiteral("Mapa.csv")));
    map.form->CurrentRecord = 5;
    map.press(Qt::RightButton, 0);
    EXPECT_EQ(map.colourOf(0), DarkGreen);
    EXPECT_EQ(map.form->CurrentRecord, 5);
    map.press(Qt::LeftButton, 0);
    EXPECT_EQ(map.colourOf(0), colours::Silver);
}

TEST(Press, PressOutsideTheBitmapChangesNothing)
{
    PaintMap map;
    map.open(2, Row(1, "A", 0, 0) + Row(2, "B", 0, 1));
    const QImage before = map.bitmap().image();
    map.form->Image1MouseDown(Qt::LeftButton, 5000, -3);
    EXPECT_EQ(map.bitmap().image(), before);
    EXPECT_EQ(map.form->CurrentRecord, 2);
}

// Area 1 is a further piece of record 1 'A' (its record 2 carries the same name); area 2 is A's
// own part 'A3'.
struct PieceCase {
    const char* what;
    std::string rows;
    TColor parentBefore;
    TColor parentAfter;
    TColor partAfter;
    int recordAfter;
};
std::ostream& operator<<(std::ostream& os, const PieceCase& c) { return os << c.what; }

class SameNamedParent : public ::testing::TestWithParam<PieceCase> {};

TEST_P(SameNamedParent, LeftPressOnAPieceTogglesTheParentAndItsParts)
{
    const PieceCase& c = GetParam();
    PaintMap map;
    map.open(3, c.rows);
    if (c.parentBefore != colours::Silver)
        map.paint(0, c.parentBefore);
    map.press(Qt::LeftButton, 1);
    EXPECT_TRUE(map.wholeArea(1, DarkGreen));
    EXPECT_TRUE(map.wholeArea(0, c.parentAfter));
    EXPECT_TRUE(map.wholeArea(2, c.partAfter));
    EXPECT_EQ(map.form->CurrentRecord, c.recordAfter);
    EXPECT_FALSE(map.markerAnywhere());
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, SameNamedParent,
    ::testing::Values(
        PieceCase{"parent_unpainted", Row(1, "A", 0, 0) + Row(2, "A", 1, 1) + Row(3, "A3", 1, 2), S, C, C, 1},
        PieceCase{"parent_painted_is_cleared", Row(1, "A", 0, 0) + Row(2, "A", 1, 1) + Row(3, "A3", 1, 2), C, S, C, 1},
        PieceCase{"parent_in_other_colour_stays", Row(1, "A", 0, 0) + Row(2, "A", 1, 1) + Row(3, "A3", 1, 2), Red, Red, C, 1},
        // Names compare byte for byte: 'a' is not 'A'. Only the piece and its own parts change.
        PieceCase{"names_differ", Row(1, "A", 0, 0) + Row(2, "a", 1, 1) + Row(3, "A3", 1, 2), S, S, S, 2},
        PieceCase{"names_differ_own_part", Row(1, "A", 0, 0) + Row(2, "B", 1, 1) + Row(3, "B1", 2, 2), S, S, C, 2}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SameNamedParentCard, RightPressOnAPieceOpensTheParentsCard)
{
    PaintMap map;
    map.open(3, Row(1, "Alfa", 0, 0) + Row(2, "Alfa", 1, 1) + Row(3, "Beta", 0, 2));
    map.form->show();
    ModalCloser closer;
    QTest::mouseClick(map.form->Image1(), Qt::RightButton, {}, SeedOf(1));
    EXPECT_EQ(closer.errorReports(), 0);
    EXPECT_EQ(map.form->CurrentRecord, 1);
    QWidget* card = windows::FindWindow(QStringLiteral("Informace"));
    ASSERT_NE(card, nullptr);
    auto* name = card->findChild<QLabel*>(QStringLiteral("Lnazev"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Alfa"));
    EXPECT_TRUE(map.wholeArea(0, DarkGreen));
    EXPECT_TRUE(map.wholeArea(1, DarkGreen));
    map.form->ZavriOkna();
}

// A failure that cuts a press short (here: the table can no longer be read) must not leave the
// marker colour behind: the clicked area returns to its colour from before the press.
class CutShort : public ::testing::TestWithParam<TColor> {};

TEST_P(CutShort, TheClickedAreaGetsItsColourBack)
{
    PaintMap map;
    map.open(2, Row(1, "A", 0, 0) + Row(2, "B", 0, 1));
    map.paint(0, GetParam());
    map.touchTable();
    bool failed = false;
    {
        UnreadableTable unreadable(map);
        try {
            map.press(Qt::LeftButton, 0);
        } catch (const FileError&) {
            failed = true;
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_FALSE(map.markerAnywhere());
    EXPECT_TRUE(map.wholeArea(0, GetParam()));

    // The next press works as ever.
    map.press(Qt::LeftButton, 0);
    EXPECT_TRUE(map.wholeArea(0, GetParam() == colours::Silver ? DarkGreen : colours::Silver));
}

INSTANTIATE_TEST_SUITE_P(Surfaces, CutShort, ::testing::Values(colours::Silver, DarkGreen),
                         [](const auto& info) { return info.param == colours::Silver ? "Unpainted" : "Painted"; });

} // namespace
