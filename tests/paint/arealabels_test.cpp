#include "paint/arealabels.h"
#include "paint/areanames.h"
#include "paint/records.h"
#include "platform/bitmap.h"
#include "platform/colour.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr TColor Red = 0x0000FF;

// A picture drawn in characters: a digit is silver and names the area number the pixel must
// get, '#' is white, 'r' a painted area; neither of the last two belongs to any area.
Bitmap Drawn(const std::vector<std::string>& rows)
{
    Bitmap b(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const char c = rows[y][x];
            b.setPixel(x, y, c == '#' ? colours::White : c == 'r' ? Red : colours::Silver);
        }
    return b;
}

struct DrawnCase {
    const char* what;
    std::vector<std::string> rows;
    int areas;
};
std::ostream& operator<<(std::ostream& os, const DrawnCase& c) { return os << c.what; }

class LabelImage : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(LabelImage, NumbersEachSilverAreaInTheOrderFirstMet)
{
    const DrawnCase& c = GetParam();
    const AreaLabels labels(Drawn(c.rows));
    EXPECT_EQ(labels.areaCount(), c.areas);
    for (int y = 0; y < labels.height(); ++y)
        for (int x = 0; x < labels.width(); ++x) {
            const char ch = c.rows[y][x];
            const int expected = (ch >= '0' && ch <= '9') ? ch - '0' : 0;
            EXPECT_EQ(labels.areaAt(x, y), expected) << "at " << x << "," << y;
        }
    EXPECT_EQ(labels.areaAt(-1, 0), 0);
    EXPECT_EQ(labels.areaAt(0, labels.height()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, LabelImage,
    ::testing::Values(
        DrawnCase{"two_areas_split_by_a_line", {"11#22", "11#22"}, 2},
        DrawnCase{"touching_corners_stay_apart", {"1#", "#2"}, 2},
        DrawnCase{"comb_joined_at_the_bottom", {"1#1#1#1", "1#1#1#1", "1111111"}, 1},
        DrawnCase{"joined_in_two_steps", {"1#1#1", "1#111", "11111"}, 1},
        DrawnCase{"spiral", {"1111111", "######1", "11111#1", "1###1#1", "1#111#1", "1#####1", "1111111"}, 1},
        DrawnCase{"painted_and_white_are_no_area", {"1r#2", "1r#2", "rrrr", "3333"}, 3},
        DrawnCase{"area_inside_an_area", {"11111", "1###1", "1#2#1", "1###1", "11111"}, 2},
        DrawnCase{"one_pixel_areas", {"1#2", "###", "3#4"}, 4}),
    [](const auto& info) { return std::string(info.param.what); });

// Against the flood fill the map uses for painting: every numbered area is exactly the pixels
// a fill from any of its pixels reaches.
TEST(LabelImage, EachAreaIsWhatAFloodFillReaches)
{
    std::mt19937 random(13);
    Bitmap b(61, 37);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixel(x, y, random() % 100 < 58 ? colours::Silver : colours::White);
    const AreaLabels labels(b);
    ASSERT_GT(labels.areaCount(), 20);
    std::set<int> seen;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const int area = labels.areaAt(x, y);
            ASSERT_EQ(area != 0, b.pixel(x, y) == colours::Silver);
            if (area == 0 || !seen.insert(area).second)
                continue;
            Bitmap filled = b;
            filled.floodFill(x, y, colours::Silver, colours::Marker);
            for (int v = 0; v < b.height(); ++v)
                for (int u = 0; u < b.width(); ++u)
                    ASSERT_EQ(filled.pixel(u, v) == colours::Marker, labels.areaAt(u, v) == area)
                        << "area " << area << " at " << u << "," << v;
        }
    EXPECT_EQ(static_cast<int>(seen.size()), labels.areaCount());
}

TEST(LabelImage, EmptyBitmapHasNoAreas)
{
    const AreaLabels labels{Bitmap()};
    EXPECT_EQ(labels.areaCount(), 0);
    EXPECT_EQ(labels.areaAt(0, 0), 0);
}

// Records kept in memory, read the way the main window's cursor reads them; record `failing`
// fails to read, as a table that vanished would.
class MemoryRecords final : public RecordCursor {
public:
    struct Record {
        int x;
        int y;
        std::string name;
    };
    explicit MemoryRecords(std::vector<Record> records, int failing = 0)
        : m_records(std::move(records)), m_failing(failing) {}
    int count() override { return static_cast<int>(m_records.size()); }
    int& current() override { return m_current; }
    std::string field(std::string_view column) override
    {
        if (m_current == m_failing)
            throw FileError(QStringLiteral("File not found"), QStringLiteral("Mapa.csv"));
        ++reads;
        const Record& r = m_records.at(static_cast<std::size_t>(m_current - 1));
        if (column == "X")
            return std::to_string(r.x);
        if (column == "Y")
            return std::to_string(r.y);
        return column == "Nazev" ? r.name : std::string();
    }
    int integer(std::string_view column) override { return std::stoi(field(column)); }
    double real(std::string_view column) override { return std::stod(field(column)); }
    bool locate(std::string_view, std::string_view) override { return false; }

    int reads = 0;

private:
    std::vector<Record> m_records;
    int m_failing;
    int m_current = 0;
};

// Areas 1 (x 0-1), 2 (x 3-4) and 3 (x 6); a painted column at 5.
const std::vector<std::string> ThreeAreas{"11#22r3", "11#22r3"};

TEST(AreaNames, EachAreaTakesTheNameOfTheFirstRecordSeededInIt)
{
    AreaNames names;
    names.label(Drawn(ThreeAreas));
    // Cp1250 bytes: "\x8a" is Š.
    MemoryRecords records({{1, 1, "A"}, {0, 0, "A bis"}, {4, 0, "\x8a\xe1rka"}, {-1, 5, "Nowhere"}, {5, 0, "On paint"}});
    records.current() = 4;
    names.name(records);
    EXPECT_EQ(records.current(), 4) << "the cursor ends where it was";
    EXPECT_EQ(names.nameAt(0, 0), QStringLiteral("A")) << "the lower record wins";
    EXPECT_EQ(names.nameAt(1, 1), QStringLiteral("A"));
    EXPECT_EQ(names.nameAt(3, 1), QStringLiteral("Šárka"));
    EXPECT_EQ(names.nameAt(6, 0), QString()) << "an area without a seed point";
    EXPECT_EQ(names.nameAt(5, 0), QString()) << "painted when opened";
    EXPECT_EQ(names.nameAt(2, 0), QString()) << "white";
    EXPECT_EQ(names.nameAt(7, 0), QString()) << "outside";

    // Asking costs no reading.
    const int reads = records.reads;
    for (int x = 0; x < 7; ++x)
        names.nameAt(x, 0);
    EXPECT_EQ(records.reads, reads);
}

TEST(AreaNames, AFailingReadLeavesNoNamesAndTheCursorWhereItWas)
{
    AreaNames names;
    names.label(Drawn(ThreeAreas));
    MemoryRecords good({{0, 0, "A"}});
    names.name(good);
    ASSERT_EQ(names.nameAt(0, 0), QStringLiteral("A"));

    MemoryRecords failing({{0, 0, "A"}, {3, 0, "B"}}, 2);
    failing.current() = 1;
    EXPECT_THROW(names.name(failing), FileError);
    EXPECT_EQ(failing.current(), 1);
    EXPECT_EQ(names.nameAt(0, 0), QString()) << "no names of an earlier reading stay";
}

} // namespace
