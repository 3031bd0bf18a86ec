#include "sources.h"

#include <QDir>

namespace atlas {

void buildAtlas(const Inputs& in, const QString& out, QTextStream& log) {
    QDir().mkpath(out);
    buildStartPicture(in, out);
    buildOstrava(in, out, log);
    buildMoravia(in, out, log);
    buildCzech(in, out, log);
    buildSlovak(in, out, log);
    buildPolish(in, out, log);
    buildWorld(in, out, log);
}

}  // namespace atlas
