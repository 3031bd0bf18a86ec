// The atlas tests need a GUI application for fonts, images and SVG, on the offscreen platform.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "../../tests/support/temporaryhome.h"

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    const TemporaryHome home; // the font cache and Qt keep nothing in the user's home
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
