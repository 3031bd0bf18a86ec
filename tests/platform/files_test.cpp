// Every reader of a data file refuses a name that is no regular file, without opening it: a
// named pipe would hold the program until some writer came.
#include "load_failure.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/jpeg.h"
#include "platform/picture.h"
#include "platform/picturefile.h"
#include "support/filesizelimit.h"
#include "support/namedpipe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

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
                      PipeReader{"map_file_bytes", "07 Svet.bmp", [](const QString& p) { ReadPictureFileBytes(p); }},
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

// A write that fails names the system's reason, and the file that was there stays whole.
TEST(WriteFileAtomically, AFailureGivesItsReasonAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("Mapa.sav"), "Klic;Barva\r\n1;255\r\n");
    const auto failure = [&](const QString& target, auto&& during) -> QString {
        try {
            during([&] { WriteFileAtomically(target, std::string(4096, 'x')); });
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), QDir::toNativeSeparators(target));
            return e.message();
        }
        ADD_FAILURE() << "no failure writing " << target.toStdString();
        return {};
    };

    // The disk fills up while the file is written.
    const QString full = failure(path, [](auto&& write) {
        FileSizeLimit limit(64);
        write();
    });
    EXPECT_EQ(full.toStdString(), QStringLiteral("Write error (%1)").arg(QString::fromLocal8Bit(std::strerror(EFBIG))).toStdString());
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("Klic;Barva\r\n1;255\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Mapa.sav")})
        << "no temporary file left behind";

    // A folder that is not there: the file cannot even be created.
    const QString missing = failure(dir.filePath(QStringLiteral("nic/Mapa.sav")), [](auto&& write) { write(); });
    EXPECT_TRUE(missing.startsWith(QStringLiteral("Cannot create file ("))) << missing.toStdString();
    EXPECT_FALSE(missing.contains(QStringLiteral("cancel"), Qt::CaseInsensitive)) << missing.toStdString();
}

} // namespace
