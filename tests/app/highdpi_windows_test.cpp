// The windows on a screen with more device pixels than pixels (scale factors 1.5 and 2), with the
// shipped atlas's own texts: every fact card (the card tests of the atlas, run at the factor),
// the ranking lists and the quiz window through a whole round show every text whole in their
// fonts as measured at that factor, and are drawn in device pixels.
#include "app/form1.h"
#include "card/listform.h"
#include "quiz/quizfixture.h"
#include "quiz/quizform.h"
#include "quiz/session.h"
#include "support/scalefactor.h"
#include "support/textfit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

class WindowsAtScaleFactor : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowsAtScaleFactor, ShowEveryTextWhole)
{
    if (scalefactor::OfThisRun() != 0)
        GTEST_SKIP() << "a child does not start children";
    const scalefactor::ChildRun run = scalefactor::RunAt(QString::fromLatin1(GetParam()),
                                                         QStringLiteral("Scaled/ScaledQuizWindow.*:ScaledWindows.*:"
                                                                        "DefaultAtlas/ShippedCards.*"));
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_EQ(run.skipped, 0) << run.output.toStdString();
    EXPECT_GE(run.passed, 12 + 1 + 4) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Factors, WindowsAtScaleFactor, ::testing::Values("1.5", "2"), [](const auto& info) {
    return std::string("factor_") + (std::string(info.param) == "1.5" ? "1_5" : "2");
});

// ---------------------------------------------------------------------------------------------

// A main window in the shipped atlas's folder with `map` open. Nothing here writes there.
class AtlasMap {
public:
    explicit AtlasMap(const QString& map) : form(QStringLiteral(ORBELIA_ATLAS_MAPS "/"))
    {
        for (QAction* a : form.Mapy1->actions())
            if (a->text() == map)
                a->trigger();
        EXPECT_TRUE(form.MapBase.endsWith(map));
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    quizfixture::TemporarySettings settings; // where a quiz keeps its best results
    TForm1 form;
};

// Whether `window` is drawn in device pixels: its picture has as many as the screen gives it.
bool DrawnInDevicePixels(QWidget& window)
{
    return window.grab().devicePixelRatio() == scalefactor::OfThisRun();
}

TEST(ScaledWindows, RankingListsShowEveryLineWhole)
{
    SKIP_UNLESS_SCALED();
    AtlasMap atlas(QStringLiteral("07 Evropa"));
    TForm1& form = atlas.form;
    for (QAction* ranking : {form.Rozloha1, form.podleobyvatel1, form.internetovdomny1, form.pehledtelpedvoleb1}) {
        SCOPED_TRACE(ranking->text().toStdString());
        bool seen = false;
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* list = qobject_cast<TListForm*>(w);
                if (!list || !list->isVisible())
                    continue;
                seen = true;
                EXPECT_GT(list->ListBox1->count(), 10);
                const QStringList cut = textfit::CutTexts(*list);
                EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
                EXPECT_TRUE(DrawnInDevicePixels(*list));
                list->close();
            }
        });
        timer.start();
        ranking->trigger();
        timer.stop();
        EXPECT_TRUE(seen);
    }
}

class ScaledQuizWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(ScaledQuizWindow, ShowsEveryTextWholeThroughARound)
{
    SKIP_UNLESS_SCALED();
    AtlasMap atlas(QStringLiteral("07 Evropa"));
    TForm1& form = atlas.form;
    QAction* item = nullptr;
    for (QAction* a : {form.Najdinamap1, form.Poznejzem1, form.Poznejvlajku1, form.Otzkyzdaj1})
        if (a->objectName() == QLatin1String(GetParam()))
            item = a;
    ASSERT_NE(item, nullptr) << GetParam();
    form.QuizRandom.seed(7);
    emit form.Kvz1->aboutToShow();
    item->trigger();
    ASSERT_NE(form.Quiz(), nullptr);
    TQuizForm* window = form.Quiz()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(DrawnInDevicePixels(*window));

    QStringList cut;
    int questions = 0;
    // Skipped one by one with Enter (which also goes on from the answer a skip shows), the
    // questions come to their end: the result and the misses.
    int steps = 0;
    while (!window->Lvysledek->isVisible() && steps < 100) {
        ++steps;
        QCoreApplication::processEvents();
        questions += window->Preskocit1->isVisible() ? 1 : 0;
        for (const QString& c : textfit::CutTexts(*window))
            cut << QStringLiteral("step %1: %2").arg(steps).arg(c);
        QTest::keyClick(window, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(window->Lvysledek->isVisible()) << "the round ends";
    EXPECT_GE(questions, 10);
    for (const QString& c : textfit::CutTexts(*window))
        cut << QStringLiteral("the summary: %1").arg(c);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scaled, ScaledQuizWindow,
                         ::testing::Values("Najdinamap1", "Poznejzem1", "Poznejvlajku1", "Otzkyzdaj1"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
