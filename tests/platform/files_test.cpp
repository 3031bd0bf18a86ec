// Every reader of a data file refuses a name that is no regular file, without opening it: a
// named pipe would hold the program until some writer came.
#include "load_failure.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/jpeg.h"
#include "platform/picture.h"
#include "support/namedpipe.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <ostream>

namespace {

struct PipeReader {
    const char* what;
    const char* fileName;
    std::function<void(const QString&)> read;
};

std::ostream& operator<<(std::ostream& os, const PipeReader& r) { return os << r.what; }

class ReaderOfAPipe : public ::testing::TestWithParam<PipeReader> {};

TEST_P(ReaderOfAPipe, RefusesItUnopened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(GetParam().fileName));
    NamedPipe pipe(path);
    ExpectLoadFailure(GetParam().read, path, Failure::File);
    EXPECT_FALSE(pipe.opened());
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ReaderOfAPipe,
    ::testing::Values(PipeReader{"table_bytes", "07 Svet.csv", [](const QString& p) { ReadFileBytes(p); }},
                      PipeReader{"map_bitmap", "07 Svet.bmp", [](const QString& p) { Bitmap::load(p); }},
                      PipeReader{"start_picture", "Obrazek1.jpg", [](const QString& p) { LoadJpeg(p); }},
                      PipeReader{"flag_icon", "Francie.ico",
                                 [](const QString& p) {
                                     TImage image(QStringLiteral("Image1"), nullptr);
                                     image.loadFromFile(p);
                                 }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RegularFile, OpensOnlyWhatIsThere)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("Cr.psc"), "11000 Praha\n");
    QFile file;
    OpenRegularFile(file, path);
    EXPECT_EQ(file.readAll(), QByteArray("11000 Praha\n"));

    QFile missing;
    ExpectLoadFailure([&](const QString& p) { OpenRegularFile(missing, p); }, dir.filePath(QStringLiteral("nic")),
                      Failure::File);
    QFile folder;
    ExpectLoadFailure([&](const QString& p) { OpenRegularFile(folder, p); }, dir.path(), Failure::File);
    EXPECT_FALSE(folder.isOpen());
}

} // namespace
