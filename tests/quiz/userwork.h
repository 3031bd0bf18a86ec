#pragma once
// The user's work as a test sees it, and a piece of work to set aside: for the tests of every
// mode that sets the user's work aside and must put it back byte for byte.
#include "quiz/quizfixture.h"

#include "paint/history.h"
#include "platform/windows.h"

#include <QStringList>

namespace quizfixture {

// What a test can see of the user's work.
struct Work {
    QImage picture;
    std::size_t undoSteps = 0;
    std::size_t redoSteps = 0;
    TColor colour = 0;
    int record = 0;
    QStringList windows; // caption and place of every visible window but the main one
    bool operator==(const Work&) const = default;
};

// A window as the work lists it: its caption, place and size.
inline QString WindowLine(const QWidget& w)
{
    return QStringLiteral("%1 @%2,%3 %4x%5").arg(w.windowTitle()).arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height());
}

inline Work WorkOf(TForm1& form)
{
    Work w{form.Image1()->bitmap().image().copy(), form.History().undoSteps(), form.History().redoSteps(),
           form.CurrentColor, form.CurrentRecord, {}};
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &form && top->isVisible() && top->windowType() != Qt::Popup && top->windowType() != Qt::ToolTip)
            w.windows << WindowLine(*top);
    w.windows.sort();
    return w;
}

// The work as it was, part by part, so that a failure says which part came back otherwise.
inline void ExpectWorkBack(const Work& after, const Work& before)
{
    EXPECT_TRUE(after.picture == before.picture) << "the painting";
    EXPECT_EQ(after.undoSteps, before.undoSteps);
    EXPECT_EQ(after.redoSteps, before.redoSteps);
    EXPECT_EQ(after.colour, before.colour);
    EXPECT_EQ(after.record, before.record);
    EXPECT_EQ(after.windows, before.windows);
}

// Paints two regions in two colours, undoes the second (so that there is a redo), opens a fact
// card and a total window, and leaves the cursor on a record of its own.
inline void PaintSomething(QuizMapFixture& map)
{
    TForm1& form = *map.form;
    map.press(map.grid.seed(0, 0));
    form.Zelen1Click(form.erven1);
    map.press(map.grid.seed(1, 0));
    map.press(map.grid.seed(2, 0));
    form.Zpt1->trigger();
    map.press(map.grid.seed(1, 0), Qt::RightButton); // the card of B, painted red already
    form.Souetrozlohy1->trigger();
    QCoreApplication::processEvents();
    form.CurrentRecord = 4;
    ASSERT_NE(windows::FindWindow(QStringLiteral("Informace")), nullptr);
    ASSERT_EQ(form.History().redoSteps(), 1u);
}

} // namespace quizfixture
