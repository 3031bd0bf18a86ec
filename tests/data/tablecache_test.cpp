#include "data/table.h"
#include "platform/commandscope.h"
#include "platform/errors.h"
#include "platform/monotonic.h"
#include "support/programfolder.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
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

// The program's clock, moved on by hand while it lives.
class SteppedClock {
public:
    void advance(std::chrono::nanoseconds by) { m_now += by; }
    void at(std::chrono::nanoseconds sinceStart) { m_now = m_start + sinceStart; }

private:
    MonotonicTime m_start = MonotonicTime{} + std::chrono::hours(1);
    MonotonicTime m_now = m_start;
    ScopedMonotonicClock m_override{[this] { return m_now; }};
};

// Tables with their times in the past, as written, and far ahead: only the program's own clock
// says when a copy has been quiet long enough for its identity alone to vouch for it.
struct DatedTable {
    const char* what;
    std::optional<std::int64_t> seconds; // the file's times; none: as written
};

std::ostream& operator<<(std::ostream& os, const DatedTable& d) { return os << d.what; }

class TableCacheQuiet : public ::testing::TestWithParam<DatedTable> {};

TEST_P(TableCacheQuiet, ComparesTheContentUntilTwoSecondsAfterTheIdentityWasFirstSeen)
{
    ProgramFolder folder;
    const QString path = folder.file("t.csv");
    const auto date = [&] {
        if (const auto s = GetParam().seconds) {
            const struct timespec times[2] = {{*s, 0}, {*s, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        }
    };
    Overwrite(path, "Alfa");
    date();
    SteppedClock clock;
    TableCache cache;
    using namespace std::chrono_literals;
    struct Read {
        std::chrono::nanoseconds at;
        std::uint64_t contentReads; // so far
    };
    // Read, compared at 1 s and just short of 2 s, compared equal at 2 s and trusted from then on.
    for (const Read& r : {Read{0s, 1}, Read{1s, 2}, Read{2s - 1ns, 3}, Read{2s, 4}, Read{3s, 4}, Read{60s, 4}}) {
        clock.at(r.at);
        EXPECT_EQ(NameOf(cache, path), "Alfa");
        EXPECT_EQ(cache.costs().contentReads, r.contentReads) << r.at.count() << " ns";
    }
    EXPECT_EQ(cache.costs().identityChecks, 6u) << "outside a command every read checks";

    // A change gives another identity: read, and compared again until that one is quiet too.
    Overwrite(path, "Gama a Delta");
    date();
    EXPECT_EQ(NameOf(cache, path), "Gama a Delta");
    EXPECT_EQ(cache.costs().contentReads, 5u);
    clock.advance(1s);
    EXPECT_EQ(NameOf(cache, path), "Gama a Delta");
    EXPECT_EQ(cache.costs().contentReads, 6u);
    clock.advance(1s);
    NameOf(cache, path);
    clock.advance(1s);
    NameOf(cache, path);
    EXPECT_EQ(cache.costs().contentReads, 7u);
}

INSTANTIATE_TEST_SUITE_P(Dates, TableCacheQuiet,
                         ::testing::Values(DatedTable{"as_written", std::nullopt},
                                           DatedTable{"in_2001", 1'000'000'000},
                                           DatedTable{"in_2300", 10'413'792'000}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(TableCacheQuiet, TwoSecondsExactlyAreQuietEnough)
{
    using namespace std::chrono_literals;
    const MonotonicTime seen = MonotonicTime{} + 5s;
    EXPECT_FALSE(TableCache::QuietLongEnough(seen, seen));
    EXPECT_FALSE(TableCache::QuietLongEnough(seen, seen + 2s - 1ns));
    EXPECT_TRUE(TableCache::QuietLongEnough(seen, seen + 2s));
    EXPECT_FALSE(TableCache::QuietLongEnough(seen, seen - 1s)) << "a clock override put back";
}

// Within one command a table is checked once and taken as it was then; a command nested in it
// (a modal window's loop, pending events processed) checks again, and so does the command around
// it once the nested one has ended. Outside any command every read checks.
TEST(TableCacheCommand, ChecksEachTableOncePerCommand)
{
    ProgramFolder folder;
    const QString a = folder.file("a.csv");
    const QString b = folder.file("b.csv");
    Overwrite(a, "Alfa");
    Overwrite(b, "Beta");
    TableCache cache;
    const auto checks = [&] { return cache.costs().identityChecks; };
    {
        const CommandScope command;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(NameOf(cache, a), "Alfa");
            EXPECT_EQ(NameOf(cache, b), "Beta");
        }
        EXPECT_EQ(checks(), 2u) << "one check per table";
        Overwrite(a, "Gama"); // same size
        EXPECT_EQ(NameOf(cache, a), "Alfa") << "taken as it was when the command first read it";
        EXPECT_EQ(checks(), 2u);
    }
    EXPECT_EQ(NameOf(cache, a), "Gama");
    EXPECT_EQ(NameOf(cache, a), "Gama");
    EXPECT_EQ(checks(), 4u) << "outside a command every read checks";
}

TEST(TableCacheCommand, ANestedCommandChecksAgain)
{
    ProgramFolder folder;
    const QString path = folder.file("t.csv");
    Overwrite(path, "Alfa");
    TableCache cache;
    std::string inner;
    RunGuarded([&] {
        EXPECT_EQ(NameOf(cache, path), "Alfa");
        Overwrite(path, "Beta");
        EXPECT_EQ(NameOf(cache, path), "Alfa");
        // An event handled while the command processes pending events is a command of its own.
        QMetaObject::invokeMethod(
            qApp, [&] { RunGuarded([&] { inner = NameOf(cache, path) + " " + NameOf(cache, path); }); },
            Qt::QueuedConnection);
        QCoreApplication::processEvents();
        EXPECT_EQ(inner, "Beta Beta");
        EXPECT_EQ(cache.costs().identityChecks, 2u);
        // The command goes on after the nested one: the user had time to change the file.
        Overwrite(path, "Gama");
        EXPECT_EQ(NameOf(cache, path), "Gama");
        EXPECT_EQ(NameOf(cache, path), "Gama");
        EXPECT_EQ(cache.costs().identityChecks, 3u);
    });
    {
        // Scopes opened by hand nest the same way.
        const CommandScope outer;
        NameOf(cache, path);
        {
            const CommandScope nested;
            NameOf(cache, path);
            NameOf(cache, path);
        }
        NameOf(cache, path);
        NameOf(cache, path);
    }
    EXPECT_EQ(cache.costs().identityChecks, 6u);
    EXPECT_EQ(CommandScope::Current(), 0u);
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
