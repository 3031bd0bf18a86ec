// A quiz answered by keyboard: the map's focus moved from the quiz window or the map, Enter
// answering with the focused region and skipping without one; the names kept out of it.
#include "keys/mapkeyboard.h"
#include "quiz/quizfixture.h"

#include <algorithm>
#include <QPushButton>
#include <QTest>

#include <cctype>
#include <map>

using namespace quizfixture;

namespace {

// The keys that lead from nothing focused to each region of the grid, by the map's order where
// names are hidden (Home is the tiny state T, whose seed point lies highest).
const std::map<std::string, std::vector<Qt::Key>> PathTo = {
    {"T", {Qt::Key_Home}},
    {"D", {Qt::Key_Home, Qt::Key_Left}},
    {"C", {Qt::Key_Home, Qt::Key_Left, Qt::Key_Left}},
    {"B", {Qt::Key_Home, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}},
    {"A", {Qt::Key_Home, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}},
    {"E", {Qt::Key_Home, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Down}},
    {"F", {Qt::Key_Home, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right}},
    {"G", {Qt::Key_Home, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right,
           Qt::Key_Right}},
};

TEST(QuizKeys, FindOnMapIsAnsweredByTheMapsFocusAndEnter)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QuizSession* quiz = map.start(form.Najdinamap1);
    ASSERT_NE(quiz, nullptr);
    TQuizForm* window = quiz->window();
    MapKeyboard& keys = *form.MapKeys();
    QStringList announced;
    QObject::connect(&keys, &MapKeyboard::announced, [&](const QString& t) { announced << t; });

    // Enter skips while no region has the focus, as it always did: the answer is shown and
    // named, and Enter again goes on.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(quiz->questionIndex(), 0u);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_EQ(quiz->questionIndex(), 1u);
    EXPECT_EQ(quiz->misses().size(), 1u);

    // The quiz window's arrow moves the map's focus, and the map takes the keys from there on.
    QTest::keyClick(window, Qt::Key_Home);
    ASSERT_EQ(keys.focused(), keys.map()->mapOrder().front());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.Image1()->hasFocus(); }));
    EXPECT_EQ(announced.back(), QStringLiteral("území 1 z 8")) << "a place, never the name";

    const int right = quiz->rightAnswers();
    for (std::size_t i = 1; i < quiz->questions().size(); ++i) {
        ASSERT_EQ(quiz->questionIndex(), i);
        const std::string name = map.nameOf(quiz->question()->answer);
        SCOPED_TRACE(name);
        // Letters do not jump to a name.
        const int before = keys.focused();
        QTest::keyClick(form.Image1(), static_cast<char>(std::tolower(name.front())));
        EXPECT_EQ(keys.focused(), before);
        keys.mapOpened(); // from nothing focused, the path of the table
        for (const Qt::Key k : PathTo.at(name))
            QTest::keyClick(form.Image1(), k);
        ASSERT_EQ(keys.map()->regions()[static_cast<std::size_t>(keys.focused())].name, QString::fromStdString(name));
        QTest::keyClick(form.Image1(), Qt::Key_Return);
    }
    EXPECT_EQ(quiz->rightAnswers(), right + 7);
    EXPECT_TRUE(quiz->summaryShown());
    for (const QString& text : announced)
        EXPECT_TRUE(text.startsWith(QStringLiteral("území "))) << text.toStdString();
}

TEST(QuizKeys, TheNumberKeysChooseAndTheMapsFocusLeavesTheChoicesAlone)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    QuizSession* quiz = map.start(form.Poznejzem1);
    ASSERT_NE(quiz, nullptr);
    TQuizForm* window = quiz->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
    // Four names are offered: 5 and 6 find no button.
    QTest::keyClick(window, Qt::Key_5);
    QTest::keyClick(window, Qt::Key_6);
    EXPECT_EQ(quiz->questionIndex(), 0u);
    // A press on the map answers nothing here, by keyboard neither.
    QTest::keyClick(window, Qt::Key_Home);
    QTest::keyClick(form.Image1(), Qt::Key_Return);
    EXPECT_EQ(quiz->questionIndex(), 0u);
    // The number keys choose from the map too: the right name's key goes on at once.
    const std::vector<int>& choices = quiz->question()->choices;
    const auto right = std::find(choices.begin(), choices.end(), quiz->question()->answer) - choices.begin();
    ASSERT_LT(right, 4);
    QTest::keyClick(form.Image1(), static_cast<Qt::Key>(Qt::Key_1 + right));
    EXPECT_EQ(quiz->questionIndex(), 1u);
}

} // namespace
