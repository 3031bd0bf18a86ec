// "Zpět" and "Znovu" in the main window: every change of the painting one step, back and forth
// through the menu and the keys.
#include "paint/mapfixture.h"

#include "paint/history.h"
#include "platform/captions.h"
#include "platform/windows.h"
#include "totals/sdlg.h"

#include <QDialog>
#include <QKeySequence>
#include <QTest>

using namespace paintfixture;

namespace {

// Record 1 'A' on area 0 with its part 2 'A1' on area 1; 3 'B' on area 2; 4 'C' on area 3.
const std::string Rows = Row(1, "A", 0, 0, "100;1000") + Row(2, "A1", 1, 1, "20;200") + Row(3, "B", 0, 2, "30;300")
                         + Row(4, "C", 0, 3, "4;40");

QAction* RegionItem(TForm1& form, const QString& name)
{
    for (QAction* a : form.SttyRegiony1->actions())
        if (a->text() == name)
            return a;
    return nullptr;
}

QImage Picture(PaintMap& map) { return map.bitmap().image().copy(); }

constexpr TColor S = colours::Silver;
constexpr TColor G = DarkGreen;

TEST(UndoItems, FollowTheDesignedItemsOfSystem)
{
    PaintMap map;
    map.open(1, Row(1, "A", 0, 0));
    QStringList names;
    QStringList captions;
    for (QAction* a : map.form->System1->actions()) {
        names << a->objectName();
        captions << (a->isSeparator() ? QStringLiteral("-") : NameFromMenuCaption(a->text()));
    }
    EXPECT_EQ(names, (QStringList{"Reset1", "N1", "Load1", "Save1", "N2", "Souetrozlohy1", "Souetobyvatel1", "N3",
                                  "Zpt1", "Znovu1", "N4", "Uloitobrzek1", "Tisk1"}));
    EXPECT_EQ(captions, (QStringList{"Reset", "-", "Load", "Save", "-", "Součet rozlohy", "Součet obyvatel", "-",
                                     "Zpět", "Znovu", "-", "Uložit obrázek…", "Tisk…"}));
    EXPECT_EQ(map.form->Zpt1->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    EXPECT_EQ(map.form->Znovu1->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    EXPECT_EQ(map.form->Uloitobrzek1->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+E"))});
    EXPECT_EQ(map.form->Tisk1->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+P"))});
    for (QAction* a : {map.form->Zpt1, map.form->Znovu1, map.form->Uloitobrzek1, map.form->Tisk1})
        EXPECT_EQ(a->data().toInt(), 0);
}

TEST(UndoItems, BeforeAMapThereIsNothingToUndo)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    EXPECT_FALSE(form.System1->menuAction()->isVisible());
    EXPECT_FALSE(form.Zpt1->isEnabled());
    EXPECT_FALSE(form.Znovu1->isEnabled());
    const QImage before = form.MapBitmap().image();
    form.Zpt1Click(form.Zpt1);
    form.Znovu1Click(form.Znovu1);
    EXPECT_EQ(form.MapBitmap().image(), before);
}

// Presses, a region item, a load and a reset, each one step; undone one by one back to the map
// as opened, then redone to the end, the whole bitmap compared at every step.
TEST(Undo, EveryChangeOfThePaintingIsOneStepBackAndForth)
{
    PaintMap map;
    map.open(4, Rows);
    ModalCloser closer;
    TForm1& form = *map.form;
    std::vector<QImage> states{Picture(map)};
    const auto expectItems = [&](bool undo, bool redo, const char* when) {
        EXPECT_EQ(form.Zpt1->isEnabled(), undo) << when;
        EXPECT_EQ(form.Znovu1->isEnabled(), redo) << when;
    };
    expectItems(false, false, "opened");

    map.press(Qt::LeftButton, 2);
    states.push_back(Picture(map));
    expectItems(true, false, "after a press");

    form.Zelen1Click(form.erven1);
    map.press(Qt::LeftButton, 3);
    states.push_back(Picture(map));

    form.Zelen1Click(form.Zelen1);
    RegionItem(form, QStringLiteral("A"))->trigger();
    states.push_back(Picture(map));
    ASSERT_TRUE(map.wholeArea(0, DarkGreen) && map.wholeArea(1, DarkGreen)) << "the region with its part";

    map.folder.write(QStringLiteral("Mapa.sav"), "Klic;Barva\r\n4;255\r\n3;255\r\n");
    form.Load1->trigger();
    states.push_back(Picture(map));
    ASSERT_EQ(map.colourOf(3), colours::Silver) << "the load cleared C";

    form.Reset1->trigger();
    states.push_back(Picture(map));
    ASSERT_EQ(map.colours(4), std::vector<TColor>(4, colours::Silver));

    // A press that changes nothing is no step.
    form.Image1MouseDown(Qt::LeftButton, map.farWhite().x(), map.farWhite().y());
    EXPECT_EQ(form.History().undoSteps(), states.size() - 1);
    for (std::size_t i = 1; i < states.size(); ++i)
        ASSERT_NE(states[i], states[i - 1]) << "step " << i << " changed the bitmap";

    for (std::size_t i = states.size() - 1; i > 0; --i) {
        form.Zpt1->trigger();
        EXPECT_EQ(map.bitmap().image(), states[i - 1]) << "undone back to state " << i - 1;
        expectItems(i > 1, true, "while undoing");
    }
    form.Zpt1->trigger();
    EXPECT_EQ(map.bitmap().image(), states.front()) << "nothing more to undo";

    for (std::size_t i = 1; i < states.size(); ++i) {
        form.Znovu1->trigger();
        EXPECT_EQ(map.bitmap().image(), states[i]) << "redone to state " << i;
        expectItems(true, i + 1 < states.size(), "while redoing");
    }
    EXPECT_EQ(closer.errorReports(), 0);
    EXPECT_EQ(form.CurrentColor, DarkGreen);
    EXPECT_FALSE(map.markerAnywhere());
    form.ZavriOkna();
}

TEST(Undo, ANewStepAfterUndoEndsRedo)
{
    PaintMap map;
    map.open(4, Rows);
    map.press(Qt::LeftButton, 2);
    map.press(Qt::LeftButton, 3);
    map.form->Zpt1->trigger();
    ASSERT_TRUE(map.form->Znovu1->isEnabled());
    map.press(Qt::LeftButton, 0);
    EXPECT_FALSE(map.form->Znovu1->isEnabled());
    EXPECT_EQ(map.colours(4), (std::vector<TColor>{DarkGreen, DarkGreen, DarkGreen, colours::Silver}));
}

struct OpenCase {
    const char* what;
    const char* next;    // the map chosen after painting
    bool historyKept;
};
std::ostream& operator<<(std::ostream& os, const OpenCase& c) { return os << c.what; }

class UndoAcrossOpening : public ::testing::TestWithParam<OpenCase> {};

TEST_P(UndoAcrossOpening, AnotherMapClearsTheHistoryTheSameKeepsIt)
{
    const OpenCase& c = GetParam();
    PaintMap map;
    map.open(4, Rows);
    map.folder.writeBmp(QStringLiteral("Mapa2.bmp"), 20, 12);
    map.form = std::make_unique<TForm1>(map.folder.path());
    const auto choose = [&](const char* name) {
        for (QAction* a : map.form->Mapy1->actions())
            if (a->text() == QLatin1String(name))
                map.form->Mapy1Click(a);
    };
    choose("Mapa");
    map.press(Qt::LeftButton, 2);
    map.form->Zpt1->trigger();
    map.press(Qt::LeftButton, 3);
    map.press(Qt::LeftButton, 0);
    map.form->Zpt1->trigger();
    ASSERT_TRUE(map.form->Zpt1->isEnabled() && map.form->Znovu1->isEnabled());

    choose(c.next);
    EXPECT_EQ(map.form->Zpt1->isEnabled(), c.historyKept);
    EXPECT_EQ(map.form->Znovu1->isEnabled(), c.historyKept);
    EXPECT_EQ(map.form->History().bytes() > 0, c.historyKept);
    const QImage opened = map.bitmap().image();
    map.form->Zpt1->trigger();
    map.form->Znovu1->trigger();
    map.form->Znovu1->trigger();
    if (!c.historyKept)
        EXPECT_EQ(map.bitmap().image(), opened) << "nothing of the other map comes back";
    else
        EXPECT_EQ(map.colours(4), (std::vector<TColor>{DarkGreen, DarkGreen, colours::Silver, DarkGreen}));
}

INSTANTIATE_TEST_SUITE_P(Maps, UndoAcrossOpening,
                         ::testing::Values(OpenCase{"another_map", "Mapa2", false},
                                           OpenCase{"the_same_map_again", "Mapa", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Undo, ResetOfABitmapChangedOnDiskEndsTheHistory)
{
    PaintMap map;
    map.open(4, Rows);
    map.press(Qt::LeftButton, 2);
    map.folder.writeBmp(QStringLiteral("Mapa.bmp"), 30, 30);
    map.form->Reset1->trigger();
    EXPECT_FALSE(map.form->Zpt1->isEnabled()) << "a picture of another size: no step leads back";
    const QImage now = map.bitmap().image();
    map.form->Zpt1Click(map.form->Zpt1);
    EXPECT_EQ(map.bitmap().image(), now);
}

TEST(Undo, ATotalWindowShowsTheFigureOfTheBitmapUndone)
{
    PaintMap map;
    map.open(4, Rows);
    map.press(Qt::LeftButton, 2);
    map.press(Qt::LeftButton, 3);
    map.form->Souetrozlohy1->trigger();
    TSDlg* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TSDlg*>(w); d && d->isVisible())
            window = d;
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->label1Text(), "  34 km\xB2");

    map.form->Zpt1->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window->label1Text(), "  30 km\xB2");
    map.form->Zpt1->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window->label1Text(), "  0 km\xB2");
    map.form->Znovu1->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window->label1Text(), "  30 km\xB2");
    map.form->ZavriOkna();
}

// The open total window of the current colour, the newest of its kind.
TSDlg* TotalWindow(bool population, TColor colour)
{
    TSDlg* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TSDlg*>(w); d && d->isVisible() && d->Panel2Color() == colour
                                                && d->windowTitle().startsWith(population ? "Součet obyvatel" : "Součet rozlohy"))
            found = d;
    return found;
}

// A step may lie in any colour: undoing it refreshes the windows of the colours it changed, not
// only those of the colour chosen now.
TEST(Undo, TheTotalWindowsOfEveryColourTheStepChangedFollow)
{
    PaintMap map;
    map.open(4, Rows);
    TForm1& form = *map.form;
    map.press(Qt::LeftButton, 0); // A with its part, green
    form.Souetrozlohy1->trigger();
    form.Souetobyvatel1->trigger();
    TSDlg* greenArea = TotalWindow(false, DarkGreen);
    TSDlg* greenPeople = TotalWindow(true, DarkGreen);
    ASSERT_TRUE(greenArea && greenPeople);
    form.Zelen1Click(form.erven1);
    map.press(Qt::LeftButton, 2); // B, red
    form.Souetrozlohy1->trigger();
    TSDlg* redArea = TotalWindow(false, Red);
    ASSERT_NE(redArea, nullptr);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(greenArea->label1Text(), "  100 km\xB2");
    ASSERT_EQ(greenPeople->label1Text(), "  1 000");
    ASSERT_EQ(redArea->label1Text(), "  30 km\xB2");

    struct Step {
        QAction* item;
        const char* greenArea;
        const char* greenPeople;
        const char* redArea;
    };
    const Step steps[] = {
        {form.Zpt1, "  100 km\xB2", "  1 000", "  0 km\xB2"},
        {form.Zpt1, "  0 km\xB2", "   0", "  0 km\xB2"},
        {form.Znovu1, "  100 km\xB2", "  1 000", "  0 km\xB2"},
        {form.Znovu1, "  100 km\xB2", "  1 000", "  30 km\xB2"},
    };
    for (const Step& step : steps) {
        step.item->trigger();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(greenArea->label1Text(), step.greenArea) << step.item->text().toStdString();
        EXPECT_EQ(greenPeople->label1Text(), step.greenPeople);
        EXPECT_EQ(redArea->label1Text(), step.redArea);
    }
    EXPECT_EQ(form.CurrentColor, Red) << "the current colour stays";
    form.ZavriOkna();
}

TEST(ProgramKeys, FindAndPictureOpenFromACard)
{
    PaintMap map;
    map.open(4, Rows);
    TForm1& form = *map.form;
    form.show();
    map.press(Qt::RightButton, 3);
    QWidget* card = windows::FindWindow(QStringLiteral("Informace"));
    ASSERT_NE(card, nullptr);
    card->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(card));

    QTest::keyClick(card, Qt::Key_F, Qt::ControlModifier);
    QWidget* search = QApplication::activePopupWidget();
    ASSERT_NE(search, nullptr) << "Ctrl+F opens the search over the map";
    EXPECT_EQ(search->parentWidget(), &form);
    search->close();

    card->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(card));
    QString dialog;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            dialog = w->metaObject()->className();
            w->close();
        }
    });
    QTest::keyClick(card, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(dialog, QStringLiteral("QFileDialog")) << "Ctrl+E asks where to save the picture";
    form.ZavriOkna();
}

TEST(ProgramKeys, AModalWindowKeepsThemForItself)
{
    PaintMap map;
    map.open(4, Rows);
    TForm1& form = *map.form;
    form.show();
    map.press(Qt::LeftButton, 2);
    QDialog modal(&form);
    bool pressed = false;
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&modal, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&modal, Qt::Key_F, Qt::ControlModifier);
        pressed = true;
        modal.reject();
    });
    modal.exec();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(map.colours(4), (std::vector<TColor>{S, S, G, S}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The keys reach the items as the user presses them: in the main window, and in the program's
// other windows in front of it (a fact card, a total window) alike.
enum class From { Map, Card, Total };
struct KeyCase {
    const char* what;
    From from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<TColor> after; // areas 0 to 3, after painting areas 2 and 3 and one undo
};
std::ostream& operator<<(std::ostream& os, const KeyCase& c) { return os << c.what; }

class UndoKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(UndoKeys, ReachTheItems)
{
    const KeyCase& c = GetParam();
    PaintMap map;
    map.open(4, Rows);
    TForm1& form = *map.form;
    form.show();
    map.press(Qt::LeftButton, 2);
    map.press(Qt::RightButton, 3); // paints C and opens its card
    form.Zpt1->trigger();
    form.Souetrozlohy1->trigger();
    QWidget* window = c.from == From::Map    ? static_cast<QWidget*>(&form)
                      : c.from == From::Card ? windows::FindWindow(QStringLiteral("Informace"))
                                             : TotalWindow(false, DarkGreen);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const double zoom = form.ZoomX;

    QTest::keyClick(window, c.key, c.modifiers);
    EXPECT_EQ(map.colours(4), c.after);
    EXPECT_EQ(form.ZoomX, zoom) << "no zoom key on the way";
    form.ZavriOkna();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, UndoKeys,
    ::testing::Values(KeyCase{"ctrl_z_undoes", From::Map, Qt::Key_Z, Qt::ControlModifier, {S, S, S, S}},
                      KeyCase{"ctrl_y_redoes", From::Map, Qt::Key_Y, Qt::ControlModifier, {S, S, G, G}},
                      KeyCase{"ctrl_shift_z_redoes", From::Map, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, {S, S, G, G}},
                      KeyCase{"z_alone_does_nothing", From::Map, Qt::Key_Z, Qt::NoModifier, {S, S, G, S}},
                      KeyCase{"card_ctrl_z_undoes", From::Card, Qt::Key_Z, Qt::ControlModifier, {S, S, S, S}},
                      KeyCase{"card_ctrl_y_redoes", From::Card, Qt::Key_Y, Qt::ControlModifier, {S, S, G, G}},
                      KeyCase{"card_z_alone_does_nothing", From::Card, Qt::Key_Z, Qt::NoModifier, {S, S, G, S}},
                      KeyCase{"total_ctrl_z_undoes", From::Total, Qt::Key_Z, Qt::ControlModifier, {S, S, S, S}},
                      KeyCase{"total_ctrl_shift_z_redoes", From::Total, Qt::Key_Z,
                              Qt::ControlModifier | Qt::ShiftModifier, {S, S, G, G}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
