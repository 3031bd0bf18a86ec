#include "datacheck.h"

#include "cp1250.h"
#include "decided.h"
#include "factcheck.h"
#include "tablelines.h"
#include "facts.h"
#include "flagpicture.h"
#include "families.h"
#include "app/familycontract.h"
#include "mapframe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace atlas {
namespace {

constexpr QRgb kSilverRgb = 0xC0C0C0;
// The sixteen palette colours and the marker, as 0xRRGGBB.
constexpr std::array<QRgb, 16> kForbidden = {
    0x800000, 0x808000, 0xF0CAA6, 0x000080, 0x0000FF, 0xF0FBFF, 0x00FFFF, 0x008080,
    0x008000, 0xC0DCC0, 0x00FF00, 0x808080, 0x800080, 0xFF00FF, 0xFF0000, 0xFFFF00,
};

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool decodes(const std::string& bytes) {
    // Bytes the code page leaves undefined.
    for (unsigned char b : bytes)
        if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) return false;
    return true;
}

int toInt(const std::string& s, bool* ok) {
    const QString t = QString::fromStdString(s).trimmed();
    return t.toInt(ok);
}

int bmpBitsPerPixel(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = file.read(30);
    if (head.size() < 30 || head[0] != 'B' || head[1] != 'M') return -1;
    return static_cast<unsigned char>(head[28]) | (static_cast<unsigned char>(head[29]) << 8);
}

struct Record {
    int number = 0;
    std::string name;
    int parent = 0;
    int x = -1, y = -1;
};

class MapChecker {
public:
    MapChecker(const QDir& folder, const QString& map, QStringList& problems)
        : folder_(folder), map_(map), problems_(problems) {}

    MapReport run(std::vector<std::string>* topLevelNames) {
        report_.map = map_;
        for (const auto& p : familyNameProblems(map_)) problem(p);
        checkBitmap();
        checkTable();
        if (!image_.isNull() && !records_.empty()) checkAreas();
        checkFlags();
        for (const auto& r : records_)
            if (r.parent == 0) topLevelNames->push_back(r.name);
        return report_;
    }

    int states() const { return states_; }
    int statesWithFlag() const { return statesWithFlag_; }

private:
    void problem(const QString& text) { problems_ << map_ + ": " + text; }

    void checkBitmap() {
        const QString path = folder_.filePath(map_ + ".bmp");
        const int bits = bmpBitsPerPixel(path);
        if (bits != 8 && bits != 24) problem(QString("bitmap is not an 8-bit or 24-bit BMP (%1)").arg(bits));
        image_ = QImage(path);
        if (image_.isNull()) {
            problem("bitmap does not read");
            return;
        }
        report_.width = image_.width();
        report_.height = image_.height();
        if (image_.width() > kMaxMapWidth || image_.height() > kMaxMapHeight)
            problem(QString("the bitmap is %1 x %2 pixels, more than %3 x %4 (a Full HD screen at zoom 1)")
                        .arg(image_.width()).arg(image_.height()).arg(kMaxMapWidth).arg(kMaxMapHeight));
        image_ = image_.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image_.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
            for (int x = 0; x < image_.width(); ++x) {
                const QRgb c = line[x] & 0xFFFFFF;
                if (std::find(kForbidden.begin(), kForbidden.end(), c) != kForbidden.end()) {
                    problem(QString("palette or marker colour #%1 at %2,%3").arg(c, 6, 16, QChar('0')).arg(x).arg(y));
                    return;
                }
            }
        }
    }

    void checkTable() {
        bool ok = false;
        const auto lines = readLines(folder_.filePath(map_ + ".csv"), &ok);
        if (!ok || lines.empty()) {
            problem("no region table");
            return;
        }
        const std::string& header = lines[0];
        const auto cells = splitCells(header);
        if (!decodes(header)) problem("header is not Windows-1250 text");
        for (const auto& name : columnVocabulary()) {
            const int at = lookupColumn(header, name);
            if (at == 0) problem(QString("the first header cell begins with the column name %1").arg(name.c_str()));
            else if (at > 0 && upperAscii(cells[static_cast<std::size_t>(at)]) != upperAscii(name))
                problem(QString("column %1 lands on the cell %2").arg(name.c_str(), cells[static_cast<std::size_t>(at)].c_str()));
        }
        const int nazev = lookupColumn(header, "Nazev"), patri = lookupColumn(header, "Patri");
        const int cx = lookupColumn(header, "X"), cy = lookupColumn(header, "Y");
        if (nazev < 0 || patri < 0 || cx < 0 || cy < 0) {
            problem("the table lacks Nazev, Patri, X or Y");
            return;
        }
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto row = splitCells(lines[i]);
            if (!decodes(lines[i])) problem(QString("line %1 is not Windows-1250 text").arg(i + 1));
            const auto cell = [&](int k) { return k < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(k)] : std::string(); };
            Record r;
            bool numberOk = false;
            r.number = toInt(row[0], &numberOk);
            if (!numberOk || r.number != static_cast<int>(i))
                problem(QString("line %1 carries the record number '%2'").arg(i + 1).arg(row[0].c_str()));
            r.name = cell(nazev);
            if (r.name.empty()) problem(QString("record %1 has no name").arg(i));
            bool pOk = true, xOk = true, yOk = true;
            r.parent = cell(patri).empty() ? 0 : toInt(cell(patri), &pOk);
            r.x = toInt(cell(cx), &xOk);
            r.y = toInt(cell(cy), &yOk);
            if (!pOk || !xOk || !yOk) problem(QString("record %1 has a Patri, X or Y that is not a number").arg(i));
            records_.push_back(r);
            for (std::size_t k = 1; k < cells.size() && k < row.size(); ++k)
                if (!row[k].empty()) ++report_.filled[cells[k]];
            if (r.parent == 0) topLevel_.push_back(row);
        }
        report_.records = static_cast<int>(records_.size());
        checkContract();
        checkFacts(header);
        // Parents precede their parts, and a record's parts follow it without a record of
        // another family between them, so that the forward walks meet them all.
        for (const auto& r : records_) {
            if (r.parent == 0) continue;
            if (r.parent < 0 || r.parent >= r.number) {
                problem(QString("record %1 belongs to %2, which does not precede it").arg(r.number).arg(r.parent));
                continue;
            }
            for (int q = r.parent + 1; q < r.number; ++q)
                if (!descends(q, r.parent)) {
                    problem(QString("record %1 stands between record %2 and its part %3").arg(q).arg(r.parent).arg(r.number));
                    break;
                }
        }
    }

    // The family's contract: a column that no card row, offered ranking, total or list of the
    // family reads would be filled for nobody to see, or worse, drawn where another row lies.
    void checkContract() {
        const FamilyContract contract = FamilyContractOf(map_);
        for (const auto& [column, count] : report_.filled)
            if (!contract.mayFill(column))
                problem(QString("column %1 is filled in %2 records, but the card of this family has no row for it "
                                "and none of its rankings or totals reads it")
                            .arg(column.c_str()).arg(count));
    }

    // A cell counts as filled when it holds text, or for a numeric column a number above zero.
    static bool filled(const std::string& column, const std::string& cell) {
        static const std::set<std::string> numeric = {"ROZLOHA", "OBYVATEL", "HDP", "PRIPOJENI"};
        if (!numeric.count(upperAscii(column))) return !cell.empty();
        bool ok = false;
        const double value = QString::fromStdString(cell).toDouble(&ok);
        return ok && value > 0;
    }

    void checkFacts(const std::string& header) {
        report_.regions = static_cast<int>(topLevel_.size());
        const auto cellOf = [&](const std::vector<std::string>& row, const std::string& column) {
            const int at = lookupColumn(header, column);
            return at > 0 && at < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(at)] : std::string();
        };
        for (const auto& column : FamilyContractOf(map_).cardRows) {
            int count = 0;
            for (const auto& row : topLevel_) count += filled(column, cellOf(row, column));
            report_.cardShares.push_back({column, topLevel_.empty() ? 0 : qRound(100.0 * count / topLevel_.size())});
        }
        for (const auto& column : requiredColumns(map_)) {
            QStringList missing;
            for (const auto& row : topLevel_)
                if (!filled(column, cellOf(row, column))) missing << fromCp1250(cellOf(row, "Nazev"));
            if (!missing.isEmpty())
                problem(QString("column %1 is empty for %2 of %3 regions: %4")
                            .arg(column.c_str()).arg(missing.size()).arg(topLevel_.size()).arg(missing.mid(0, 5).join(", ")));
        }
        for (const auto& row : topLevel_) {
            const std::string cell = cellOf(row, "Obyvatel");
            if (!filled("Obyvatel", cell)) continue;
            report_.population += QString::fromStdString(cell).toDouble();
            ++report_.populated;
        }
    }

    bool descends(int record, int ancestor) const {
        for (int guard = 0; record > 0 && guard < 64; ++guard) {
            const int parent = records_[static_cast<std::size_t>(record - 1)].parent;
            if (parent == ancestor) return true;
            if (parent <= 0 || parent >= record) return false;
            record = parent;
        }
        return false;
    }

    void checkAreas() {
        const int w = image_.width(), h = image_.height();
        std::vector<int> label(static_cast<std::size_t>(w) * h, -1);
        int count = 0;
        std::vector<std::pair<int, int>> stack;
        const auto silver = [&](int x, int y) { return (image_.pixel(x, y) & 0xFFFFFF) == kSilverRgb; };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!silver(x, y) || label[static_cast<std::size_t>(y) * w + x] >= 0) continue;
                label[static_cast<std::size_t>(y) * w + x] = count;
                stack.assign(1, {x, y});
                while (!stack.empty()) {
                    const auto [px, py] = stack.back();
                    stack.pop_back();
                    const int nx[4] = {px + 1, px - 1, px, px}, ny[4] = {py, py, py + 1, py - 1};
                    for (int k = 0; k < 4; ++k) {
                        if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                        auto& l = label[static_cast<std::size_t>(ny[k]) * w + nx[k]];
                        if (l < 0 && silver(nx[k], ny[k])) {
                            l = count;
                            stack.push_back({nx[k], ny[k]});
                        }
                    }
                }
                ++count;
            }
        report_.areas = count;
        std::vector<const Record*> claimedBy(static_cast<std::size_t>(count), nullptr);
        for (const auto& r : records_) {
            // A region too small to draw gets a disc: a top-level region without an area of
            // its own could never be clicked.
            if (r.x == -1 && r.parent == 0)
                problem(QString("record %1 (%2) is a region without an area: it cannot be clicked")
                            .arg(r.number).arg(fromCp1250(r.name)));
            if (r.x == -1) continue;
            if (r.x < 0 || r.y < 0 || r.x >= w || r.y >= h || !silver(r.x, r.y)) {
                problem(QString("the seed point %1,%2 of record %3 (%4) is not on silver")
                            .arg(r.x).arg(r.y).arg(r.number).arg(fromCp1250(r.name)));
                continue;
            }
            const int area = label[static_cast<std::size_t>(r.y) * w + r.x];
            const Record*& owner = claimedBy[static_cast<std::size_t>(area)];
            if (owner && owner->name != r.name)
                problem(QString("records %1 (%2) and %3 (%4) share one area")
                            .arg(owner->number).arg(fromCp1250(owner->name)).arg(r.number).arg(fromCp1250(r.name)));
            if (!owner) owner = &r;
        }
        int orphans = 0;
        for (int a = 0; a < count; ++a)
            if (!claimedBy[static_cast<std::size_t>(a)]) ++orphans;
        if (orphans > 0) problem(QString("%1 silver areas have no record").arg(orphans));
    }

    void checkFlags() {
        const bool bitmapFlags = map_.contains(QString::fromUtf8("03 Česko")) || map_.contains("Polsko") ||
                                 map_.contains("Ostrava") || map_.contains("Moravsko");
        bool codeOk = false;
        const bool world = map_.left(2).toInt(&codeOk) > 6 && codeOk;
        const QDir flags(folder_.filePath("vlajky/" + map_));
        for (const auto& r : records_) {
            if (r.parent != 0) continue;
            const QString flag = fromCp1250(r.name) + (bitmapFlags ? ".bmp" : ".ico");
            const bool exists = flags.exists(flag);
            if (exists) ++report_.flags;
            if (exists && !bitmapFlags) checkFlagPicture(flags.filePath(flag));
            if (world) {
                ++states_;
                if (exists) ++statesWithFlag_;
            }
        }
    }

    // A flag asked about on its own is shown from the larger picture beside its icon.
    void checkFlagPicture(const QString& iconPath) {
        const QString path = flagPicturePath(iconPath);
        const QString name = "vlajky/" + map_ + "/" + QFileInfo(path).fileName();
        if (!QFileInfo(path).isFile()) {
            problem(name + " is missing beside its icon");
            return;
        }
        const QImage picture(path, "PNG");
        if (picture.isNull()) problem(name + " does not read as a PNG");
        else if (!isFlagPictureSize(picture.size()))
            problem(QString("%1 is %2 x %3 pixels, not the smallest of its proportions to cover %4 x %5")
                        .arg(name).arg(picture.width()).arg(picture.height())
                        .arg(kFlagPictureMin.width()).arg(kFlagPictureMin.height()));
    }

    QDir folder_;
    QString map_;
    QStringList& problems_;
    MapReport report_;
    QImage image_;
    std::vector<Record> records_;
    std::vector<std::vector<std::string>> topLevel_;  // the cells of the top-level records
    int states_ = 0, statesWithFlag_ = 0;
};

void checkPostalList(const QDir& folder, QStringList& problems) {
    const QString path = folder.filePath("Cr.psc");
    if (!QFile::exists(path)) return;
    bool ok = false;
    const auto lines = readLines(path, &ok);
    int bad = 0;
    QString first;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        bool good = line.size() >= 7 && decodes(line);
        for (std::size_t k = 0; good && k < 5; ++k) good = line[k] >= '0' && line[k] <= '9';
        good = good && line[5] != ';' && !(line[5] >= '0' && line[5] <= '9') && line[6] != ' ';
        if (!good && bad++ == 0) first = QString("Cr.psc line %1 is not 'code, separator, name': '%2'").arg(i + 1).arg(fromCp1250(line));
    }
    if (!ok || lines.empty()) problems << "Cr.psc: empty or unreadable";
    if (bad > 0) problems << first + QString(" (%1 such lines)").arg(bad);
}

}  // namespace

const std::vector<std::string>& columnVocabulary() {
    static const std::vector<std::string> names = {
        "Nazev", "Patri", "X", "Y", "Rozloha", "Obyvatel", "Rok", "Zakladatel", "HDP", "Separ", "Kraj",
        "Okres", "Obvod", "Sidlo", "Mistne", "Anglicky", "MPZ", "SPZ", "SPZ1", "SPZ2", "RZ", "Jazyk",
        "Telefon", "Verici", "Mena", "Net", "Pripojeni", "PSC", "PSC1a", "PSC1b", "PSC2a", "PSC2b",
        "PSC3a", "PSC3b", "PSC4a", "PSC4b", "PSC5a", "PSC5b", "PSC6a", "PSC6b"};
    return names;
}

int lookupColumn(const std::string& header, const std::string& name) {
    const std::string key = upperAscii(name);
    std::size_t start = 0;
    for (int n = 0;; ++n) {
        if (upperAscii(header.substr(start, key.size())) == key) return n;
        const std::size_t p = header.find(';', start);
        if (p == std::string::npos) return -1;
        start = p + 1;
    }
}

QString MapReport::summary() const {
    QStringList cells;
    for (const auto& [column, share] : cardShares) cells << QString("%1 %2 %").arg(column.c_str()).arg(share);
    return QString("%1: %2 x %3 pixels, %4 records, %5 regions, %6 areas, %7 flags; card filled: %8")
        .arg(map).arg(width).arg(height).arg(records).arg(regions).arg(areas).arg(flags).arg(cells.join(", "));
}

namespace {

// Every row of a population table found its region when the map has as many populated regions
// as the table has rows, with the same total.
void checkPopulationTables(const QString& sources, const std::vector<MapReport>& maps, QStringList& problems) {
    for (const auto& t : populationTables()) {
        const auto map = std::find_if(maps.begin(), maps.end(), [&](const MapReport& m) { return m.map.left(2) == t.code; });
        if (map == maps.end()) continue;  // a folder without that map: nothing to join
        double sum = 0;
        int rows = 0;
        try {
            for (const auto& row : readTable(sources + "/" + t.table, ',')) {
                const auto it = row.find(t.column);
                sum += it == row.end() ? 0 : it->second.toDouble();
                ++rows;
            }
        } catch (const std::exception& e) {
            problems << QString::fromStdString(e.what());
            continue;
        }
        if (t.total > 0 && std::abs(sum - t.total) > 0.5)
            problems << QString("%1: the rows of %2 add up to %3 inhabitants, its publisher's total is %4")
                            .arg(map->map, t.table).arg(sum, 0, 'f', 0).arg(t.total, 0, 'f', 0);
        if (rows != map->populated || std::abs(sum - map->population) > 0.5)
            problems << QString("%1: %2 rows of %3 (%4 inhabitants) against %5 populated regions (%6 inhabitants): "
                                "a row found no region or a region no row")
                            .arg(map->map).arg(rows).arg(t.table).arg(sum, 0, 'f', 0).arg(map->populated)
                            .arg(map->population, 0, 'f', 0);
    }
}

}  // namespace

AtlasReport checkAtlas(const QString& path, const CheckOptions& options) {
    AtlasReport report;
    const QDir folder(path);
    const QStringList bitmaps = folder.entryList({"*.bmp"}, QDir::Files, QDir::Name);
    if (bitmaps.isEmpty()) report.problems << "no maps in " + path;
    int states = 0, withFlag = 0;
    std::map<std::string, QStringList> worldNames;
    for (const auto& file : bitmaps) {
        const QString map = file.left(file.size() - 4);
        std::vector<std::string> names;
        MapChecker checker(folder, map, report.problems);
        report.maps.push_back(checker.run(&names));
        states += checker.states();
        withFlag += checker.statesWithFlag();
        bool codeOk = false;
        if (map.left(2).toInt(&codeOk) > 6 && codeOk)
            for (const auto& n : names) worldNames[n] << map;
    }
    for (const auto& [name, maps] : worldNames)
        if (maps.size() > 1)
            report.problems << QString("%1 is a top-level region on %2 world maps: %3")
                                   .arg(fromCp1250(name)).arg(maps.size()).arg(maps.join(", "));
    if (states > 0 && withFlag < options.minFlagShare * states)
        report.problems << QString("flags for %1 of %2 states only").arg(withFlag).arg(states);
    QStringList maps;
    for (const auto& file : bitmaps) maps << file.left(file.size() - 4);
    checkFacts(path, maps, report.problems);
    checkPostalList(folder, report.problems);
    if (!options.facts.isEmpty()) report.problems << decidedFactProblems(path, maps, options.facts);
    if (!options.sources.isEmpty()) {
        checkPopulationTables(options.sources, report.maps, report.problems);
        checkVoivodeshipAreas(path, options.sources, report.problems);
        report.postal = checkDistrictPostalRanges(path, options.sources, report.problems);
    }
    return report;
}

}  // namespace atlas
