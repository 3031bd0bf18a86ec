// Finding a region by name: Ctrl+F on the main window, typing, choosing, Escape.
#include "app/regionsearch.h"
#include "paint/mapfixture.h"

#include "platform/text.h"
#include "platform/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>

using namespace paintfixture;

namespace {

std::string Cp(const char* utf8) { return ToCp1250(QString::fromUtf8(utf8)); }

// 'Česko' (area 0) with its part 'Praha' (area 1); 'Spojené státy americké' (area 2); 'Americká
// Samoa' (area 3); 'Trinidad & Tobago' (area 4); 'Brno' (area 5), a part of Česko, which the
// region menu does not list.
std::string Rows()
{
    return Row(1, Cp("Česko"), 0, 0) + Row(2, "Praha", 1, 1) + Row(3, Cp("Spojené státy americké"), 0, 2)
           + Row(4, Cp("Americká Samoa"), 0, 3) + Row(5, "Trinidad & Tobago", 0, 4) + Row(6, "Brno", 1, 5);
}

void OpenActive(PaintMap& map)
{
    map.open(6, Rows());
    map.form->show();
    map.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(map.form.get()));
}

// Ctrl+F in the main window; a fact card opened before may have taken the focus, so the main
// window is made active first, as the user's click on it would.
RegionSearch* OpenSearch(TForm1& form)
{
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return nullptr;
    QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
    return qobject_cast<RegionSearch*>(QApplication::activePopupWidget());
}

QStringList Listed(RegionSearch* search)
{
    QStringList out;
    if (!search->ListBox1->isVisible())
        return out;
    for (int i = 0; i < search->ListBox1->count(); ++i)
        out << search->ListBox1->item(i)->text();
    return out;
}

void Gone(QPointer<RegionSearch>& search)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(search.isNull());
}

QAction* RegionItem(TForm1& form, const QString& name)
{
    for (QAction* a : form.SttyRegiony1->actions())
        if (a->text() == name)
            return a;
    return nullptr;
}

struct TypedCase {
    const char* what;
    const char* typed;
    std::vector<const char*> listed; // UTF-8
    bool nothingFound;               // "Nic nenalezeno" shows in place of the list
};
std::ostream& operator<<(std::ostream& os, const TypedCase& c) { return os << c.what; }

class SearchField : public ::testing::TestWithParam<TypedCase> {};

TEST_P(SearchField, ListsTheMatchingRegionNamesInMenuOrder)
{
    const TypedCase& c = GetParam();
    PaintMap map;
    OpenActive(map);
    QPointer<RegionSearch> search = OpenSearch(*map.form);
    ASSERT_TRUE(search);
    QTest::keyClicks(search->Edit1, QString::fromUtf8(c.typed));
    QStringList expected;
    for (const char* name : c.listed)
        expected << QString::fromUtf8(name);
    EXPECT_EQ(Listed(search), expected);
    EXPECT_EQ(search->Label1->isVisible(), c.nothingFound);
    QTest::keyClick(search->Edit1, Qt::Key_Escape);
    Gone(search);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SearchField,
    ::testing::Values(TypedCase{"without_accents", "cesk", {"Česko"}, false},
                      TypedCase{"second_word_in_menu_order", "ameri", {"Americká Samoa", "Spojené státy americké"}, false},
                      TypedCase{"name_with_ampersand", "tobago", {"Trinidad & Tobago"}, false},
                      TypedCase{"a_part_is_not_listed", "brn", {}, true},
                      TypedCase{"no_match", "xyz", {}, true},
                      TypedCase{"only_blanks_is_no_search_yet", "  ", {}, false}),
    [](const auto& info) { return std::string(info.param.what); });

// The bitmap, the cursor and the fact card after choosing a region one way.
struct Outcome {
    QImage bitmap;
    int record = 0;
    bool card = false;
};

Outcome After(PaintMap& map)
{
    QCoreApplication::processEvents();
    Outcome o{map.bitmap().image(), map.form->CurrentRecord,
              windows::FindWindow(QStringLiteral("Informace")) != nullptr};
    map.form->ZavriOkna();
    map.form->Reset1Click(map.form->Reset1);
    map.form->CurrentRecord = 0;
    return o;
}

TEST(SearchField, ChoosingANameDoesWhatItsRegionItemDoes)
{
    PaintMap map;
    OpenActive(map);
    ModalCloser closer;
    map.paint(1, Red); // a part in another colour stays as it is either way

    QPointer<RegionSearch> search = OpenSearch(*map.form);
    ASSERT_TRUE(search);
    QTest::keyClicks(search->Edit1, QStringLiteral("cesk"));
    QTest::keyClick(search->Edit1, Qt::Key_Return);
    Gone(search);
    const Outcome found = After(map);
    map.paint(1, Red);

    RegionItem(*map.form, QStringLiteral("Česko"))->trigger();
    const Outcome fromMenu = After(map);

    EXPECT_EQ(found.bitmap, fromMenu.bitmap);
    EXPECT_EQ(found.record, fromMenu.record);
    EXPECT_EQ(found.card, fromMenu.card);
    EXPECT_EQ(found.record, 1);
    EXPECT_TRUE(found.card);
    EXPECT_EQ(Bitmap(found.bitmap).pixel(SeedOf(0).x(), SeedOf(0).y()), DarkGreen);
    EXPECT_EQ(closer.errorReports(), 0);
}

TEST(SearchField, ArrowKeysAndAClickChooseAmongTheMatches)
{
    PaintMap map;
    OpenActive(map);
    ModalCloser closer;

    // Down moves to the second match, Enter chooses it.
    QPointer<RegionSearch> search = OpenSearch(*map.form);
    ASSERT_TRUE(search);
    QTest::keyClicks(search->Edit1, QStringLiteral("ameri"));
    QTest::keyClick(search->Edit1, Qt::Key_Down);
    QTest::keyClick(search->Edit1, Qt::Key_Return);
    Gone(search);
    Outcome o = After(map);
    EXPECT_EQ(o.record, 3);
    EXPECT_EQ(Bitmap(o.bitmap).pixel(SeedOf(2).x(), SeedOf(2).y()), DarkGreen);

    // A click on a listed name chooses it; the name with "&" finds its record.
    search = OpenSearch(*map.form);
    ASSERT_TRUE(search);
    QTest::keyClicks(search->Edit1, QStringLiteral("trin"));
    QListWidget* list = search->ListBox1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    Gone(search);
    o = After(map);
    EXPECT_EQ(o.record, 5);
    EXPECT_EQ(Bitmap(o.bitmap).pixel(SeedOf(4).x(), SeedOf(4).y()), DarkGreen);
    EXPECT_EQ(closer.errorReports(), 0);
}

// Nothing was chosen: the map as it was, the cursor where it was, no fact card.
void ExpectNothingChosen(PaintMap& map, const QImage& before)
{
    QCoreApplication::processEvents();
    EXPECT_EQ(map.bitmap().image(), before);
    EXPECT_EQ(map.form->CurrentRecord, 0);
    EXPECT_EQ(windows::FindWindow(QStringLiteral("Informace")), nullptr);
}

TEST(SearchField, EscapeClosesWithoutChoosing)
{
    PaintMap map;
    OpenActive(map);
    const QImage before = map.bitmap().image();
    QPointer<RegionSearch> search = OpenSearch(*map.form);
    ASSERT_TRUE(search);
    QTest::keyClicks(search->Edit1, QStringLiteral("cesk"));
    QTest::keyClick(search->Edit1, Qt::Key_Escape);
    Gone(search);
    ExpectNothingChosen(map, before);
}

TEST(SearchField, SaysWhenNothingMatchesAndEnterThenChoosesNothing)
{
    PaintMap map;
    OpenActive(map);
    const QImage before = map.bitmap().image();
    QPointer<RegionSearch> search = OpenSearch(*map.form);
    ASSERT_TRUE(search);
    EXPECT_FALSE(search->Label1->isVisible()) << "nothing while the field is empty";

    QTest::keyClicks(search->Edit1, QStringLiteral("xy"));
    ASSERT_TRUE(search->Label1->isVisible());
    EXPECT_EQ(search->Label1->text(), QStringLiteral("Nic nenalezeno"));
    EXPECT_FALSE(search->ListBox1->isVisible());
    EXPECT_TRUE(search->rect().contains(search->Label1->geometry())) << "the field makes room for it";
    QTest::keyClick(search->Edit1, Qt::Key_Return);
    ExpectNothingChosen(map, before);
    ASSERT_TRUE(search) << "Enter leaves the field open";
    EXPECT_TRUE(search->isVisible());

    // Typing on to a match, or back to nothing, takes the remark away.
    QTest::keyClick(search->Edit1, Qt::Key_Backspace);
    QTest::keyClick(search->Edit1, Qt::Key_Backspace);
    EXPECT_FALSE(search->Label1->isVisible()) << "the field is empty again";
    QTest::keyClicks(search->Edit1, QStringLiteral("cesk"));
    EXPECT_FALSE(search->Label1->isVisible());
    EXPECT_EQ(Listed(search), QStringList{QStringLiteral("Česko")});
    QTest::keyClick(search->Edit1, Qt::Key_Escape);
    Gone(search);
}

TEST(SearchField, WithoutAMapCtrlFDoesNothing)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const int windowsBefore = QApplication::topLevelWidgets().size();
    EXPECT_EQ(OpenSearch(form), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST(SearchField, AddsNothingToTheMenusOrTheWindow)
{
    PaintMap map;
    OpenActive(map);
    const auto actionsOf = [](QWidget* w) { return w->actions(); };
    const QList<QAction*> barBefore = actionsOf(map.form->MainMenu1);
    const QList<QAction*> systemBefore = actionsOf(map.form->System1);
    const QList<QAction*> windowBefore = actionsOf(map.form.get());
    const int childrenBefore = static_cast<int>(map.form->findChildren<QWidget*>().size());

    QPointer<RegionSearch> search = OpenSearch(*map.form);
    ASSERT_TRUE(search);
    QTest::keyClick(search->Edit1, Qt::Key_Escape);
    Gone(search);

    EXPECT_EQ(actionsOf(map.form->MainMenu1), barBefore);
    EXPECT_EQ(actionsOf(map.form->System1), systemBefore);
    EXPECT_EQ(actionsOf(map.form.get()), windowBefore);
    EXPECT_EQ(static_cast<int>(map.form->findChildren<QWidget*>().size()), childrenBefore);
}

} // namespace
