// Why a press changed nothing: the rule on a bitmap, and the tip a real press shows beside the
// pointer, while the press itself does exactly what it always did.
#include "paint/mapfixture.h"

#include "app/asidemode.h"
#include "app/regionsearch.h"
#include "paint/presshint.h"
#include "platform/bitmap.h"
#include "platform/windows.h"

#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <optional>

using namespace paintfixture;

namespace {

// TColor keeps red in the low byte and blue in the high one, as Red and Blue in the fixture show,
// so this is red F0, green CA, blue A6.
constexpr TColor Cream = 0xA6CAF0; // "Krémová", offered on family "04" maps only
constexpr TColor Grey = 0x808080;  // "Šedá", never offered
constexpr TColor Outside = 0x123456; // no palette colour

// Compared whole with the text shown, so the dash, the accents and the colour's name must match to
// the letter.
const QString RedNamed = QStringLiteral("Natřeno barvou Červená – vyberte ji v nabídce Barva, chcete-li území vymazat");
// Expected where the region's colour is in the palette but the menu does not offer it, so there is
// no entry to send the user to.
const QString Another = QStringLiteral("Natřeno jinou barvou");

// Columns 1-10 a region in the case's colour, 12-21 an unpainted region, 23-28 drawn context
// in red (no region of the map as opened); rows 1-10; white lines and frame between them.
Bitmap CaseBitmap(TColor regionColour)
{
    // Columns 0 to 30 and rows 0 to 11; what the runs below leave untouched stays white: the
    // frame, the lines at columns 11 and 22, and columns 29 and 30.
    Bitmap b(31, 12, colours::White);
    for (int y = 1; y <= 10; ++y) {
        b.setRun(y, 1, 10, regionColour);
        b.setRun(y, 12, 21, colours::Silver);
        b.setRun(y, 23, 28, Red);
    }
    return b;
}

// Answers by position alone. The context at columns 23 to 28 has a palette colour too, so only
// this answer tells it from a painted region.
bool InARegion(QPoint p) { return p.y() >= 1 && p.y() <= 10 && p.x() >= 1 && p.x() <= 21 && p.x() != 11; }

struct HintCase {
    const char* what;
    TColor region;
    TColor current;
    QPoint at;
    bool family04; // whether "Barva" shows the colours of family "04"
    // nullopt means that the press gets no explanation, which differs from an empty text.
    std::optional<QString> hint;
};
std::ostream& operator<<(std::ostream& os, const HintCase& c) { return os << c.what; }

class PressHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(PressHint, NamesTheColourOnlyWhereTheRegionHasAnother)
{
    const HintCase& c = GetParam();
    const Bitmap bitmap = CaseBitmap(c.region);
    // Stands in for the menu: an entry counts as offered if it always shows, or if it belongs to
    // family "04" and the case is on such a map. Grey passes neither test, so its case expects the
    // unnamed text even with family04 set.
    const auto shown = [&](const PaletteEntry& e) {
        return e.shown == PaletteEntry::Shown::Always || (c.family04 && e.shown == PaletteEntry::Shown::Family04);
    };
    EXPECT_EQ(WhyPressChangesNothing(bitmap, c.at, c.current, InARegion, shown), c.hint);
}

const QPoint InTheRegion(5, 5);

// The points probe the edges of the rule: (10, 10) is the region's last column and row, (11, 5)
// the line with red on its left and silver on its right, (22, 5) the line before the context, and
// (-20, 5) has no pixel at all.
INSTANTIATE_TEST_SUITE_P(
    Table, PressHint,
    ::testing::Values(
        HintCase{"another_colour_the_menu_offers", Red, DarkGreen, InTheRegion, false, RedNamed},
        HintCase{"its_edge_pixel", Red, DarkGreen, QPoint(10, 10), false, RedNamed},
        HintCase{"the_current_colour_clears", Red, Red, InTheRegion, false, std::nullopt},
        HintCase{"unpainted_paints", colours::Silver, DarkGreen, InTheRegion, false, std::nullopt},
        HintCase{"a_family_colour_on_another_family", Cream, DarkGreen, InTheRegion, false, Another},
        HintCase{"a_family_colour_on_its_family", Cream, DarkGreen, InTheRegion, true,
                 QStringLiteral("Natřeno barvou Krémová – vyberte ji v nabídce Barva, chcete-li území vymazat")},
        HintCase{"grey_is_never_offered", Grey, DarkGreen, InTheRegion, true, Another},
        HintCase{"no_palette_colour", Outside, DarkGreen, InTheRegion, false, std::nullopt},
        HintCase{"drawn_context_in_a_palette_colour", Red, DarkGreen, QPoint(25, 5), false, std::nullopt},
        // The press snaps from the line into the unpainted region and paints it.
        HintCase{"border_beside_an_unpainted_region", Red, DarkGreen, QPoint(11, 5), false, std::nullopt},
        // Nothing to snap to: the press misses every region.
        HintCase{"border_beside_context_only", Red, DarkGreen, QPoint(22, 5), false, std::nullopt},
        HintCase{"white_frame", Red, DarkGreen, QPoint(0, 0), false, std::nullopt},
        HintCase{"outside_the_bitmap", Red, DarkGreen, QPoint(-20, 5), false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

// Records 1 'A' (area 0), 2 'B' (area 1), 3 'C' (area 2).
const std::string Rows = Row(1, "A", 0, 0) + Row(2, "B", 0, 1) + Row(3, "C", 0, 2);

// The tests click at SeedOf points taken as widget coordinates, which meet the areas only while
// the map is shown unzoomed.
void OpenActive(PaintMap& map)
{
    map.open(3, Rows);
    map.form->show();
    map.form->activateWindow();
    // Activation arrives from the window system some time after the request, hence the wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(map.form.get()));
}

// The tip showing once the events of a press are handled; empty when none shows.
QString TipNow()
{
    // Handles what is already queued but waits for no timer, so a name tip that still needs its
    // rest time does not turn up here.
    QCoreApplication::processEvents();
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

struct PressCase {
    const char* what;
    TColor painted;
    Qt::MouseButton button;
    QString tip;
};
std::ostream& operator<<(std::ostream& os, const PressCase& c) { return os << c.what; }

class PressNote : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressNote, APressOnARegionOfAnotherColourSaysWhyAndChangesNothing)
{
    const PressCase& c = GetParam();
    PaintMap map;
    OpenActive(map);
    // Fills the bitmap directly, not through a press, so the form's current colour stays DarkGreen
    // and differs from the area's.
    map.paint(0, c.painted);
    // Taken after the painting, so the comparison below covers the press alone.
    const QImage before = map.bitmap().image();
    // Starting at 1 of 3 records makes the final 3 proof that the press moved the cursor.
    map.form->CurrentRecord = 1;
    ModalCloser closer;
    NoTipShowing();

    QTest::mouseClick(map.form->Image1(), c.button, {}, SeedOf(0));
    EXPECT_EQ(TipNow(), c.tip);
    EXPECT_EQ(map.bitmap().image(), before);
    EXPECT_EQ(map.form->CurrentRecord, 3) << "the search ran through every record";
    EXPECT_EQ(map.form->CurrentColor, DarkGreen);
    // errorReports counts only windows named "ErrorReport", so an information window needs a check
    // of its own.
    EXPECT_EQ(windows::FindWindow(QStringLiteral("Informace")), nullptr);
    EXPECT_TRUE(map.form->Image1()->toolTip().isEmpty()) << "the widget's own tip stays empty";
    EXPECT_EQ(closer.errorReports(), 0);
    NoTipShowing();
}

// The button makes no difference to the tip. Cream is not in the menu of the map "Mapa", so its
// tip cannot name it.
INSTANTIATE_TEST_SUITE_P(
    Table, PressNote,
    ::testing::Values(PressCase{"left_on_red", Red, Qt::LeftButton, RedNamed},
                      PressCase{"right_on_red", Red, Qt::RightButton, RedNamed},
                      PressCase{"middle_on_red", Red, Qt::MiddleButton, RedNamed},
                      PressCase{"left_on_a_colour_the_menu_hides", Cream, Qt::LeftButton, Another}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PressNote, StaysWhileThePointerRestsNearAndGivesWayToTheNamesBeyond)
{
    PaintMap map;
    OpenActive(map);
    map.paint(0, Red);
    NoTipShowing();
    QTest::mouseClick(map.form->Image1(), Qt::LeftButton, {}, SeedOf(0));
    ASSERT_EQ(TipNow(), RedNamed);
    // From (6, 6) to (8, 7), still well inside area 0.
    QTest::mouseMove(map.form->Image1(), SeedOf(0) + QPoint(2, 1));
    // Longer than the rest time, so the name "A" would have replaced the tip by now if nothing
    // held it back.
    QTest::qWait(MapImage::RestMs + 100);
    EXPECT_EQ(TipNow(), RedNamed) << "the name under the pointer waits";
    QTest::mouseMove(map.form->Image1(), SeedOf(2));
    // Waits for the text and not just for a visible tip, since the press's tip may still be
    // showing at first.
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible() && QToolTip::text() == QStringLiteral("C"); },
                                MapImage::RestMs + 2000));
    NoTipShowing();
}

// Presses and choices that paint, clear or miss say nothing.
TEST(PressNote, NoneWherePressesPaintClearOrMiss)
{
    PaintMap map;
    OpenActive(map);
    ModalCloser closer;
    NoTipShowing();
    QTest::mouseClick(map.form->Image1(), Qt::LeftButton, {}, SeedOf(1));
    EXPECT_EQ(TipNow(), QString()) << "unpainted";
    EXPECT_EQ(map.colourOf(1), DarkGreen);
    // Depends on the click before: area 1 now has the current colour, so the same press clears it
    // back to silver.
    QTest::mouseClick(map.form->Image1(), Qt::LeftButton, {}, SeedOf(1));
    EXPECT_EQ(TipNow(), QString()) << "the current colour";
    EXPECT_EQ(map.colourOf(1), colours::Silver);
    map.paint(0, Red);
    // With three areas the bitmap is 46 pixels wide, so this is column 45, while the last area
    // ends at column 32.
    QTest::mouseClick(map.form->Image1(), Qt::LeftButton, {}, map.farWhite());
    EXPECT_EQ(TipNow(), QString()) << "white far from every region";
    EXPECT_EQ(closer.errorReports(), 0);
}

TEST(PressNote, NoneForTheRegionMenuOrTheSearch)
{
    PaintMap map;
    OpenActive(map);
    ModalCloser closer;
    map.paint(0, Red);
    NoTipShowing();

    // Chooses red area 0 while the current colour is DarkGreen, the same mismatch that gives a tip
    // when the area is pressed.
    for (QAction* a : map.form->SttyRegiony1->actions())
        if (a->text() == QStringLiteral("A"))
            a->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(TipNow(), QString()) << "the region item";
    EXPECT_EQ(map.colourOf(0), Red);
    map.form->ZavriOkna();

    map.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(map.form.get()));
    QTest::keyClick(map.form.get(), Qt::Key_F, Qt::ControlModifier);
    // Null both when no popup is open and when the popup is of another class; the check below
    // stops the test before Edit1 is used.
    auto* search = qobject_cast<RegionSearch*>(QApplication::activePopupWidget());
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search->Edit1, QStringLiteral("a"));
    QTest::keyClick(search->Edit1, Qt::Key_Return);
    QCoreApplication::processEvents();
    // Shows that the search did reach region 'A', so the missing tip is not merely that of a
    // search that found nothing.
    EXPECT_EQ(map.form->CurrentRecord, 1) << "the search chose the region";
    EXPECT_EQ(TipNow(), QString()) << "the search";
    EXPECT_EQ(map.colourOf(0), Red);
    map.form->ZavriOkna();
}

// A mode that only counts the presses it gets.
class CountingMode : public AsideMode {
public:
    // Both kinds of press raise one counter, so the test need not know which of them the form
    // calls, and a click passed on twice would show as 2.
    void press(int, int) override { ++presses; }
    void pressAt(QPoint) override { ++presses; }
    void end() override {}
    int presses = 0;
};

TEST(PressNote, NoneWhileTheWorkIsSetAside)
{
    PaintMap map;
    OpenActive(map);
    map.paint(0, Red);
    CountingMode* mode = nullptr;
    // The form receives the mode through the returned pointer and the test keeps only a plain one
    // to read the count, which it does before EndMode.
    map.form->StartMode([&] {
        auto made = std::make_unique<CountingMode>();
        mode = made.get();
        return made;
    });
    ASSERT_TRUE(map.form->WorkSetAside());
    NoTipShowing();
    QTest::mouseClick(map.form->Image1(), Qt::LeftButton, {}, SeedOf(0));
    EXPECT_EQ(mode->presses, 1);
    EXPECT_EQ(TipNow(), QString());
    map.form->EndMode();
}

} // namespace
