#pragma once
// The regional sources, when this machine has them: ORBELIA_ATLAS_SOURCES, else the folder the
// build was told of. Without them the checks that need them are left out.
#include <QDir>
#include <QString>

namespace atlas {

inline QString atlasSources() {
    const QString fromEnvironment = qEnvironmentVariable("ORBELIA_ATLAS_SOURCES");
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    const QString hint = QStringLiteral(ORBELIA_ATLAS_SOURCES_HINT);
    return QDir(hint).exists() ? hint : QString();
}

}  // namespace atlas
