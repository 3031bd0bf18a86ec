// The generator's pieces that could go wrong without anyone noticing on the finished maps.
#include "cp1250.h"
#include "detached.h"
#include "geo.h"
#include "postal.h"
#include "output.h"
#include "raster.h"

#include <QFile>
#include <QTemporaryDir>

#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include "testnames.h"

namespace atlas {
namespace {

Ring box(double lon0, double lat0, double lon1, double lat1) {
    return {{lon0, lat0}, {lon1, lat0}, {lon1, lat1}, {lon0, lat1}, {lon0, lat0}};
}

// The columns of the image that carry any region pixel.
std::pair<int, int> drawnColumns(const QImage& ids) {
    int left = ids.width(), right = -1;
    for (int y = 0; y < ids.height(); ++y)
        for (int x = 0; x < ids.width(); ++x)
            if ((ids.pixel(x, y) & 0xFFFFFF) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST(Antimeridian, UnwrappedRingIsContinuousAndNearTheCentre) {
    // Fiji's main islands as a ring that crosses 180 degrees.
    const Ring fiji = {{177, -17}, {179.9, -17}, {-179.5, -17}, {-179.5, -19}, {177, -19}, {177, -17}};
    const Ring out = unwrapRing(fiji, 165);
    for (std::size_t i = 1; i < out.size(); ++i) EXPECT_LT(std::abs(out[i].lon - out[i - 1].lon), 180);
    EXPECT_NEAR(out[2].lon, 180.5, 1e-9);
    // Centred on the other side, the same ring moves by a whole turn.
    EXPECT_NEAR(unwrapRing(fiji, -170)[0].lon, -183, 1e-9);
}

struct AntimeridianCase {
    const char* what;
    double lon0, lat0, lonMin, lonMax, latMin, latMax;
    MultiPolygon shape;
    int maxColumns;  // the shape is narrow: a stray line would span the map
};

void PrintTo(const AntimeridianCase& c, std::ostream* os) { *os << c.what; }

class AntimeridianDrawing : public ::testing::TestWithParam<AntimeridianCase> {};

TEST_P(AntimeridianDrawing, DrawsNoStrayLineAcrossTheMap) {
    const auto& c = GetParam();
    const Frame frame(Projection(c.lon0, c.lat0), c.lonMin, c.lonMax, c.latMin, c.latMax, 800);
    const QImage ids = drawIds(frame, {RegionShape{c.shape, {}}}, {});
    const auto [left, right] = drawnColumns(ids);
    ASSERT_LE(left, right) << c.what << ": nothing drawn";
    EXPECT_LE(right - left, c.maxColumns) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    RussiaFijiUsa, AntimeridianDrawing,
    ::testing::Values(
        // Chukotka as Natural Earth cuts it: two polygons, one each side of 180 degrees.
        AntimeridianCase{"Russia on a map of Asia", 90, 35, 25, 190, -13, 56,
                         {Polygon{{box(170, 64, 180, 70)}}, Polygon{{box(-180, 64, -170, 68)}}}, 80},
        AntimeridianCase{"Fiji on a map of Oceania", 165, -15, 110, 235, -48, 20,
                         {Polygon{{{{177, -17}, {179.9, -17}, {-179.5, -17}, {-179.5, -19}, {177, -19}, {177, -17}}}}}, 40},
        // The Aleutians reach past 180 degrees: on a map of North America they lie west of Alaska.
        AntimeridianCase{"the United States on a map of North America", -95, 45, -170, -12, 6, 84,
                         {Polygon{{box(172, 51, 180, 53)}}, Polygon{{box(-180, 51, -165, 55)}}}, 120}),
    [](const ::testing::TestParamInfo<AntimeridianCase>& info) { return testName(info.param.what); });

TEST(Antimeridian, AleutiansLieWestOfAlaska) {
    const Frame frame(Projection(-95, 45), -170, -12, 6, 84, 1400);
    EXPECT_LT(frame.toPixel({-185, 52}).x(), frame.toPixel({-160, 60}).x());
    EXPECT_LT(frame.toPixel(unwrapRing({{179, 52}}, -95)[0]).x(), frame.toPixel({-160, 60}).x());
}

TEST(SeedPoint, LiesDeepInsideACShapedArea) {
    // A thick C: its centre of mass lies in the opening, which is white.
    QImage ids(60, 60, QImage::Format_RGB32);
    ids.fill(0xFF000000u);
    {
        QPainter painter(&ids);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(0xFF000001u));
        painter.drawRect(5, 5, 50, 12);
        painter.drawRect(5, 5, 12, 50);
        painter.drawRect(5, 43, 50, 12);
    }
    const QImage bitmap = compose(ids, 1);
    const auto areas = findAreas(bitmap, ids);
    ASSERT_EQ(areas.size(), 1u);
    const QPoint s = areas[0].seed;
    EXPECT_EQ(areas[0].region, 0);
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            EXPECT_EQ(bitmap.pixel(s.x() + dx, s.y() + dy), kSilver) << "seed " << s.x() << "," << s.y();
}

TEST(Areas, RegionsTouchingOnlyAtACornerAreSeparate) {
    QImage ids(10, 10, QImage::Format_RGB32);
    ids.fill(0xFF000000u);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ids.setPixel(x, y, ((x < 5) == (y < 5)) ? 0xFF000001u : 0xFF000002u);
    const QImage bitmap = compose(ids, 2);
    // The two quadrants of region 1 meet at one corner only: two areas, as for region 2.
    const auto areas = findAreas(bitmap, ids);
    ASSERT_EQ(areas.size(), 4u);
    EXPECT_EQ(std::count_if(areas.begin(), areas.end(), [](const Area& a) { return a.region == 0; }), 2);
}

TEST(MicroState, GetsAClickableDiscOfItsOwn) {
    const Frame frame(Projection(10, 45), 0, 20, 40, 50, 400);
    const RegionShape big{{Polygon{{box(2, 41, 18, 49)}}}, {}};
    const RegionShape tiny{{Polygon{{box(10, 45, 10.01, 45.01)}}}, {}};       // about 1 km across
    const RegionShape pointOnly{{}, LonLat{6, 43}};                           // no outline at all
    const RasterMap map = rasterize(frame, {big, tiny, pointOnly}, {});
    ASSERT_EQ(map.areas.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        ASSERT_FALSE(map.areas[r].empty()) << r;
        const QPoint s = map.areas[r][0].seed;
        EXPECT_EQ(map.bitmap.pixel(s), kSilver) << r;
    }
    EXPECT_GE(map.areas[1][0].pixels, 9);
    EXPECT_GE(map.areas[2][0].pixels, 9);
    const QPointF where = frame.toPixel({10.005, 45.005});
    EXPECT_LE(std::hypot(map.areas[1][0].seed.x() - where.x(), map.areas[1][0].seed.y() - where.y()), 3);
}

TEST(MicroState, DiscsOfNeighbouringIslandsKeepApart) {
    const std::vector<QPointF> placed = {{100, 100}, {109, 100}};
    const QPointF p = awayFromDiscs({100, 100}, placed, 9);
    for (const auto& q : placed) EXPECT_GE(std::hypot(p.x() - q.x(), p.y() - q.y()), 9 - 1e-9);
}

struct PostalCase {
    const char* what;
    std::set<int> own, others;
    std::size_t expectedRanges;
    bool clean;  // no code of another district taken in
};

void PrintTo(const PostalCase& c, std::ostream* os) { *os << c.what; }

class PostalRanges : public ::testing::TestWithParam<PostalCase> {};

TEST_P(PostalRanges, CoverEveryCodeOfTheDistrict) {
    const auto& c = GetParam();
    std::set<int> all = c.own;
    all.insert(c.others.begin(), c.others.end());
    const auto ranges = postalRanges(c.own, all);
    EXPECT_EQ(ranges.size(), c.expectedRanges) << c.what;
    EXPECT_LE(ranges.size(), 6u);
    for (int code : c.own)
        EXPECT_TRUE(std::any_of(ranges.begin(), ranges.end(), [&](auto r) { return r.from <= code && code <= r.to; }))
            << c.what << ": " << code;
    int foreign = 0;
    for (int code : c.others)
        if (!c.own.count(code))
            foreign += std::any_of(ranges.begin(), ranges.end(), [&](auto r) { return r.from <= code && code <= r.to; });
    EXPECT_EQ(foreign == 0, c.clean) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Districts, PostalRanges,
    ::testing::Values(
        PostalCase{"one block", {25001, 25002, 25070}, {26001}, 1, true},
        PostalCase{"interleaved with a neighbour", {25001, 25003, 25005}, {25002, 25004}, 3, true},
        PostalCase{"a code shared with a neighbour", {25001, 25002}, {25002, 25003}, 1, true},
        PostalCase{"eight blocks squeezed into six",
                   {10001, 10003, 10005, 10007, 10009, 10011, 10013, 10015},
                   {10002, 10004, 10006, 10008, 10010, 10012, 10014}, 6, false},
        PostalCase{"a single code", {79001}, {}, 1, true}),
    [](const ::testing::TestParamInfo<PostalCase>& info) { return testName(info.param.what); });

// Which codes a district's lists must show, and which ranges show them with the fewest
// municipalities of other districts: a post office across the border is left out when the part
// it serves has a code of its own district, and taken in when the part has none.
struct DistrictCase {
    const char* what;
    std::vector<PostalRow> rows;
    QString district;
    std::vector<PostalRange> expected;
};

void PrintTo(const DistrictCase& c, std::ostream* os) { *os << c.what; }

class DistrictPostalRanges : public ::testing::TestWithParam<DistrictCase> {};

TEST_P(DistrictPostalRanges, ShowTheFewestForeignMunicipalities) {
    const auto& c = GetParam();
    const auto ranges = districtRanges(codesForDistrict(c.rows, c.district));
    ASSERT_EQ(ranges.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_EQ(ranges[i].from, c.expected[i].from) << c.what;
        EXPECT_EQ(ranges[i].to, c.expected[i].to) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Districts, DistrictPostalRanges,
    ::testing::Values(
        DistrictCase{"Radotin served across the border keeps to its own code",
                     {{15300, "Praha", "radotin", "Praha"}, {15300, "Praha", "zbraslav", "Praha"},
                      {25226, "Praha", "radotin", "Praha"}, {25226, "Praha-zapad", "kosor", "Kosor"},
                      {25226, "Praha-zapad", "cernosice", "Cernosice"}, {25226, "Praha-zapad", "chotec", "Chotec"}},
                     "Praha", {{15300, 15300}}},
        DistrictCase{"a part with no code of its own district takes the neighbour's",
                     {{64300, "Brno-mesto", "chrlice", "Brno"}, {66442, "Brno-mesto", "chrlice", "Brno"},
                      {66442, "Brno-venkov", "modrice", "Modrice"}, {66401, "Brno-venkov", "bilovice", "Bilovice"}},
                     "Brno-venkov", {{66401, 66442}}},
        DistrictCase{"the same code is no longer needed where the part has its own",
                     {{64300, "Brno-mesto", "chrlice", "Brno"}, {66442, "Brno-mesto", "chrlice", "Brno"},
                      {66442, "Brno-venkov", "modrice", "Modrice"}, {66401, "Brno-venkov", "bilovice", "Bilovice"}},
                     "Brno-mesto", {{64300, 64300}}},
        DistrictCase{"seven blocks: the gap with the fewest foreign municipalities closes, not the first",
                     {{10001, "A", "a1", "A1"}, {10002, "B", "b1", "B1"}, {10002, "B", "b2", "B2"}, {10003, "A", "a3", "A3"},
                      {10004, "B", "b4", "B4"}, {10004, "B", "b5", "B5"}, {10005, "A", "a5", "A5"}, {10006, "B", "b6", "B6"},
                      {10006, "B", "b7", "B7"}, {10007, "A", "a7", "A7"}, {10008, "B", "b8", "B8"}, {10008, "B", "b9", "B9"},
                      {10009, "A", "a9", "A9"}, {10010, "B", "b10", "B10"}, {10011, "A", "a11", "A11"},
                      {10012, "B", "b12", "B12"}, {10012, "B", "b13", "B13"}, {10013, "A", "a13", "A13"}},
                     "A", {{10001, 10001}, {10003, 10003}, {10005, 10005}, {10007, 10007}, {10009, 10011}, {10013, 10013}}}),
    [](const ::testing::TestParamInfo<DistrictCase>& info) { return testName(info.param.what); });

TEST(DistrictPostalRanges, CountWhatTheListsShowOfOtherDistricts) {
    const std::vector<PostalRow> rows = {{25001, "A", "a", "Alfa"}, {25002, "B", "b", "Beta"}, {25002, "B", "c", "Gama"},
                                         {25003, "A", "d", "Delta"}, {25003, "B", "e", "Epsilon"}};
    const auto codes = codesForDistrict(rows, "A");
    EXPECT_EQ(foreignIn(codes, {{25001, 25003}}), (ForeignCount{2, 3}));
    EXPECT_EQ(foreignIn(codes, districtRanges(codes)), (ForeignCount{1, 1}));  // Epsilon shares Delta's code
}

// Svalbard's outer islands and Jan Mayen lie far from Svalbard's position: pieces drawn with
// Norway are found by the list of places and moved by the territory's boxes.
TEST(DetachedPieces, EndWithTheRegionTheyBelongTo) {
    const auto square = [](double lon, double lat) { return Polygon{{box(lon - 0.2, lat - 0.2, lon + 0.2, lat + 0.2)}}; };
    std::map<QString, MultiPolygon> shapes = {
        {"NOR", {square(10, 61), square(25.8, 71.0), square(-8.3, 71.0), square(32.6, 80.1)}},
        {"SJM", {square(16, 78.5)}}};
    const std::vector<Place> places = {{"SJM", "Jan Mayen", {-8.3, 71.0}}, {"SJM", "Kvitoya", {32.6, 80.1}},
                                       {"NOR", "Mageroya", {25.8, 71.0}}, {"SJM", "Bouvet", {3.4, -54.4}}};
    const QStringList before = misplacedPlaces(shapes, places);
    ASSERT_EQ(before.size(), 2) << before.join("; ").toStdString();
    EXPECT_EQ(before[0], QString("Jan Mayen is drawn as a piece of NOR, not of SJM"));
    moveDetached(shapes, {"SJM", "NOR", 0, {{5, 40, 73.5, 81.5}, {-10, -7, 70.5, 71.5}}}, {16, 78.5});
    EXPECT_TRUE(misplacedPlaces(shapes, places).isEmpty());
    EXPECT_EQ(shapes["NOR"].size(), 2u);
    EXPECT_EQ(shapes["SJM"].size(), 3u);
}

TEST(Cp1250, WritesCzechSlovakAndPolishLetters) {
    const QString text = QString::fromUtf8("Žluťoučký kůň, Topoľčany, Łódź");
    const auto bytes = toCp1250(text);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), static_cast<std::size_t>(text.size()));
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[0]), 0x8E);  // Ž
    EXPECT_EQ(fromCp1250(*bytes), text);
    EXPECT_FALSE(fitsCp1250(QString::fromUtf8("Åland")));
    EXPECT_FALSE(fitsCp1250(QString::fromUtf8("Россия")));
    EXPECT_EQ(nearestCp1250(QString::fromUtf8("São Tomé and Príncipe")), QString::fromUtf8("Sao Tomé and Príncipe"));
    EXPECT_EQ(nearestCp1250(QString::fromUtf8("Ålandy")), QString("Alandy"));
    EXPECT_FALSE(nearestCp1250(QString::fromUtf8("Россия")).has_value());
    EXPECT_EQ(nearestCp1250(QString::fromUtf8("Føroyar")), QString("Foroyar"));
    EXPECT_EQ(nearestCp1250(QString::fromUtf8("Færøerne")), QString("Faeroerne"));
    // A name in Latin letters never loses its cell: every letter of the Latin supplements has a
    // spelling in the code page.
    for (char16_t u = 0xC0; u <= 0x17F; ++u) {
        const QChar ch(u);
        if (ch.isLetter()) EXPECT_TRUE(nearestCp1250(QString(ch)).has_value()) << "U+" << std::hex << int(u);
    }
}

TEST(Files, IconReadsBackWithItsColoursAndTransparency) {
    QTemporaryDir dir;
    QImage flag(32, 32, QImage::Format_ARGB32);
    flag.fill(Qt::transparent);
    for (int y = 4; y < 28; ++y)
        for (int x = 0; x < 32; ++x) flag.setPixel(x, y, x < 16 ? 0xFFD7141Au : 0xFF11457Eu);
    const QString path = dir.filePath("flag.ico");
    writeIcon(flag, path);
    const QImage back(path);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(32, 32));
    EXPECT_EQ(back.pixel(3, 10), 0xFFD7141Au);
    EXPECT_EQ(back.pixel(20, 27), 0xFF11457Eu);
    EXPECT_EQ(qAlpha(back.pixel(5, 1)), 0);
}

TEST(Files, MapBitmapIsEightBitAndReadsBackExactly) {
    QTemporaryDir dir;
    QImage map(13, 5, QImage::Format_Indexed8);  // an odd width needs padded rows
    map.setColorTable({kWhite, kSilver, kContext});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 13; ++x) map.setPixel(x, y, static_cast<uint>((x + y) % 3));
    const QString path = dir.filePath("map.bmp");
    writeBitmap(map, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(static_cast<unsigned char>(file.read(30).at(28)), 8);
    const QImage back(path);
    ASSERT_EQ(back.size(), map.size());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 13; ++x) EXPECT_EQ(back.pixel(x, y), map.pixel(x, y)) << x << "," << y;
}

TEST(Area, OfADegreeSquareAtTheEquator) {
    // 111.2 km by 111.2 km, less a little for the curvature.
    EXPECT_NEAR(areaKm2({Polygon{{box(0, 0, 1, 1)}}}), 12364, 30);
}

}  // namespace
}  // namespace atlas
