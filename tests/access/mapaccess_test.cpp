// The map as assistive technology reads it, through QAccessible as a screen reader's bridge
// reads it: the regions of a small grid map as children with names, descriptions, colours,
// states and boxes; the focus moved by keys and a press told as events; the quiz keeping the
// names to itself; the card's fields named.
#include "access/cardfields.h"
#include "access/listening.h"
#include "access/regiontexts.h"
#include "card/infoform.h"
#include "keys/mapkeyboard.h"
#include "platform/label.h"
#include "platform/windows.h"
#include "quiz/quizfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace quizfixture;

namespace {

constexpr TColor DarkGreen = 0x008000;

class AccessMap : public QuizMapFixture {
public:
    // A failed assertion leaves only this helper, not the test that called it. The window has to
    // be active because a widget in an inactive window does not report keyboard focus.
    void openActive()
    {
        open();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QAccessibleInterface* map() { return QAccessible::queryAccessibleInterface(form->Image1()); }
    // Finds a region by the exact name it tells at this moment, or gives null. During a quiz the
    // regions tell their places instead, so they cannot be looked up this way.
    QAccessibleInterface* region(const QString& name)
    {
        QAccessibleInterface* m = map();
        for (int i = 0; i < m->childCount(); ++i)
            if (m->child(i)->text(QAccessible::Name) == name)
                return m->child(i);
        return nullptr;
    }
    // The map focused by Tab, as a keyboard user reaches it.
    void focusMap()
    {
        form->Image1()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Image1()->hasFocus(); }));
    }
    // The box of cell (c, r) where the map shows it, on the screen.
    QRect shownCell(int c, int r)
    {
        // Cells lie 11 pixels apart, starting at 1. With a Side of 10, cell (2, 0) covers x 23 to
        // 32 and y 1 to 10, and one pixel separates it from the next cell.
        const QRect cell(1 + 11 * c, 1 + 11 * r, Side, Side);
        const QRect shown = form->Image1()->widgetRect(cell);
        // widgetRect has already applied the zoom, so only the corner needs moving to screen
        // coordinates; the size stays.
        return QRect(form->Image1()->mapToGlobal(shown.topLeft()), shown.size());
    }
};

// Assistive technology listening while the grid map is open in an active window.
class MapAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!listening::Listening::possible())
            GTEST_SKIP() << "accessibility cannot be switched on without Qt's platform layer";
        // Listening starts before the map opens, so accessibility is already active while the
        // window is built and its first events are heard too.
        heard.emplace();
        // A fatal failure during SetUp, also one inside this helper, keeps gtest from running the
        // test body.
        m.openActive();
    }
    std::optional<listening::Listening> heard;
    AccessMap m; // closed before the listening ends
};

// Checks the tree in both directions: each child leads back to the map, and its index is the one
// it was fetched by. The same interface is then read before and after a press, which shows that
// its texts follow the painting and are not fixed when it is created.
TEST_F(MapAccess, EveryRegionIsAChildWithItsNameColourAndFacts)
{
    QAccessibleInterface* map = m.map();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->role(), QAccessible::List);
    // A to G and the tiny state T: the further piece of A is part of A.
    ASSERT_EQ(map->childCount(), 8);
    QStringList names;
    for (int i = 0; i < map->childCount(); ++i) {
        QAccessibleInterface* child = map->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->role(), QAccessible::ListItem);
        EXPECT_EQ(child->parent(), map);
        EXPECT_EQ(map->indexOfChild(child), i);
        EXPECT_TRUE(child->state().focusable);
        // Nothing has given the map keyboard focus yet, so no region may claim it.
        EXPECT_FALSE(child->state().focused);
        names << child->text(QAccessible::Name);
    }
    EXPECT_EQ(names, QStringList({"A", "B", "C", "D", "E", "F", "G", "T"})) << "the region menu's order";

    QAccessibleInterface* a = m.region(QStringLiteral("A"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("nenatřeno"));
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("nenatřeno. Rozloha: 100 km², Obyvatel: 1 000"));
    EXPECT_EQ(m.region(QStringLiteral("T"))->text(QAccessible::Description),
              QStringLiteral("nenatřeno. Rozloha: 1 km², Obyvatel: 10"));

    // Calls the form's handler directly with the seed point's coordinates, without sending a mouse
    // event through the widget.
    m.form->Image1MouseDown(Qt::LeftButton, m.grid.seed(0, 0).x(), m.grid.seed(0, 0).y());
    ASSERT_EQ(m.at(m.grid.seed(0, 0)), DarkGreen);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("Tmavě zelená"));
    EXPECT_TRUE(a->text(QAccessible::Description).startsWith(QStringLiteral("Tmavě zelená. Rozloha: 100 km²")));
}

// Compares the description with the card's own labels instead of fixed texts, so a change of
// number format has to reach both.
TEST_F(MapAccess, TheFactsAreWhatTheCardWrites)
{
    // The right button opens the card and also paints the region, which is why the description
    // expected below begins with the paint colour and not with the word for unpainted.
    m.form->Image1MouseDown(Qt::RightButton, m.grid.seed(1, 0).x(), m.grid.seed(1, 0).y());
    auto* card = qobject_cast<TInfoForm*>(windows::FindWindow(QStringLiteral("Informace")));
    ASSERT_NE(card, nullptr);
    // simplified() trims the ends and reduces each run of spaces to one, so padding inside the
    // labels does not count as a difference.
    const QString facts = card->Lrozloha->text().simplified() + QStringLiteral(", ") + card->Lobyvatel->text().simplified();
    EXPECT_EQ(m.region(QStringLiteral("B"))->text(QAccessible::Description), QStringLiteral("Tmavě zelená. ") + facts);
    card->close();
}

// A region in several pieces has one box around them all. For A that joins cell (0, 0), x 1 to 10
// and y 1 to 10, with cell (3, 1), x 34 to 43 and y 12 to 21: at zoom 1 a box 43 wide and 21 high.
TEST_F(MapAccess, ARegionsBoxIsWhereTheMapShowsItAtTheZoom)
{
    QAccessibleInterface* c = m.region(QStringLiteral("C"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->rect(), m.shownCell(2, 0));
    EXPECT_EQ(c->rect().size(), QSize(Side, Side));
    // The further piece of A widens A's box over the row below.
    EXPECT_EQ(m.region(QStringLiteral("A"))->rect(), m.shownCell(0, 0) | m.shownCell(3, 1));
    for (int i = 0; i < 5; ++i)
        m.form->FormKeyPress(QLatin1Char('+'));
    ASSERT_DOUBLE_EQ(m.form->ZoomX, 1.5);
    // The interface fetched before zooming is asked again, so the box has to be worked out from
    // the present zoom and not remembered.
    EXPECT_EQ(c->rect(), m.shownCell(2, 0));
    // A check by plain number, 10 pixels times 1.5, because the expected box above is itself
    // computed by the map widget.
    EXPECT_EQ(c->rect().width(), 15);
}

TEST_F(MapAccess, KeyboardFocusMovesAreFocusEventsOfTheRegion)
{
    m.focusMap();
    // Drops the events that focusing the map caused, so the counts below cover the keys alone.
    heard->clear();
    QTest::keyClick(m.form->Image1(), Qt::Key_Home);
    std::vector<listening::Heard> focus = heard->of(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    // The event is sent for the map widget and picks out the region by child index; the name and
    // value heard are those of that child, A at index 0.
    EXPECT_EQ(focus.back().object, m.form->Image1());
    EXPECT_EQ(focus.back().child, 0);
    EXPECT_EQ(focus.back().name, QStringLiteral("A"));
    EXPECT_EQ(focus.back().value, QStringLiteral("nenatřeno"));
    EXPECT_TRUE(focus.back().focused);
    EXPECT_EQ(m.map()->focusChild(), m.region(QStringLiteral("A")));

    QTest::keyClick(m.form->Image1(), Qt::Key_Right);
    focus = heard->of(QAccessible::Focus);
    // The list was not cleared after Home, so it holds that event and the new one; exactly one may
    // be added per key.
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus.back().name, QStringLiteral("B"));
    EXPECT_TRUE(m.region(QStringLiteral("B"))->state().focused);
    EXPECT_FALSE(m.region(QStringLiteral("A"))->state().focused);
}

// One press is told in two ways: changed descriptions, for a reader that looks at the region or
// the map, and a single alert whose text can be spoken as it is.
TEST_F(MapAccess, APressTellsWhatItChanged)
{
    m.focusMap();
    // Home puts the focus on A, so that Return has a region to press. The events of this move are
    // cleared before the press.
    QTest::keyClick(m.form->Image1(), Qt::Key_Home);
    heard->clear();
    QTest::keyClick(m.form->Image1(), Qt::Key_Return);
    ASSERT_EQ(m.at(m.grid.seed(0, 0)), DarkGreen);
    const std::vector<listening::Heard> changed = heard->of(QAccessible::DescriptionChanged);
    ASSERT_EQ(changed.size(), 2u) << "the region, then the map";
    EXPECT_EQ(changed[0].child, 0);
    EXPECT_EQ(changed[0].value, QStringLiteral("Tmavě zelená"));
    // In Qt a child index of -1 means that the event concerns the object itself, here the whole
    // map.
    EXPECT_EQ(changed[1].child, -1);
    const std::vector<listening::Heard> alerts = heard->of(QAccessible::Alert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].object, m.form->Image1());
    EXPECT_EQ(alerts[0].description, QStringLiteral("A, Tmavě zelená"));

    // A press by mouse is told the same way; a press that changes nothing tells nothing.
    heard->clear();
    // A second press in the same colour takes the paint off again, so the alert names A as
    // unpainted.
    m.press(m.grid.seed(0, 0));
    ASSERT_EQ(heard->of(QAccessible::Alert).size(), 1u);
    EXPECT_EQ(heard->of(QAccessible::Alert)[0].description, QStringLiteral("A, nenatřeno"));
    heard->clear();
    // The last pixel in the corner belongs to no region, so this press leaves the painting as it
    // is.
    m.press(QPoint(m.grid.width() - 1, m.grid.height() - 1));
    EXPECT_TRUE(heard->of(QAccessible::Alert).empty());
}

TEST_F(MapAccess, AnActionOfTheRegionPressesAtItsSeedPoint)
{
    // An interface that offers no actions would give null here. The names are compared as an
    // ordered list, so press has to come before the menu.
    QAccessibleActionInterface* actions = m.region(QStringLiteral("D"))->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(),
              QStringList({QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction()}));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(m.wholeCell(3, 0, DarkGreen));
}

// Regions are children of one opened map. Opening another has to remove their interfaces from Qt's
// registry, or a screen reader could go on asking about regions that are gone.
TEST_F(MapAccess, AnotherMapMakesTheOldRegionsInvalid)
{
    QAccessibleInterface* a = m.region(QStringLiteral("A"));
    ASSERT_TRUE(a && a->isValid());
    // The number is taken while the interface still lives. After the map changes the pointer must
    // not be used, whereas looking up an unknown number simply gives null.
    const QAccessible::Id id = QAccessible::uniqueId(a);
    m.choose(QStringLiteral("Mapa"));
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << "deleted with its map";
    // The new map has as many regions with the same names, so it is the number looked up above,
    // not these texts, that tells old children from new.
    EXPECT_EQ(m.map()->childCount(), 8);
    EXPECT_EQ(m.map()->child(0)->text(QAccessible::Name), QStringLiteral("A"));
}

// Follows a quiz through a skipped question, a right answer and a wrong one. At each step the
// alerts must say what the quiz window shows, while the map's children give no name or fact that
// would betray the answer.
TEST_F(MapAccess, DuringAQuizARegionIsToldByItsPlaceAndTheVerdictIsAnnounced)
{
    QuizSession* quiz = m.start(m.form->Najdinamap1);
    ASSERT_NE(quiz, nullptr);
    TQuizForm* window = quiz->window();
    QAccessibleInterface* map = m.map();
    ASSERT_EQ(map->childCount(), 8);
    for (int i = 0; i < map->childCount(); ++i) {
        const QString name = map->child(i)->text(QAccessible::Name);
        // A place reads as a number out of the total, in the form "území 3 z 8"; only the words
        // around the number are checked.
        EXPECT_TRUE(name.startsWith(QStringLiteral("území ")) && name.endsWith(QStringLiteral(" z 8"))) << name.toStdString();
        EXPECT_FALSE(map->child(i)->text(QAccessible::Description).contains(QStringLiteral("Rozloha")))
            << "the facts could name it too";
    }

    // The question is announced as it shows.
    heard->clear();
    const std::string first = m.nameOf(quiz->question()->answer);
    window->Preskocit1->click(); // given up: the answer is shown and named
    window->Preskocit1->click(); // and the next question comes
    const std::string second = m.nameOf(quiz->question()->answer);
    // Both clicks are in this list, so alerts about the answer shown may come first. Only the last
    // one has to be the new question.
    std::vector<listening::Heard> alerts = heard->of(QAccessible::Alert);
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().object, window->Lotazka);
    EXPECT_EQ(alerts.back().description, window->Lotazka->text());
    EXPECT_TRUE(window->Lotazka->text().contains(QString::fromStdString(second)));
    EXPECT_FALSE(alerts.back().name.isEmpty());

    // A right answer, then a wrong one, each with its verdict.
    heard->clear();
    // The answer is a record, which seedOf turns into the point to press.
    m.press(m.seedOf(quiz->question()->answer));
    alerts = heard->of(QAccessible::Alert);
    // At least two, because other alerts may follow; the verdict has to be first and the next
    // question second, or the listener would hear them out of order.
    ASSERT_GE(alerts.size(), 2u);
    EXPECT_EQ(alerts.front().object, window->Lspravne);
    EXPECT_EQ(alerts.front().description, QStringLiteral("Správně"));
    EXPECT_EQ(alerts[1].object, window->Lotazka) << "then the next question";

    heard->clear();
    // Kept in a variable so that the search below compares every region with the same answer.
    const int answer = quiz->question()->answer;
    int wrong = 0;
    // Leaves the last region whose name differs from the answer's. Names are compared, not
    // records, so a further piece carrying the answer's name is never taken for a wrong answer.
    for (const QuizRegion& r : quiz->map().regions())
        if (r.name != m.nameOf(answer))
            wrong = r.record;
    m.press(m.seedOf(wrong));
    alerts = heard->of(QAccessible::Alert);
    ASSERT_FALSE(alerts.empty());
    bool verdict = false;
    // The verdict may stand anywhere among the alerts here, since the map can tell what the press
    // showed as well.
    for (const listening::Heard& h : alerts)
        verdict = verdict || (h.object == window->Lspravne && h.description == QStringLiteral("Špatně"));
    EXPECT_TRUE(verdict);
    // What the wrong press showed on the map is told by the region's place.
    for (const listening::Heard& h : alerts)
        if (h.object == m.form->Image1())
            EXPECT_TRUE(h.description.startsWith(QStringLiteral("území "))) << h.description.toStdString();
    (void)first;
}

// The counterpart without a listener: the quiz must not write announcement texts into its labels
// when nobody is there to hear them.
TEST(MapWithoutAssistiveTechnology, NothingIsAnnounced)
{
    // The test means nothing while accessibility is on, so it stops here in that case. The
    // listener's destructor switches it off, which lets this test run after the ones above in the
    // same process.
    ASSERT_FALSE(QAccessible::isActive());
    AccessMap m;
    m.openActive();
    QuizSession* quiz = m.start(m.form->Najdinamap1);
    ASSERT_NE(quiz, nullptr);
    // A right answer is the step that produces both a verdict and a new question for a listener,
    // so both labels would have been written to.
    m.press(m.seedOf(quiz->question()->answer));
    EXPECT_TRUE(quiz->window()->Lotazka->accessibleDescription().isEmpty());
    EXPECT_TRUE(quiz->window()->Lspravne->accessibleDescription().isEmpty());
}

// Needs no listener, because the names and descriptions are properties of the label widgets and
// can be read with accessibility off. The caption goes into the name and the bare value into the
// description, so a reader does not hear the caption twice.
TEST(CardAccess, FieldLabelsCarryTheirFieldNames)
{
    AccessMap m;
    m.openActive();
    m.form->Image1MouseDown(Qt::RightButton, m.grid.seed(0, 0).x(), m.grid.seed(0, 0).y());
    auto* card = qobject_cast<TInfoForm*>(windows::FindWindow(QStringLiteral("Informace")));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Lrozloha->accessibleName(), QStringLiteral("Rozloha"));
    EXPECT_EQ(card->Lrozloha->accessibleDescription(), QStringLiteral("100 km²"));
    EXPECT_EQ(card->Lobyvatel->accessibleName(), QStringLiteral("Obyvatel"));
    EXPECT_EQ(card->Lobyvatel->accessibleDescription(), QStringLiteral("1 000"));
    EXPECT_EQ(card->Lnazev->accessibleName(), QStringLiteral("Název"));
    EXPECT_EQ(card->Lnazev->accessibleDescription(), QStringLiteral("A"));
    EXPECT_EQ(card->Lmena->accessibleName(), QStringLiteral("Měna"));
    EXPECT_EQ(card->Lmena->accessibleDescription(), QStringLiteral("euro"));
    EXPECT_EQ(card->Lmpz->accessibleName(), QStringLiteral("MPZ"));
    EXPECT_EQ(card->Lmpz->accessibleDescription(), QStringLiteral("AA"));
    card->close();
}

struct FieldCase {
    // Becomes part of the test's name, where gtest allows only letters, digits and underscores and
    // wants each name once.
    const char* label;
    const char* shown;
    const char* name;
    const char* value;
};

class CardFieldOfLabel : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CardFieldOfLabel, NamesTheFieldByTheWordsBeforeItsColon)
{
    const FieldCase& c = GetParam();
    // "Pole" is the name to fall back on when the text itself yields none.
    const CardField field = CardFieldOf(QString::fromUtf8(c.shown), QStringLiteral("Pole"));
    EXPECT_EQ(field.name, QString::fromUtf8(c.name));
    EXPECT_EQ(field.value, QString::fromUtf8(c.value));
}

// The name is what stands before the colon and the value what follows, without the spaces around
// it: "Obyvatel:   500" gives "Obyvatel" and "500". Without a colon, or with nothing after it, the
// whole text is the value under the fallback name: "MPZ:" stays "MPZ:", and "Slovensko " loses its
// last space.
INSTANTIATE_TEST_SUITE_P(Texts, CardFieldOfLabel,
    ::testing::Values(FieldCase{"Area", "Rozloha:  78 866 km²", "Rozloha", "78 866 km²"},
                      FieldCase{"Population", "Obyvatel:   500", "Obyvatel", "500"},
                      FieldCase{"FounderWithoutYear", "Rok vzniku:  (F)", "Rok vzniku", "(F)"},
                      FieldCase{"OstravaJoining", "Připojení k Ostravě: 1924", "Připojení k Ostravě", "1924"},
                      FieldCase{"SeatOfPolishRegion", "Sídlo: Kraków", "Sídlo", "Kraków"},
                      FieldCase{"NoColon", "Slovensko ", "Pole", "Slovensko"},
                      FieldCase{"ColonAtTheEnd", "MPZ:", "Pole", "MPZ:"},
                      FieldCase{"Empty", "", "Pole", ""}),
    [](const auto& info) { return std::string(info.param.label); });

struct ColourCase {
    const char* label;
    // Red is the lowest byte and blue the highest, the reverse of the usual web order: 0x0000FF is
    // red and 0x00FFFF yellow.
    TColor colour;
    const char* caption;
};

class ColourCaptionOf : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourCaptionOf, IsTheMenusNameOrSaysUnpainted)
{
    EXPECT_EQ(ColourCaption(GetParam().colour), QString::fromUtf8(GetParam().caption));
}

// Silver is the colour of an unpainted region, so it gets that word instead of a colour name.
// 0x00C000 differs from dark green only in its middle byte and still counts as another colour: the
// match is exact, not to the nearest.
INSTANTIATE_TEST_SUITE_P(Colours, ColourCaptionOf,
    ::testing::Values(ColourCase{"Silver", 0xC0C0C0, "nenatřeno"}, ColourCase{"DarkGreen", 0x008000, "Tmavě zelená"},
                      ColourCase{"Red", 0x0000FF, "Červená"}, ColourCase{"Yellow", 0x00FFFF, "Žlutá"},
                      ColourCase{"OutsideThePalette", 0x00C000, "jiná barva"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
