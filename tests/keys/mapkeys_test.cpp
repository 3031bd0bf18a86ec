// The program by keyboard, through real key events on real windows: the map's focus ring, its
// presses, the zoom keys beside it, the menus, cards, lists, total windows and the quiz.
#include "keys/mapkeyboard.h"
#include "keys/regionshape.h"
#include "paint/palette.h"
#include "platform/captions.h"
#include "platform/windows.h"
#include "quiz/quizfixture.h"
#include "totals/sdlg.h"

#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <set>

using namespace quizfixture;

namespace {

constexpr TColor DarkGreen = 0x008000;

// The grid map open and its window active, as the user finds it.
class KeyMap : public QuizMapFixture {
public:
    void openActive(const Grid& g = {}, const std::string& rows = "")
    {
        open(g, rows);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    MapKeyboard& keys() { return *form->MapKeys(); }
    QString focusedName()
    {
        const int i = keys().focused();
        return i < 0 ? QString() : keys().map()->regions()[static_cast<std::size_t>(i)].name;
    }
    // Tab to the map, as the keyboard reaches it (on a scrolled map the view comes first).
    void tabToMap()
    {
        form->setFocus();
        for (int tabs = 0; tabs < 2 && !form->Image1()->hasFocus(); ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(form->Image1()->hasFocus());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(QApplication::focusWidget(), k, m); }
    void key(char c) { QTest::keyClick(QApplication::focusWidget(), c); }
    QImage shown() { return form->Image1()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST(MapKeys, TabGivesTheMapTheFocusAndAnArrowTheRing)
{
    KeyMap map;
    map.openActive();
    MapImage* image = map.form->Image1();
    EXPECT_EQ(image->focusPolicy(), Qt::TabFocus) << "a click gives the map no focus";
    map.tabToMap();
    EXPECT_EQ(map.keys().focused(), -1) << "no region until an arrow";
    EXPECT_TRUE(image->focusRect().isEmpty());
    const QImage before = map.bitmap().image().copy();
    EXPECT_EQ(map.shown(), before.convertToFormat(QImage::Format_RGB32));

    QString announced;
    QObject::connect(&map.keys(), &MapKeyboard::announced, [&](const QString& t) { announced = t; });
    map.key(Qt::Key_Right);
    // The view's centre (28, 11) lies nearest C's seed point.
    EXPECT_EQ(map.focusedName(), QStringLiteral("C"));
    EXPECT_EQ(announced, QStringLiteral("C"));
    // The ring lies over the white line left of C and over the line above G, dark next to C;
    // the bitmap is untouched.
    const QImage shown = map.shown();
    EXPECT_EQ(shown.pixel(22, 6), RingDark);
    EXPECT_EQ(shown.pixel(28, 11), RingDark);
    EXPECT_EQ(shown.pixel(28, 6), 0xFFC0C0C0) << "the region itself shows as it is";
    EXPECT_EQ(map.bitmap().image(), before);

    map.key(Qt::Key_Down);
    EXPECT_EQ(map.focusedName(), QStringLiteral("G"));
    EXPECT_EQ(map.shown().pixel(22, 6), 0xFFFFFFFF) << "the ring left C";
}

TEST(MapKeys, AClickGivesNoFocusAndAPressHidesTheRing)
{
    KeyMap map;
    map.openActive();
    MapImage* image = map.form->Image1();
    image->clearFocus();
    map.press(map.grid.seed(0, 0));
    EXPECT_FALSE(image->hasFocus());
    map.tabToMap();
    map.key(Qt::Key_Home);
    ASSERT_EQ(map.focusedName(), QStringLiteral("A"));
    ASSERT_FALSE(image->focusRect().isEmpty());
    map.press(map.grid.seed(2, 0));
    EXPECT_EQ(map.keys().focused(), -1);
    EXPECT_TRUE(image->focusRect().isEmpty());
    EXPECT_TRUE(image->hasFocus()) << "the map keeps the focus, without the ring";
    // Enter without a ring is no press.
    const QImage painted = map.bitmap().image().copy();
    map.key(Qt::Key_Return);
    EXPECT_EQ(map.bitmap().image(), painted);
}

struct PressCase {
    const char* what;
    double zoom;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButton button;
};

class KeyPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(KeyPress, EqualsThePressAtTheSeedPoint)
{
    const PressCase& c = GetParam();
    // B's seed point (17, 6) lies on an odd column, which no widget position reaches at zoom 0.5.
    KeyMap reference;
    reference.open();
    reference.form->Image1PressAt(c.button, reference.grid.seed(1, 0));
    const QImage expected = reference.bitmap().image().copy();
    const int expectedRecord = reference.form->CurrentRecord;
    const bool card = windows::FindWindow(QStringLiteral("Informace")) != nullptr;
    reference.form->ZavriOkna();

    KeyMap map;
    map.openActive();
    map.form->ZoomX = map.form->ZoomY = c.zoom;
    map.form->Resize();
    map.tabToMap();
    map.key(Qt::Key_Home);
    map.key(Qt::Key_Right);
    ASSERT_EQ(map.focusedName(), QStringLiteral("B"));
    map.form->CurrentRecord = 0;
    map.key(c.key, c.modifiers);
    EXPECT_EQ(map.bitmap().image(), expected);
    EXPECT_TRUE(map.wholeCell(1, 0, DarkGreen));
    EXPECT_EQ(map.form->CurrentRecord, expectedRecord);
    EXPECT_EQ(windows::FindWindow(QStringLiteral("Informace")) != nullptr, card);
    EXPECT_EQ(card, c.button == Qt::RightButton);
    map.form->ZavriOkna();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPress,
    ::testing::Values(PressCase{"enter", 1.0, Qt::Key_Return, Qt::NoModifier, Qt::LeftButton},
                      PressCase{"enter_at_half", 0.5, Qt::Key_Return, Qt::NoModifier, Qt::LeftButton},
                      PressCase{"keypad_enter_at_double", 2.0, Qt::Key_Enter, Qt::KeypadModifier, Qt::LeftButton},
                      PressCase{"space", 1.0, Qt::Key_Space, Qt::NoModifier, Qt::LeftButton},
                      PressCase{"menu_key", 1.0, Qt::Key_Menu, Qt::NoModifier, Qt::RightButton},
                      PressCase{"menu_key_at_half", 0.5, Qt::Key_Menu, Qt::NoModifier, Qt::RightButton},
                      PressCase{"shift_f10", 1.0, Qt::Key_F10, Qt::ShiftModifier, Qt::RightButton}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(MapKeys, ZoomKeysKeepTheirMeaningAndLettersMoveOnlyWithTheRing)
{
    KeyMap map;
    map.openActive();
    map.tabToMap();
    // Without a ring a letter does nothing at all.
    const QImage before = map.bitmap().image().copy();
    map.key('e');
    EXPECT_EQ(map.keys().focused(), -1);
    EXPECT_EQ(map.bitmap().image(), before);
    map.key('+');
    EXPECT_DOUBLE_EQ(map.form->ZoomX, 1.1);

    map.key(Qt::Key_End);
    EXPECT_EQ(map.focusedName(), QStringLiteral("T"));
    const QRect ringAtZoom = map.form->Image1()->focusRect();
    map.key('e');
    EXPECT_EQ(map.focusedName(), QStringLiteral("E"));
    map.key('*');
    EXPECT_DOUBLE_EQ(map.form->ZoomX, 1.0);
    EXPECT_EQ(map.focusedName(), QStringLiteral("E")) << "the zoom keys move no focus";
    map.key('-');
    EXPECT_DOUBLE_EQ(map.form->ZoomX, 0.9);
    map.key(Qt::Key_End);
    EXPECT_NE(map.form->Image1()->focusRect(), ringAtZoom) << "the ring follows the zoom";
    EXPECT_EQ(map.bitmap().image(), before);
}

TEST(MapKeys, AScrolledMapFollowsTheFocus)
{
    KeyMap map;
    Grid wide;
    wide.columns = 1 + QGuiApplication::primaryScreen()->availableGeometry().width() / 11;
    std::string rows;
    for (int c = 0; c < wide.columns; ++c)
        rows += Line(c + 1, "R" + std::to_string(1000 + c), 0, wide.seed(c, 0));
    map.openActive(wide, rows);
    ASSERT_TRUE(map.form->MapScrolls());
    map.tabToMap();
    map.key(Qt::Key_End);
    const QPoint last = wide.seed(wide.columns - 1, 0);
    EXPECT_TRUE(map.form->VisibleMap().contains(last));
    map.key(Qt::Key_Home);
    EXPECT_TRUE(map.form->VisibleMap().contains(wide.seed(0, 0)));
    EXPECT_FALSE(map.form->VisibleMap().contains(last));
}

TEST(MenuKeys, F10OpensTheFirstMenuAndAltALetterItsMenu)
{
    KeyMap map;
    map.openActive();
    QTest::keyClick(map.form.get(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), map.form->System1);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(map.form.get(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(map.form.get(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), map.form->Barva1);
    // In the open menu the item's letter chooses it: "Červe&ná".
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
    EXPECT_EQ(map.form->CurrentColor, 0x0000FFu);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The access key of a caption: the letter after a single "&".
QString AccessKeyOf(const QString& caption)
{
    return QKeySequence::mnemonic(caption).toString();
}

TEST(MenuKeys, EveryFixedCaptionHasAnAccessKeyOfItsOwnInItsMenu)
{
    for (const char* mapName : {"Mapa", "01 Ostrava", "03 Kraje", "06 Polsko", "10 Svet"}) {
        SCOPED_TRACE(mapName);
        KeyMap map;
        map.open({}, "", Header, QString::fromUtf8(mapName));
        TForm1& form = *map.form;
        const auto distinct = [](const QList<QAction*>& items, bool onlyShown) {
            std::set<QString> keys;
            for (QAction* a : items) {
                if (a->isSeparator() || (onlyShown && !a->isVisible()))
                    continue;
                const QString key = AccessKeyOf(a->text());
                EXPECT_FALSE(key.isEmpty()) << a->text().toStdString();
                EXPECT_TRUE(keys.insert(key).second) << a->text().toStdString() << " repeats " << key.toStdString();
            }
        };
        distinct(form.MainMenu1->actions(), true);
        for (QMenu* menu : {form.System1, form.Barva1, form.Poad1, form.Svt1, form.Kvz1})
            distinct(menu->actions(), false);
        // Names are shown as they are: no key, "&" doubled.
        for (QMenu* menu : {form.Mapy1, form.SttyRegiony1})
            for (QAction* a : menu->actions())
                EXPECT_TRUE(AccessKeyOf(a->text()).isEmpty()) << a->text().toStdString();
    }
}

TEST(MenuKeys, ANameWithAnAmpersandKeepsItAndHasNoKey)
{
    ProgramFolder folder;
    const Grid g;
    folder.writeImage(QStringLiteral("R&D.bmp"), GridImage(g));
    folder.write(QStringLiteral("R&D.csv"), Header + Line(1, "A & B", 0, g.seed(0, 0)) + Line(2, "C", 0, g.seed(1, 0)));
    TForm1 form(folder.path());
    ASSERT_EQ(form.Mapy1->actions().size(), 1);
    QAction* item = form.Mapy1->actions().front();
    EXPECT_EQ(item->text(), QStringLiteral("R&&D"));
    form.Mapy1Click(item);
    ASSERT_EQ(form.Image1Tag(), 1);
    const QList<QAction*> regions = form.SttyRegiony1->actions();
    ASSERT_EQ(regions.size(), 2);
    EXPECT_EQ(regions.front()->text(), QStringLiteral("A && B"));
    EXPECT_EQ(NameFromMenuCaption(regions.front()->text()), QStringLiteral("A & B"));
}

} // namespace
