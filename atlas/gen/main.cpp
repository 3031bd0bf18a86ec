// The atlas generator: makes the default maps of the program folder from open data.
// Usage: orbelia_atlas_gen <regional sources> <node_modules> <facts> <output folder>
#include "sources.h"

#include <QGuiApplication>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    // Fonts and SVG rendering need a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::cerr << "usage: orbelia_atlas_gen <regional sources> <node_modules> <facts> <output folder>\n";
        return 2;
    }
    const atlas::Inputs in{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])};
    const QString out = QString::fromLocal8Bit(argv[4]);
    QTextStream log(stdout);
    try {
        atlas::buildAtlas(in, out, log);
    } catch (const std::exception& e) {
        std::cerr << "orbelia_atlas_gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
