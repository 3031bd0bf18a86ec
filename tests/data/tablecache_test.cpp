#include "data/table.h"
#include "platform/errors.h"
#include "support/programfolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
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

// Every call sees the file as it is at that moment.
TEST(TableCache, ServesWhatAFreshReadGives)
{
    ProgramFolder folder;
    TableCache cache;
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

// Ways in which a table can change behind the name it is read by: through another name of it,
// by the name coming to lie in another folder, through a shared memory mapping, or with its old
// times put back. Each step changes the table, and the next read must show the change.
struct Detour {
    const char* what;
    // Makes the table (named "Alfa") and gives the path it is read by.
    std::function<QString(ProgramFolder&)> make;
    // Changes it so that the given name is read next.
    std::vector<std::function<void(ProgramFolder&, const std::string&)>> changes;
};

std::ostream& operator<<(std::ostream& os, const Detour& d) { return os << d.what; }

std::string TableNamed(const std::string& name) { return "Cislo;Nazev\n1;" + name + "\n"; }

// Writes in place, keeping the file (its inode) as it is.
void Overwrite(const QString& path, const std::string& name)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    const std::string bytes = TableNamed(name);
    f.write(bytes.data(), qint64(bytes.size()));
}

class TableCacheDetour : public ::testing::TestWithParam<Detour> {};

TEST_P(TableCacheDetour, ServesWhatAFreshReadGives)
{
    const Detour& detour = GetParam();
    ProgramFolder folder;
    ASSERT_TRUE(folder.mkdir("mapy/staty"));
    ASSERT_TRUE(folder.mkdir("jinde"));
    TableCache cache;
    const QString path = detour.make(folder);
    ASSERT_EQ(NameOf(cache, path), "Alfa");
    const char* names[] = {"Beta", "Gama", "Delta"};
    for (std::size_t i = 0; i < detour.changes.size(); ++i) {
        SCOPED_TRACE(i);
        detour.changes[i](folder, names[i]);
        EXPECT_EQ(NameOf(cache, path), names[i]);
    }
}

using Change = std::function<void(ProgramFolder&, const std::string&)>;

// Writes the table at `name` in place.
Change WriteAt(const char* name)
{
    return [name](ProgramFolder& f, const std::string& n) { Overwrite(f.file(name), n); };
}

// Moves folders (`from` to `to` in turn), then writes the table at `name`.
Change MoveThenWrite(std::vector<std::pair<const char*, const char*>> moves, const char* name)
{
    return [moves, name](ProgramFolder& f, const std::string& n) {
        for (const auto& [from, to] : moves)
            EXPECT_TRUE(QDir(f.path()).rename(from, to)) << from;
        EXPECT_TRUE(f.mkdir("mapy/staty"));
        Overwrite(f.file(name), n);
    };
}

// Writes the same number of bytes through a shared mapping of the file: no write call, no
// folder report, only the kernel's own update of the file times.
Change WriteThroughMapping(const char* name)
{
    return [name](ProgramFolder& f, const std::string& n) {
        const std::string bytes = TableNamed(n);
        const int fd = ::open(QFile::encodeName(f.file(name)).constData(), O_RDWR);
        ASSERT_GE(fd, 0);
        struct stat st {};
        ASSERT_EQ(::fstat(fd, &st), 0);
        ASSERT_EQ(static_cast<std::size_t>(st.st_size), bytes.size()) << "the names are of one length";
        void* map = ::mmap(nullptr, bytes.size(), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        ASSERT_NE(map, MAP_FAILED);
        std::memcpy(map, bytes.data(), bytes.size());
        EXPECT_EQ(::msync(map, bytes.size(), MS_SYNC), 0);
        ::munmap(map, bytes.size());
    };
}

// Rewrites the table at `name` in place, same size, and puts its old times back as
// `touch -r` and `rsync -t --inplace` do; the table is old enough for its identity to count.
Change RewriteKeepingTimes(const char* name)
{
    return [name](ProgramFolder& f, const std::string& n) {
        const QByteArray path = QFile::encodeName(f.file(name));
        struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), old, 0), 0);
        Overwrite(f.file(name), n);
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), old, 0), 0);
    };
}

void HardLink(ProgramFolder& f, const char* from, const char* to)
{
    EXPECT_EQ(::link(QFile::encodeName(f.file(from)).constData(), QFile::encodeName(f.file(to)).constData()), 0);
}

constexpr const char* Table = "mapy/staty/t.csv";
constexpr const char* Elsewhere = "jinde/t.csv";

const Detour Detours[] = {
    {"symbolic_link",
     [](ProgramFolder& f) {
         Overwrite(f.file(Elsewhere), "Alfa");
         EXPECT_TRUE(QFile::link(f.file(Elsewhere), f.file(Table)));
         return f.file(Table);
     },
     {WriteAt(Elsewhere), WriteAt(Elsewhere)}},
    {"hard_link",
     [](ProgramFolder& f) {
         Overwrite(f.file(Elsewhere), "Alfa");
         HardLink(f, Elsewhere, Table);
         return f.file(Table);
     },
     {WriteAt(Elsewhere), WriteAt(Elsewhere)}},
    {"hard_link_made_after_reading",
     [](ProgramFolder& f) {
         Overwrite(f.file(Table), "Alfa");
         return f.file(Table);
     },
     {[](ProgramFolder& f, const std::string& n) {
          HardLink(f, Table, Elsewhere);
          Overwrite(f.file(Elsewhere), n);
      },
      WriteAt(Elsewhere)}},
    {"shared_mapping",
     [](ProgramFolder& f) {
         Overwrite(f.file(Table), "Alfa");
         return f.file(Table);
     },
     {WriteThroughMapping(Table), WriteThroughMapping(Table)}},
    {"same_size_rewrite_with_old_times_on_a_hard_link",
     [](ProgramFolder& f) {
         Overwrite(f.file(Elsewhere), "Alfa");
         HardLink(f, Elsewhere, Table);
         return f.file(Table);
     },
     {RewriteKeepingTimes(Elsewhere), RewriteKeepingTimes(Table), RewriteKeepingTimes(Elsewhere)}},
    {"folder_renamed_and_replaced",
     [](ProgramFolder& f) {
         Overwrite(f.file(Table), "Alfa");
         return f.file(Table);
     },
     {MoveThenWrite({{"mapy/staty", "mapy/stare"}}, Table), WriteAt(Table), WriteAt(Table)}},
    {"folder_above_renamed_and_replaced",
     [](ProgramFolder& f) {
         Overwrite(f.file(Table), "Alfa");
         return f.file(Table);
     },
     // At last the old folder comes back, moved in whole under the new one's name.
     {MoveThenWrite({{"mapy", "stare mapy"}}, Table), WriteAt(Table),
      MoveThenWrite({{"mapy", "novejsi mapy"}, {"stare mapy", "mapy"}}, Table)}},
};

INSTANTIATE_TEST_SUITE_P(Ways, TableCacheDetour, ::testing::ValuesIn(Detours),
                         [](const auto& info) { return std::string(info.param.what); });

// A table dated far ahead (here 2300) is read like any other, and every change of it is seen:
// a date is never turned into a count of nanoseconds, which would overflow after 2262.
TEST(TableCache, FileDatedFarAhead)
{
    ProgramFolder folder;
    TableCache cache;
    const QString path = folder.file("t.csv");
    const QByteArray native = QFile::encodeName(path);
    const struct timespec y2300[2] = {{10'413'792'000, 0}, {10'413'792'000, 0}};
    for (const char* name : {"Alfa", "Beta"}) {
        Overwrite(path, name);
        ASSERT_EQ(::utimensat(AT_FDCWD, native.constData(), y2300, 0), 0);
        EXPECT_EQ(NameOf(cache, path), name);
        EXPECT_EQ(NameOf(cache, path), name);
    }
}

TEST(TableCache, AFileIsYoungForTwoSecondsAfterItsLastChange)
{
    using T = TableCache::FileTime;
    const T now{1'700'000'000, 500'000'000};
    EXPECT_TRUE(TableCache::StillYoung({1'699'999'998, 500'000'001}, now));
    EXPECT_FALSE(TableCache::StillYoung({1'699'999'998, 500'000'000}, now)) << "two seconds exactly";
    EXPECT_FALSE(TableCache::StillYoung({1'000'000'000, 0}, now));
    EXPECT_TRUE(TableCache::StillYoung({10'413'792'000, 0}, now)) << "dated ahead";
    EXPECT_TRUE(TableCache::StillYoung({INT64_MAX, 999'999'999}, now));
    EXPECT_FALSE(TableCache::StillYoung({INT64_MIN, 0}, now));
}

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
