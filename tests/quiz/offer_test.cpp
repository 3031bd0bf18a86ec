// What the quiz menu offers is worked out once per map and again only when a file it came from
// changed: the map's own files, or a flag picture that appeared or vanished.
#include "quiz/offer.h"

#include "support/programfolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row: an action on the folder, run between two calls of offerOf, and whether the second call
// has to run the work again. The text in what is the test's name as it stands, so it may hold only
// letters, digits and underscores.
struct OfferCase {
    const char* what;
    std::function<void(const ProgramFolder&)> between; // done between two openings of the menu
    bool workedAgain;
};
std::ostream& operator<<(std::ostream& os, const OfferCase& c) { return os << c.what; }

class QuizOfferCacheTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(QuizOfferCacheTest, WorksItOutAgainOnlyWhenAFileChanged)
{
    ProgramFolder folder;
    folder.writeBmp(QStringLiteral("Mapa.bmp"), 4, 4);
    folder.write(QStringLiteral("Mapa.csv"), "Cislo;Nazev\r\n1;A\r\n");
    folder.write(QStringLiteral("A.ico"), "a flag");
    const QString base = folder.file(QStringLiteral("Mapa"));
    const QStringList read{base + QStringLiteral(".bmp"), base + QStringLiteral(".csv")};
    int flags = 0;
    // The work reports in consulted the paths its answer rests on, B.ico too although it does not
    // exist yet; without that path the flag_appeared row would have nothing to be noticed by.
    // Indices 0 and 1 are the two icons only if the list comes in empty. At first A.ico alone
    // exists, so flags is 1 and the offer is {false, false}.
    const QuizOfferCache::Work work = [&](QStringList& consulted) {
        consulted << folder.file(QStringLiteral("A.ico")) << folder.file(QStringLiteral("B.ico"));
        flags = int(QFile::exists(consulted[0])) + int(QFile::exists(consulted[1]));
        return QuizOffer{flags == 2, false};
    };
    QuizOfferCache cache;
    EXPECT_EQ(cache.offerOf(base, read, work), (QuizOffer{false, false}));
    EXPECT_EQ(cache.worked(), 1);

    GetParam().between(folder);
    // In the another_map row only the base differs; the list of files read and the files
    // themselves stay as they were.
    const QString asked = QString::fromUtf8(GetParam().what) == QLatin1String("another_map")
                              ? folder.file(QStringLiteral("Jina"))
                              : base;
    const QuizOffer again = cache.offerOf(asked, read, work);
    EXPECT_EQ(cache.worked(), GetParam().workedAgain ? 2 : 1);
    // flags keeps the count of the work's last run, so a kept offer is compared with the first
    // run. Once B.ico is added the count is 2 and the offer must turn true.
    EXPECT_EQ(again.flags, flags == 2) << "the offer is the files' as they are now";
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuizOfferCacheTest,
    ::testing::Values(
        OfferCase{"nothing_changed", [](const ProgramFolder&) {}, false},
        OfferCase{"another_map", [](const ProgramFolder&) {}, true},
        OfferCase{"table_rewritten_longer",
                  [](const ProgramFolder& f) { f.write(QStringLiteral("Mapa.csv"), "Cislo;Nazev\r\n1;A\r\n2;B\r\n"); }, true},
        OfferCase{"bitmap_replaced", [](const ProgramFolder& f) {
                      // The new bitmap has the same 4 x 4 pixels as the old, so its dimensions do
                      // not give the change away.
                      QFile::remove(f.file(QStringLiteral("Mapa.bmp")));
                      f.writeBmp(QStringLiteral("Mapa.bmp"), 4, 4);
                  }, true},
        OfferCase{"table_gone", [](const ProgramFolder& f) { QFile::remove(f.file(QStringLiteral("Mapa.csv"))); }, true},
        OfferCase{"flag_appeared", [](const ProgramFolder& f) { f.write(QStringLiteral("B.ico"), "b flag"); }, true},
        OfferCase{"flag_vanished", [](const ProgramFolder& f) { QFile::remove(f.file(QStringLiteral("A.ico"))); }, true}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
