// Hostile program folders: bitmaps that lie about themselves, region tables of noise, colouring
// files and flags and postal lists that are no such thing, files that are folders or vanish. The
// real main window is given every command on each of them. Whatever the folder holds, no command
// crashes or hangs; broken input gets the error report naming the file, and a case the program
// passes over silently stays silent; the program goes on, the next ordinary press works, and a
// colouring file that a failing save meets is left as it was.
#include "hostile/driver.h"
#include "hostile/folders.h"
#include "hostile/hostilecase.h"
#include "hostile/watchdog.h"

#include "platform/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <chrono>

namespace hostile {
namespace {

using enum Outcome;

// No command may take this long, on the slowest build on a busy machine.
constexpr std::chrono::seconds CommandLimit(30);

// A district map offers no world rankings: the menu "Svět" is out of reach.
constexpr Expected District{.rankWorld = Silent};

std::string Cp1250(const std::string& utf8)
{
    return ToCp1250(QString::fromStdString(utf8));
}

std::string Seed(int area)
{
    const QPoint p = SeedOf(area);
    return std::to_string(p.x()) + ";" + std::to_string(p.y());
}

std::string Digits(int count, char first = '9')
{
    std::string out(static_cast<std::size_t>(count), '9');
    out[0] = first;
    return out;
}

// Builders: each breaks one piece of the sound folder.
void Nothing(const HostileFolder&) {}

auto WorldBitmap(QByteArray bytes)
{
    return [bytes](const HostileFolder& f) { f.bytes(WorldMap() + ".bmp", bytes); };
}

auto WorldTable(std::string bytes)
{
    return [bytes](const HostileFolder& f) { f.table(WorldMap(), bytes); };
}

auto WorldColouring(std::string bytes)
{
    return [bytes](const HostileFolder& f) { f.write(WorldMap() + ".sav", bytes); };
}

auto PostalList(std::string bytes)
{
    return [bytes](const HostileFolder& f) { f.write("Cr.psc", bytes); };
}

std::string TableWithoutHeader()
{
    const std::string table = StandardTable();
    return table.substr(table.find('\n') + 1);
}

// Names and card texts that are markup, access-key marks or far too long.
std::string HostileNames()
{
    const std::string longText = Cp1250("Žluťoučký kůň " + std::string(290, 'x'));
    const std::string header = "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Rok;Zakladatel;HDP;Separ;Mistne;Anglicky;MPZ;"
                               "Jazyk;Telefon;Verici;Mena;Net\r\n";
    const std::string texts = ";<i>rok</i>;" + longText + ";1;<b>území</b> včetně <a href=\"x\">x</a>;&amp;;"
                              + longText + ";GBJ;<img src=\"x.png\">;" + longText + ";&;&&;" + longText;
    return header + Cp1250("1;A & B;0;" + Seed(0) + ";1;1" + texts + "\r\n")
           + Cp1250("2;<b>tučně</b><img src=\"x.png\">;0;" + Seed(1) + ";1;1;-;;1;--5;-\r\n")
           + Cp1250("3;" + std::string(300, 'Z') + ";0;" + Seed(2) + ";1;1" + texts + "\r\n")
           + "4;&;0;-1;5\r\n" + "5;&&;0;-1;5\r\n" + "6;&Alfa;0;-1;5\r\n" + "7;" + longText + ";0;-1;5\r\n"
           + "8;\t&\tTab;0;-1;5\r\n";
}

std::string CyclicParents()
{
    return StandardHeader() + "1;Alfa;2;" + Seed(0) + ";10;10\r\n" + "2;Alfa;1;" + Seed(1) + ";20;20\r\n"
           + "3;Gama;3;" + Seed(2) + ";30;30\r\n" + "4;Delta;0;-1;5;40;40\r\n" + "5;Eta;6;-1;5\r\n"
           + "6;Eta;5;-1;5\r\n" + "7;Theta;7;-1;5\r\n" + "8;Iota;4;-1;5\r\n" + "2147483647;Max;4;-1;5\r\n"
           + "9;Min;2147483647;-1;5\r\n" + "10;Pod nulou;-2147483648;-1;5\r\n";
}

std::string DuplicateRecords()
{
    return StandardHeader() + "1;Alfa;0;" + Seed(0) + ";1;1\r\n" + "1;Alfa druha;0;" + Seed(1) + ";2;2\r\n"
           + "2;Beta;0;" + Seed(1) + ";3;3\r\n" + "2;Beta druha;2;" + Seed(2) + ";4;4\r\n" + "3;Gama;2;"
           + Seed(2) + ";5;5\r\n" + "3;Gama;1;-1;5;6;6\r\n";
}

std::string LongLines()
{
    return StandardTable() + "7;" + std::string(200000, 'W') + ";0;" + Seed(2) + ";1;1\r\n" + "8"
           + std::string(200000, ';') + "\r\n" + std::string(200000, '9') + ";Dlouhe cislo;0;1;1\r\n";
}

std::string SeedsOutside()
{
    return StandardHeader() + "1;Alfa;0;100000;6;1;1\r\n" + "2;Beta;0;17;-5;1;1\r\n"
           + "3;Gama;0;2147483647;2147483647;1;1\r\n" + "4;Delta;0;-2147483648;-2147483648;1;1\r\n"
           + "5;Eta;0;;;1;1\r\n" + "6;Theta;0;-1;-1;1;1\r\n" + "7;Iota;0;" + Seed(2) + ";1;1\r\n"
           + "8;Kappa;7;99999;-99999;1;1\r\n";
}

std::string HugeNumbers()
{
    const std::string d400 = Digits(400);
    return StandardHeader() + "1;Alfa;0;" + d400 + ";6;1e400;1e400;1e400;1e400;1e400;.cz\r\n"
           + "2;Beta;0;17;" + d400 + ";1e308;1e308;-1e308;1e308;" + d400 + ";.sk\r\n"
           + "3;Gama;0;1e400;1e400;0;1e308;" + d400 + ";1e308;;\r\n"
           + "4;Delta;0;28;6;1e-320;1e308;99999999999999999999;1e-320;;\r\n"
           + "5;Eta;0;28;6;" + d400 + "." + d400 + ";-" + d400 + ";-" + d400 + ";" + d400 + "e-400;-1e400;\r\n"
           + "6;Theta;0;-" + d400 + ";-" + d400 + ";1.7976931348623157e308;1.7976931348623157e308;-0;"
           + "1.7976931348623157e308;+0;\r\n" + "7;Iota;0;0x7FFFFFFF;$FFFFFFFF;nan;inf;-inf;NaN;;\r\n";
}

std::string NoisyColouring()
{
    return Noise(3000, 5);
}

std::string HugeColouringNumbers()
{
    return "Klic;Barva\r\n1;99999999999999999999\r\n99999999999;255\r\n1;1e400\r\n" + Digits(400) + ";" + Digits(400)
           + "\r\n2;" + Digits(400) + "\r\n3;$FF\r\n3;0xFF00\r\n";
}

std::string NegativeColouring()
{
    return "Klic;Barva\r\n-1;255\r\n-2147483648;32768\r\n-5;-255\r\n0;255\r\n;\r\n\r\n-3;16711680\r\n";
}

std::string LongColouring()
{
    std::string out = "Klic;Barva\r\n";
    for (int i = 0; i < 100000; ++i)
        out += std::to_string(i % 7) + ";" + (i % 2 ? "255" : "32768") + "\r\n";
    return out;
}

std::string ColoursOutOfRange()
{
    return "Klic;Barva\r\n1;16777216\r\n2;-1\r\n3;4294967295\r\n1;8421504\r\n2;16777215\r\n3;-16777215\r\n"
           "1;2147483647\r\n2;-2147483648\r\n3;12632256\r\n";
}

// The table exists but every read of it fails, as on a damaged disk.
void MakeTableUnreadable(const HostileFolder& f)
{
    const QString path = f.file(WorldMap() + ".csv");
    ASSERT_TRUE(QFile::rename(path, path + ".kept"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path));
}

void TableIsFolder(const HostileFolder& f)
{
    ASSERT_TRUE(QFile::remove(f.file(WorldMap() + ".csv")));
    ASSERT_TRUE(f.mkdir(WorldMap() + ".csv"));
}

void RemoveTable(const HostileFolder& f)
{
    ASSERT_TRUE(QFile::remove(f.file(WorldMap() + ".csv")));
}

void FlagsEscapingTheirFolder(const HostileFolder& f)
{
    // Pictures wait where a name that climbs out of the flag folder would lead.
    f.bytes("vlajky/Alfa.ico", SoundIcon());
    f.bytes(WorldMap() + ".ico", SoundIcon());
    f.bytes("Beta.ico", SoundIcon());
    f.table(WorldMap(), StandardHeader() + "1;../Alfa;0;" + Seed(0) + ";1;1\r\n" + "2;../../" + WorldMap().toStdString()
                            + ";0;" + Seed(1) + ";1;1\r\n" + "3;" + QFile::encodeName(f.file("Beta")).toStdString()
                            + ";0;" + Seed(2) + ";1;1\r\n" + "4;..\\Alfa;0;-1;5;1;1\r\n" + "5;Alfa;0;-1;5;1;1\r\n");
}

// Checks beyond the outcomes.
void CardsAndPartsShow(const CaseRun& run)
{
    EXPECT_GE(run.log(Command::Regions).cardFlags, 2) << "Alfa's and Beta's flags";
    EXPECT_TRUE(run.log(Command::Card).lists.contains(QStringLiteral("Součásti")));
    EXPECT_GT(run.log(Command::Card).cards, run.log(Command::Regions).cards) << "the parts' cards";
}

void MunicipalitiesShow(const CaseRun& run)
{
    EXPECT_EQ(run.log(Command::Card).lists.count(QStringLiteral("Obce")), 4) << "two lists on each of two cards";
}

void NoMunicipalities(const CaseRun& run)
{
    EXPECT_FALSE(run.log(Command::Card).lists.contains(QStringLiteral("Obce")));
}

void OnlyTheSoundNameHasAFlag(const CaseRun& run)
{
    EXPECT_EQ(run.log(Command::Regions).cards, 5);
    EXPECT_EQ(run.log(Command::Regions).cardFlags, 1) << "only 'Alfa' has its flag";
}

void NoFlags(const CaseRun& run)
{
    EXPECT_EQ(run.log(Command::Regions).cards, 2);
    EXPECT_EQ(run.log(Command::Regions).cardFlags, 0);
}

void NamesShowLiterally(const CaseRun& run)
{
    const QStringList& names = run.log(Command::Regions).cardNames;
    for (const char* name : {"A & B", "<b>tučně</b><img src=\"x.png\">", "&", "&&", "&Alfa"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
}

const std::vector<HostileCase>& Cases()
{
    static const std::vector<HostileCase> cases = {
        // Controls: the sound folder, so that every outcome below is told from a working program.
        {.name = "sound_world_map", .map = WorldMap(), .build = Nothing, .expect = {}, .verify = CardsAndPartsShow},
        {.name = "sound_district_map", .map = DistrictMap(), .build = Nothing, .expect = District,
         .verify = MunicipalitiesShow},

        // Bitmaps.
        {.name = "bitmap_truncated", .map = WorldMap(), .build = WorldBitmap(SoundMapBmp().left(SoundMapBmp().size() / 2)),
         .expect = {.open = Report}, .culprit = "10 Mapa.bmp"},
        {.name = "bitmap_zero_bytes", .map = WorldMap(), .build = WorldBitmap({}), .expect = {.open = Report},
         .culprit = "10 Mapa.bmp"},
        {.name = "bitmap_header_claims_60000_square", .map = WorldMap(),
         .build = WorldBitmap(LyingBmp(60000, 60000, 24, 0, 0, 1024)), .expect = {.open = Report},
         .culprit = "10 Mapa.bmp"},
        {.name = "bitmap_rle_header_claims_60000_square", .map = WorldMap(),
         .build = WorldBitmap(LyingBmp(60000, -60000, 8, 1, 0, 64)), .expect = {.open = Report},
         .culprit = "10 Mapa.bmp"},
        {.name = "bitmap_png_named_bmp", .map = WorldMap(),
         .build = [](const HostileFolder& f) {
             f.bytes(WorldMap() + ".bmp", PngOfMap());
             f.bytes("Obrazek1.jpg", PngOfMap());
         },
         .expect = {.open = Report}, .culprit = "10 Mapa.bmp"},
        {.name = "bitmap_svg_named_bmp", .map = WorldMap(),
         .build = WorldBitmap("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"56\" height=\"12\">"
                              "<rect width=\"56\" height=\"12\" fill=\"silver\"/></svg>"),
         .expect = {.open = Report}, .culprit = "10 Mapa.bmp"},
        {.name = "bitmap_text_named_bmp", .map = WorldMap(), .build = WorldBitmap("Tohle není obrázek.\r\n"),
         .expect = {.open = Report}, .culprit = "10 Mapa.bmp"},
        {.name = "bitmap_is_a_folder", .map = WorldMap(),
         .build = [](const HostileFolder& f) {
             ASSERT_TRUE(QFile::remove(f.file(WorldMap() + ".bmp")));
             ASSERT_TRUE(f.mkdir(WorldMap() + ".bmp"));
         },
         .expect = {.open = Report}, .culprit = "10 Mapa.bmp"},
        {.name = "bitmap_is_a_fifo", .map = WorldMap(),
         .build = [](const HostileFolder& f) {
             ASSERT_TRUE(QFile::remove(f.file(WorldMap() + ".bmp")));
             f.fifo(WorldMap() + ".bmp");
         },
         .expect = {.open = Report}, .culprit = "10 Mapa.bmp"},
        {.name = "start_picture_is_a_fifo", .map = WorldMap(),
         .build = [](const HostileFolder& f) { f.fifo("Obrazek1.jpg"); }, .expect = {}},
        {.name = "bitmap_one_pixel", .map = WorldMap(),
         .build = [](const HostileFolder& f) {
             f.writeBmp(WorldMap() + ".bmp", 1, 1);
             f.table(WorldMap(), StandardHeader() + "1;Alfa;0;0;0;1;1\r\n2;Beta;0;0;0;2;2\r\n3;Delta;1;-1;5;3;3\r\n");
         },
         .expect = {}, .probe = false},

        // Region tables.
        {.name = "table_of_noise", .map = WorldMap(),
         .build = [](const HostileFolder& f) {
             f.table(WorldMap(), Noise(4096, 1));
             f.write("Obrazek1.jpg", Noise(2048, 2));
         },
         .expect = {.regions = Silent, .card = Silent, .find = Silent}},
        {.name = "table_of_noise_lines", .map = WorldMap(), .build = WorldTable(StandardHeader() + NoiseLines(40, 120, 3)),
         .expect = {}},
        {.name = "table_without_record_numbers", .map = WorldMap(),
         .build = WorldTable(StandardHeader() + "Alfa;0;6;6\r\nBeta\r\n;;;\r\n-1;Zaporne;0;17;6\r\n"),
         .expect = {.regions = Silent, .card = Silent, .find = Silent}},
        {.name = "table_without_header", .map = WorldMap(), .build = WorldTable(TableWithoutHeader()),
         .expect = {.regions = Silent, .card = Silent, .find = Silent}},
        {.name = "table_with_200kB_lines", .map = WorldMap(), .build = WorldTable(LongLines()), .expect = {}},
        {.name = "table_duplicate_record_numbers", .map = WorldMap(), .build = WorldTable(DuplicateRecords()),
         .expect = {}},
        {.name = "table_cyclic_and_self_parents", .map = WorldMap(), .build = WorldTable(CyclicParents()),
         .expect = {}},
        {.name = "table_seeds_outside_the_bitmap", .map = WorldMap(), .build = WorldTable(SeedsOutside()),
         .expect = {}},
        {.name = "table_huge_numbers", .map = WorldMap(), .build = WorldTable(HugeNumbers()), .expect = {}},
        {.name = "table_hostile_names", .map = WorldMap(), .build = WorldTable(HostileNames()), .expect = {},
         .verify = NamesShowLiterally},
        {.name = "table_is_a_folder", .map = WorldMap(), .build = TableIsFolder,
         .expect = {.regions = Silent, .card = Silent, .find = Silent}},
        {.name = "table_is_a_fifo", .map = WorldMap(),
         .build = [](const HostileFolder& f) {
             RemoveTable(f);
             f.fifo(WorldMap() + ".csv");
         },
         .expect = {.regions = Silent, .card = Silent, .find = Silent}},
        {.name = "table_vanishes_after_opening", .map = WorldMap(), .build = Nothing,
         .expect = {.regions = Report, .card = Report, .find = Report}, .culprit = "10 Mapa.csv",
         .afterOpen = RemoveTable},
        {.name = "table_unreadable_after_opening", .map = WorldMap(),
         .build = WorldColouring("Klic;Barva\r\n1;255\r\n"),
         .expect = {.press = Report, .regions = Report, .card = Report, .rankMap = Report, .rankWorld = Report,
                    .totals = Report, .load = Report, .save = Report, .reload = Report, .find = Report,
                    .undo = Silent, .picture = Report},
         .culprit = "10 Mapa.csv", .afterOpen = MakeTableUnreadable, .probe = false},

        // Flags.
        {.name = "flag_names_escaping_the_flag_folder", .map = WorldMap(), .build = FlagsEscapingTheirFolder,
         .expect = {}, .verify = OnlyTheSoundNameHasAFlag},
        {.name = "flag_of_noise", .map = WorldMap(),
         .build = [](const HostileFolder& f) { f.write("vlajky/10 Mapa/Alfa.ico", Noise(600, 4)); },
         .expect = {.press = Report, .regions = Report, .card = Report, .find = Report}, .culprit = "Alfa.ico"},
        {.name = "flag_truncated", .map = WorldMap(),
         .build = [](const HostileFolder& f) {
             const QByteArray icon = SoundIcon();
             f.bytes("vlajky/10 Mapa/Alfa.ico", icon.left(icon.size() - 100));
         },
         .expect = {.press = Report, .regions = Report, .card = Report, .find = Report}, .culprit = "Alfa.ico"},

        {.name = "flag_is_a_folder_or_a_fifo", .map = WorldMap(),
         .build = [](const HostileFolder& f) {
             ASSERT_TRUE(QFile::remove(f.file("vlajky/10 Mapa/Alfa.ico")));
             ASSERT_TRUE(f.mkdir("vlajky/10 Mapa/Alfa.ico"));
             ASSERT_TRUE(QFile::remove(f.file("vlajky/10 Mapa/Beta.ico")));
             f.fifo("vlajky/10 Mapa/Beta.ico");
         },
         .expect = {}, .verify = NoFlags},

        // Colouring files.
        {.name = "colouring_of_noise", .map = WorldMap(), .build = WorldColouring(NoisyColouring()),
         .expect = {.load = Works}},
        {.name = "colouring_huge_numbers", .map = WorldMap(), .build = WorldColouring(HugeColouringNumbers()),
         .expect = {.load = Works}},
        {.name = "colouring_negative_records", .map = WorldMap(), .build = WorldColouring(NegativeColouring()),
         .expect = {.load = Works}},
        {.name = "colouring_100000_lines", .map = WorldMap(), .build = WorldColouring(LongColouring()),
         .expect = {.load = Works}},
        {.name = "colouring_colours_out_of_range", .map = WorldMap(), .build = WorldColouring(ColoursOutOfRange()),
         .expect = {.load = Works}},
        {.name = "colouring_target_is_a_folder", .map = WorldMap(),
         .build = [](const HostileFolder& f) { ASSERT_TRUE(f.mkdir(WorldMap() + ".sav")); },
         .expect = {.load = Silent, .save = Report, .reload = Silent}, .culprit = "10 Mapa.sav"},

        {.name = "colouring_is_a_fifo", .map = WorldMap(),
         .build = [](const HostileFolder& f) { f.fifo(WorldMap() + ".sav"); }, .expect = {}},

        // Postal-code lists.
        {.name = "postal_list_of_noise", .map = DistrictMap(), .build = PostalList(Noise(2000, 6)),
         .expect = {.card = Report, .rankWorld = Silent}, .culprit = "Cr.psc"},
        {.name = "postal_list_missing", .map = DistrictMap(),
         .build = [](const HostileFolder& f) { ASSERT_TRUE(QFile::remove(f.file("Cr.psc"))); }, .expect = District,
         .verify = NoMunicipalities},
        {.name = "postal_list_is_a_folder", .map = DistrictMap(),
         .build = [](const HostileFolder& f) {
             ASSERT_TRUE(QFile::remove(f.file("Cr.psc")));
             ASSERT_TRUE(f.mkdir("Cr.psc"));
         },
         .expect = District, .verify = NoMunicipalities},
        {.name = "postal_list_is_a_fifo", .map = DistrictMap(),
         .build = [](const HostileFolder& f) {
             ASSERT_TRUE(QFile::remove(f.file("Cr.psc")));
             f.fifo("Cr.psc");
         },
         .expect = District, .verify = NoMunicipalities},
        {.name = "postal_list_short_lines", .map = DistrictMap(),
         .build = PostalList("110\r\n6000\r\n60000\r\n60001 \r\n60002 X\r\n61000;\r\n"), .expect = District,
         .verify = MunicipalitiesShow},
    };
    return cases;
}

std::string Describe(const CommandLog& log)
{
    QStringList parts;
    parts << QStringLiteral("reports [%1]").arg(log.reports.join(QStringLiteral(" | ")))
          << QStringLiteral("cards %1").arg(log.cards) << QStringLiteral("lists [%1]").arg(log.lists.join(QStringLiteral(", ")))
          << QStringLiteral("totals %1").arg(log.totals) << QStringLiteral("saved %1").arg(log.savedBoxes)
          << QStringLiteral("pictures %1").arg(log.pictureBoxes) << QStringLiteral("searches %1, chosen %2").arg(log.searches).arg(log.searchChose)
          << QStringLiteral("%1 steps undone to the map as opened %2, redone %3").arg(log.stepsUndone).arg(log.undoneToOpened).arg(log.redoneToLast)
          << QStringLiteral("picture shows the map %1").arg(log.pictureShowsTheMap)
          << QStringLiteral("others [%1]").arg(log.others.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; ")).toStdString();
}

// Whether a command that ran without a report did what it does on sound data.
bool DidItsWork(Command command, const CommandLog& log, Driver& driver, const HostileCase& c)
{
    switch (command) {
    case Command::Open:
        return driver.openMap() == c.map;
    case Command::Press:
        return true;
    case Command::Regions:
    case Command::Card:
        return log.cards > 0;
    case Command::RankMap:
    case Command::RankWorld:
        return log.rankingsAsked > 0 && log.lists.size() == log.rankingsAsked;
    case Command::Totals:
        return log.totalsAsked > 0 && log.totals == log.totalsAsked;
    case Command::Load:
    case Command::Reload:
        return log.colouringBefore.file;
    case Command::Find:
        return log.searches == 1 && log.searchChose;
    case Command::Hover:
        return true;
    case Command::Undo:
        return log.stepsUndone > 0 && log.undoneToOpened && log.redoneToLast;
    case Command::Picture: {
        QSet<QString> expected(log.entriesBefore.cbegin(), log.entriesBefore.cend());
        expected << driver.openMap() + QStringLiteral(".png");
        const QSet<QString> after(log.entriesAfter.cbegin(), log.entriesAfter.cend());
        return log.pictureBoxes == 1 && log.pictureShowsTheMap && after == expected;
    }
    case Command::Save: {
        // The colouring file, and nothing else, is new in the folder.
        QSet<QString> expected(log.entriesBefore.cbegin(), log.entriesBefore.cend());
        expected << driver.openMap() + QStringLiteral(".sav");
        const QSet<QString> after(log.entriesAfter.cbegin(), log.entriesAfter.cend());
        return log.savedBoxes == 1 && log.colouringAfter.file && log.colouringAfter.bytes.startsWith("Klic;Barva\r\n")
               && after == expected;
    }
    }
    return false;
}

void ExpectOutcome(Command command, Outcome outcome, const CommandLog& log, Driver& driver, const HostileCase& c)
{
    switch (outcome) {
    case Report:
        EXPECT_FALSE(log.reports.isEmpty()) << "no error report; " << Describe(log);
        break;
    case Silent:
        EXPECT_FALSE(log.anyWindow()) << Describe(log);
        break;
    case Works:
        EXPECT_TRUE(log.reports.isEmpty()) << Describe(log);
        EXPECT_TRUE(DidItsWork(command, log, driver, c)) << Describe(log);
        break;
    }
    for (const QString& report : log.reports) {
        EXPECT_FALSE(report.trimmed().isEmpty());
        if (c.culprit)
            EXPECT_TRUE(report.contains(QString::fromUtf8(c.culprit))) << "the report does not name the file: "
                                                                        << report.toStdString();
    }
    if (command == Command::Picture && !log.reports.isEmpty()) {
        EXPECT_EQ(log.pictureBoxes, 0) << "a failed picture confirmed";
        EXPECT_TRUE(log.pictureAfter == log.pictureBefore) << "a failed picture changed the file";
        EXPECT_EQ(log.entriesAfter, log.entriesBefore) << "a failed picture left files behind";
    }
    if (command == Command::Save && !log.reports.isEmpty()) {
        EXPECT_EQ(log.savedBoxes, 0) << "a failed save confirmed";
        EXPECT_TRUE(log.colouringAfter == log.colouringBefore) << "a failed save changed the colouring file";
        EXPECT_EQ(log.entriesAfter, log.entriesBefore) << "a failed save left files behind";
    }
}

class HostileFolderTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFolderTest, EveryCommandEndsWellAndOnlyBrokenInputIsReported)
{
    const HostileCase& c = GetParam();
    HostileFolder folder;
    WriteSoundFolder(folder);
    c.build(folder);
    ASSERT_FALSE(HasFatalFailure());

    Watchdog watchdog(CommandLimit);
    Driver driver(c, folder, watchdog);
    driver.start();
    ASSERT_FALSE(HasFatalFailure());

    CaseRun run{c, folder, {}};
    for (const Command command : AllCommands) {
        SCOPED_TRACE(std::string(NameOf(command)) + ", expected to " + NameOf(c.expect.of(command)));
        const CommandLog log = driver.run(command);
        ExpectOutcome(command, c.expect.of(command), log, driver, c);
        driver.expectSoundState(NameOf(command));
        if (c.probe) {
            CommandLog press;
            EXPECT_TRUE(driver.probe(press)) << "the next ordinary press";
            EXPECT_TRUE(press.reports.isEmpty()) << Describe(press);
        }
        run.logs[command] = log;
    }
    if (c.verify)
        c.verify(run);
    EXPECT_FALSE(driver.stray().anyWindow()) << "outside any command: " << Describe(driver.stray());

    // Whatever happened, the sound map opens and takes presses.
    const CommandLog reopened = driver.reopenSoundMap();
    EXPECT_TRUE(reopened.reports.isEmpty()) << Describe(reopened);
    EXPECT_EQ(driver.openMap(), SoundMap());
    for (int i = 0; i < 2; ++i) {
        CommandLog press;
        EXPECT_TRUE(driver.probe(press)) << "a press on the sound map";
        EXPECT_TRUE(press.reports.isEmpty()) << Describe(press);
    }
    driver.expectSoundState("the last press");
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFolderTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hostile
