// Cards, their lists and total windows used and closed by keys.
#include "paint/mapfixture.h"
#include "card/infoform.h"
#include "card/listform.h"
#include "platform/label.h"
#include "platform/speedbutton.h"
#include "platform/windows.h"
#include "totals/sdlg.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QToolTip>

using namespace paintfixture;

namespace {

// Record 1 'A' on area 0 with two parts that have no area of their own; 2 'B' on area 1.
const std::string Rows = Row(1, "A", 0, 0, "100;1000") + Row(2, "B", 0, 1, "200;2000") + Row(3, "A1", 1, -1, "1;1")
                         + Row(4, "A2", 1, -1, "2;2");

// Makes `w` the window that takes the keys (a dialog's activation is shared with its parent's,
// which the wait alone would take for its own).
void Activate(QWidget* w)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
}

QWidget* ActiveWindowCaptioned(const QString& caption)
{
    QWidget* w = windows::FindWindow(caption);
    if (w)
        Activate(w);
    return w;
}

void Gone()
{
    windows::ProcessMessages();
}

TEST(WindowKeys, TheCardsButtonHasAKeyNamedInItsHintAndEscapeCloses)
{
    PaintMap map;
    map.open(2, Rows);
    map.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map.form.get()));
    map.press(Qt::RightButton, 0);
    auto* card = qobject_cast<TInfoForm*>(ActiveWindowCaptioned(QStringLiteral("Informace")));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->SpeedButton1->isVisible());
    EXPECT_EQ(card->SpeedButton1->focusPolicy(), Qt::NoFocus);
    // The hint as given stays; as it shows it names the key.
    EXPECT_EQ(card->SpeedButton1->toolTip(), QStringLiteral("Neoddělená území"));
    QHelpEvent hint(QEvent::ToolTip, QPoint(5, 5), card->SpeedButton1->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(card->SpeedButton1, &hint);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Neoddělená území (S)"));
    QToolTip::hideText();
    EXPECT_EQ(card->SpeedButton2->shownHint(), QStringLiteral("Seznam obcí podle PSČ (P)"));

    Activate(card);
    QTest::keyClick(card, Qt::Key_S);
    // A button's key presses it as a click would, once it has shown itself pressed.
    EXPECT_TRUE(QTest::qWaitFor([] { return windows::FindWindow(QStringLiteral("Součásti")) != nullptr; }));
    auto* list = qobject_cast<TListForm*>(ActiveWindowCaptioned(QStringLiteral("Součásti")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lines(), (QStringList{"A1", "A2"}));
    ASSERT_TRUE(list->ListBox1->hasFocus());
    // The arrows move along the lines, Enter opens the card of the line.
    QTest::keyClick(list->ListBox1, Qt::Key_Down);
    QTest::keyClick(list->ListBox1, Qt::Key_Down);
    EXPECT_EQ(list->ListBox1->currentRow(), 1);
    QTest::keyClick(list->ListBox1, Qt::Key_Return);
    QStringList shownCards;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<TInfoForm*>(w); c && c->isVisible())
            shownCards << c->Lnazev->text();
    shownCards.sort();
    EXPECT_EQ(shownCards, (QStringList{"A", "A2"}));

    const QPointer<TListForm> listAlive(list);
    Activate(list);
    QTest::keyClick(list->ListBox1, Qt::Key_Escape);
    Gone();
    EXPECT_TRUE(listAlive.isNull()) << "the parts list destroys itself when closed";
    const QPointer<TInfoForm> cardAlive(card);
    QTest::keyClick(card, Qt::Key_Escape);
    Gone();
    EXPECT_TRUE(cardAlive.isNull());
    map.form->ZavriOkna();
}

TEST(WindowKeys, EnterOnTheFirstLineBeforeAnyArrowChoosesIt)
{
    PaintMap map;
    map.open(2, Rows);
    map.press(Qt::RightButton, 0);
    auto* card = qobject_cast<TInfoForm*>(windows::FindWindow(QStringLiteral("Informace")));
    ASSERT_NE(card, nullptr);
    card->SpeedButton1->click();
    auto* list = qobject_cast<TListForm*>(ActiveWindowCaptioned(QStringLiteral("Součásti")));
    ASSERT_NE(list, nullptr);
    list->ListBox1->setFocus();
    QTest::keyClick(list->ListBox1, Qt::Key_Return);
    bool opened = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<TInfoForm*>(w); c && c->isVisible() && c->Lnazev->text() == QStringLiteral("A1"))
            opened = true;
    EXPECT_TRUE(opened);
    map.form->ZavriOkna();
}

TEST(WindowKeys, ATotalWindowClosesWithEscape)
{
    PaintMap map;
    map.open(2, Rows);
    map.press(Qt::LeftButton, 0);
    map.form->Souetrozlohy1->trigger();
    const QString caption = QStringLiteral("Součet rozlohy") + QString(map.form->KolikMezer(), QLatin1Char(' '));
    const QPointer<QWidget> total(ActiveWindowCaptioned(caption));
    ASSERT_FALSE(total.isNull());
    QTest::keyClick(total.data(), Qt::Key_A);
    EXPECT_FALSE(total.isNull()) << "other keys leave it open";
    QTest::keyClick(total.data(), Qt::Key_Escape);
    Gone();
    EXPECT_TRUE(total.isNull());
}

} // namespace
