// The list window itself: where it opens, and how it shows lines wider than itself.
#include "card/listform.h"
#include "platform/frame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ListWindow, CentredWhenFirstShownAndLeftWhereMovedWhenRestored)
{
    TListForm list;
    list.addLine(QStringLiteral("1. Rusko (17 098 246)"));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(list.pos(), QPoint(screen.x() + (screen.width() - TListForm::OuterWidth) / 2,
                                 screen.y() + (screen.height() - TListForm::OuterHeightAtDesign) / 2));
    const QPoint moved = list.pos() + QPoint(-40, 25);
    list.move(moved);
    // Minimised and shown again by the window system.
    list.showMinimized();
    list.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(list.pos(), moved);
}

TEST(ListWindow, ALineWiderThanTheListIsShownWholeAndScrolls)
{
    TListForm list;
    const QString shortLine = QStringLiteral("1. Monako (2,02)");
    const QString longLine = QStringLiteral("2. Spojené království Velké Británie a Severního Irska a zámořská území (244 820)");
    // The widest line first: what the others measure says nothing about it.
    list.addLine(longLine);
    list.addLine(shortLine);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(frame::OuterWidth(list.width()), TListForm::OuterWidth) << "the window keeps its width";
    QListWidget* box = list.ListBox1;
    EXPECT_EQ(box->textElideMode(), Qt::ElideNone);
    const int textWidth = box->fontMetrics().horizontalAdvance(longLine);
    ASSERT_GT(textWidth, box->viewport()->width());
    EXPECT_GE(box->visualItemRect(box->item(0)).width(), textWidth) << "the whole line, nothing cut";
    EXPECT_TRUE(box->horizontalScrollBar()->isVisible());
    EXPECT_GT(box->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(box->visualItemRect(box->item(0)).height(), TListForm::LineHeight);
}

} // namespace
