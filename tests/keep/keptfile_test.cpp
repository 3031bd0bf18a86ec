// The file of a kept painting: written and read back exactly, a later version recognised, and
// every way a file can be broken refused, with the line where it goes wrong.
#include "keep/keptfile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Bitmap Map()
{
    Bitmap map(6, 3, colours::Silver);
    map.setPixel(2, 1, colours::White);
    return map;
}

KeptPainting Painted()
{
    Bitmap painted = Map();
    painted.setRun(0, 0, 1, 0x0000FF);
    painted.setRun(2, 3, 5, 0x00FF00);
    return *KeptPaintingOf(Map(), painted);
}

TEST(KeptFile, ReadsBackWhatItWrites)
{
    const KeptPainting kept = Painted();
    ASSERT_EQ(kept.change.runs.size(), 2u);
    const std::string bytes = WriteKeptPainting(kept);
    const KeptRead read = ReadKeptPainting(bytes);
    ASSERT_EQ(read.status, KeptRead::Status::Read) << "line " << read.line;
    EXPECT_EQ(read.painting.width, 6);
    EXPECT_EQ(read.painting.height, 3);
    EXPECT_EQ(read.painting.digest, MapDigest(Map()));
    EXPECT_EQ(read.painting.change.runs, kept.change.runs);
    EXPECT_EQ(WriteKeptPainting(read.painting), bytes);
}

TEST(KeptFile, FitsOnlyTheMapItWasTakenFrom)
{
    const KeptPainting kept = Painted();
    EXPECT_TRUE(FitsMap(kept, Map()));
    Bitmap onePixel = Map();
    onePixel.setPixel(5, 2, colours::White);
    EXPECT_FALSE(FitsMap(kept, onePixel));
    EXPECT_FALSE(FitsMap(kept, Bitmap(6, 4, colours::Silver)));
    EXPECT_FALSE(KeptPaintingOf(Map(), Bitmap(7, 3, colours::Silver)).has_value());
}

TEST(KeptFile, ALaterVersionIsNewerWhateverFollows)
{
    EXPECT_EQ(ReadKeptPainting("Orbelia: barvení z minula\nverze 2\nnějaký jiný obsah\n").status,
              KeptRead::Status::Newer);
    EXPECT_EQ(ReadKeptPainting("Orbelia: barvení z minula\nverze 17\n").status, KeptRead::Status::Newer);
}

struct BrokenCase {
    const char* what;
    std::string from; // replaced in a good file
    std::string to;
    int line;
};
std::ostream& operator<<(std::ostream& os, const BrokenCase& c) { return os << c.what; }

class KeptFileBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(KeptFileBroken, IsRefusedAtItsLine)
{
    std::string bytes = WriteKeptPainting(Painted());
    const std::size_t at = bytes.find(GetParam().from);
    ASSERT_NE(at, std::string::npos) << bytes;
    bytes.replace(at, GetParam().from.size(), GetParam().to);
    const KeptRead read = ReadKeptPainting(bytes);
    EXPECT_EQ(read.status, KeptRead::Status::Corrupt) << bytes;
    EXPECT_EQ(read.line, GetParam().line) << bytes;
    EXPECT_TRUE(read.painting.change.runs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptFileBroken,
    ::testing::Values(BrokenCase{"another_title", "Orbelia", "Orbelie", 1},
                      BrokenCase{"version_zero", "verze 1", "verze 0", 2},
                      BrokenCase{"version_not_a_number", "verze 1", "verze jedna", 2},
                      BrokenCase{"size_missing", "mapa 6 3 ", "mapa 6 ", 3},
                      BrokenCase{"digest_short", "mapa 6 3 ", "mapa 6 3 A", 3},
                      BrokenCase{"count_too_high", "úseky 2", "úseky 3", 7},
                      BrokenCase{"count_too_low", "úseky 2", "úseky 1", 6},
                      BrokenCase{"count_beyond_the_map", "úseky 2", "úseky 19", 4},
                      BrokenCase{"run_below_the_map", "\n2 3 3 ", "\n3 3 3 ", 6},
                      BrokenCase{"run_past_the_right_edge", "\n2 3 3 ", "\n2 3 4 ", 6},
                      BrokenCase{"run_of_no_pixels", "\n2 3 3 ", "\n2 3 0 ", 6},
                      BrokenCase{"run_out_of_order", "\n2 3 3 ", "\n0 1 1 ", 6},
                      BrokenCase{"run_that_changes_nothing", "C0C0C0 00FF00", "00FF00 00FF00", 6},
                      BrokenCase{"colour_in_lower_case", "00FF00", "00ff00", 6},
                      BrokenCase{"colour_beyond_24_bits", "00FF00", "100FF00", 6},
                      BrokenCase{"negative_number", "\n2 3 3 ", "\n-2 3 3 ", 6},
                      BrokenCase{"leading_zero", "\n2 3 3 ", "\n02 3 3 ", 6},
                      BrokenCase{"two_spaces", "\n2 3 3 ", "\n2  3 3 ", 6},
                      BrokenCase{"carriage_return", "konec\n", "konec\r\n", 7},
                      BrokenCase{"no_end", "konec\n", "", 6},
                      BrokenCase{"cut_in_the_last_line", "konec\n", "konec", 7}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
