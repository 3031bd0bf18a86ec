// The committed atlas is what the generator makes of the sources: regenerated into a temporary
// folder, every file comes out byte for byte as committed, and no file is missing or extra.
#include "sources.h"
#include "testsources.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace atlas {
namespace {

QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CommittedAtlas, IsWhatTheSourcesMake) {
    const QString sources = atlasSources(), npm = QStringLiteral(ORBELIA_ATLAS_NPM);
    if (sources.isEmpty() || !QDir(npm).exists("world-countries"))
        GTEST_SKIP() << "the regional sources or the npm data packages are not here (scripts/make-atlas.sh installs them)";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QString log;
    QTextStream stream(&log);
    buildAtlas({sources, npm, QStringLiteral(ORBELIA_ATLAS_FACTS)}, out.path(), stream);
    const QString committed = QStringLiteral(ORBELIA_ATLAS_MAPS);
    const QStringList made = filesUnder(out.path()), shipped = filesUnder(committed);
    EXPECT_EQ(made, shipped) << "the files made and the files committed differ";
    for (const auto& file : made) {
        if (!shipped.contains(file)) continue;
        EXPECT_TRUE(contentOf(out.filePath(file)) == contentOf(QDir(committed).filePath(file)))
            << file.toStdString() << " differs from the committed file: run scripts/make-atlas.sh";
    }
}

}  // namespace
}  // namespace atlas
