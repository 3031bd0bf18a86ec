#include "data/table.h"
#include "platform/errors.h"
#include "support/programfolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <utime.h>

namespace {

std::string NameOf(TableCache& cache, const QString& path)
{
    const RegionTable* t = cache.find(path);
    if (!t)
        return "<none>";
    const std::string* cell = t->cell(static_cast<std::size_t>(t->lineOfRecord(1)), t->columnIndex("Nazev"));
    return cell ? *cell : "<no cell>";
}

class TableCacheTest : public ::testing::TestWithParam<TableCache::Watch> {};

// Whatever the way of noticing changes, every call sees the file as it is at that moment.
TEST_P(TableCacheTest, ServesWhatAFreshReadGives)
{
    ProgramFolder folder;
    TableCache cache(GetParam());
    const QString path = folder.file("t.csv");
    EXPECT_EQ(cache.find(path), nullptr);
    EXPECT_THROW(cache.open(path), FileError);

    folder.write("t.csv", "Cislo;Nazev\n1;Alfa\n");
    EXPECT_EQ(NameOf(cache, path), "Alfa");
    folder.write("t.csv", "Cislo;Nazev\n1;Beta\n"); // same size, same moment
    EXPECT_EQ(NameOf(cache, path), "Beta");

    const QByteArray native = QFile::encodeName(path);
    struct utimbuf old {1000000000, 1000000000};
    ASSERT_EQ(utime(native.constData(), &old), 0);
    EXPECT_EQ(NameOf(cache, path), "Beta");
    folder.write("t.csv", "Cislo;Nazev\n1;Gama and more\n");
    EXPECT_EQ(NameOf(cache, path), "Gama and more");
    QFile::remove(path);
    EXPECT_EQ(NameOf(cache, path), "<none>");
}

INSTANTIATE_TEST_SUITE_P(Watching, TableCacheTest,
                         ::testing::Values(TableCache::Watch::Folders, TableCache::Watch::None),
                         [](const auto& info) {
                             return info.param == TableCache::Watch::Folders ? "WatchingFolders" : "WithoutWatching";
                         });

TEST(RegionTable, ParsesRecordsAndCells)
{
    RegionTable t("Cislo;Nazev;Kraj\r\n12;Praha\r\n 13 ;Brno;JM\r\nnone\r\n");
    EXPECT_EQ(t.lineCountAfterHeader(), 3);
    EXPECT_EQ(t.lineOfRecord(13), 1);
    EXPECT_EQ(t.recordNumber(2), 0) << "a line without a semicolon is record 0";
    EXPECT_EQ(t.cell(0, 2), nullptr) << "a short line has no such cell";
    EXPECT_EQ(*t.cell(1, 2), "JM");
    EXPECT_EQ(FindColumn("Cislo;SPZ1;SPZ", "SPZ"), 1);
    EXPECT_EQ(FindColumn("Cislo;SPZ1;SPZ", "Nazev"), -1);
    EXPECT_EQ(RegionTable("").lineCountAfterHeader(), -1);
}

} // namespace
