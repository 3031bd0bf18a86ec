#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/regional.h"

int main(int argc, char** argv)
{
    // Widgets need a platform; the offscreen one needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orbelia");
    SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
