// "Uložit obrázek…": the legend as data, the picture read back from its file, the dialog that
// asks where, and a write that fails.
#include "paint/mapfixture.h"

#include "app/familycontract.h"
#include "paint/records.h"
#include "platform/captions.h"
#include "platform/errors.h"
#include "platform/regional.h"
#include "support/filedialog.h"
#include "support/filesizelimit.h"
#include "support/readonlyfolder.h"
#include "support/userfolders.h"
#include "totals/legend.h"
#include "totals/picture.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>

using namespace paintfixture;

namespace {

// Areas 0 to 3: 1 'Kraj' (area 0) with its part 2 'Okres' (area 1); 3 'Ostrov' (area 2) and
// 4 'Mys' (area 3) top level.
const std::string LegendRows = Row(1, "Kraj", 0, 0, "100.5;1000") + Row(2, "Okres", 1, 1, "20.25;200")
                               + Row(3, "Ostrov", 0, 2, "7;70") + Row(4, "Mys", 0, 3, "1234.5;10500000");

constexpr TColor S = colours::Silver;
constexpr TColor G = DarkGreen;
constexpr TColor Outside = 0x123456; // no palette colour

struct LegendCase {
    const char* what;
    std::vector<TColor> painted; // areas 0 to 3
    std::string header;
    char separator;
    std::vector<LegendRow> rows;
};
std::ostream& operator<<(std::ostream& os, const LegendCase& c) { return os << c.what; }

const QString Km = QStringLiteral(" km²");

class Legend : public ::testing::TestWithParam<LegendCase> {};

TEST_P(Legend, ListsTheColoursOfTopLevelRegionsWithTheirTotals)
{
    const LegendCase& c = GetParam();
    PaintMap map;
    map.open(4, LegendRows, c.header);
    for (int i = 0; i < 4; ++i)
        if (c.painted[size_t(i)] != S)
            map.paint(i, c.painted[size_t(i)]);
    const bool area = c.header.find("Rozloha") != std::string::npos;
    const bool population = c.header.find("Obyvatel") != std::string::npos;
    FormRecordCursor records(*map.form);
    EXPECT_EQ(MapLegend(records, map.bitmap(), {area, population}, c.separator), c.rows);
}

const std::string NoTotals = "Cislo;Nazev;Patri;X;Y\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, Legend,
    ::testing::Values(
        LegendCase{"nothing_painted", {S, S, S, S}, Header, ',', {}},
        LegendCase{"two_colours_one_region_with_its_part",
                   {G, G, G, Red},
                   Header,
                   ',',
                   {{G, "Tmavě zelená", 2, "107,5" + Km, "1 070"}, {Red, "Červená", 1, "1 234,5" + Km, "10 500 000"}}},
        LegendCase{"decimal_point", {S, S, S, Red}, Header, '.', {{Red, "Červená", 1, "1 234.5" + Km, "10 500 000"}}},
        // The part alone shows red: red is a colour the map shows, with no whole region of it and
        // what the red total window sums.
        LegendCase{"a_part_alone_in_a_colour",
                   {G, Red, S, S},
                   Header,
                   ',',
                   {{G, "Tmavě zelená", 1, "100,5" + Km, "1 000"}, {Red, "Červená", 0, "20,25" + Km, "200"}}},
        // Counted are regions, summed is what the total window of the colour sums: the part too.
        LegendCase{"a_part_in_the_colour_of_another_region",
                   {G, Red, S, Red},
                   Header,
                   ',',
                   {{G, "Tmavě zelená", 1, "100,5" + Km, "1 000"}, {Red, "Červená", 1, "1 254,75" + Km, "10 500 200"}}},
        LegendCase{"colour_outside_the_palette", {S, S, Outside, G}, Header, ',', {{G, "Tmavě zelená", 1, "1 234,5" + Km, "10 500 000"}}},
        LegendCase{"table_without_totals", {G, G, G, S}, NoTotals, ',', {{G, "Tmavě zelená", 2, "", ""}}},
        LegendCase{"area_only", {S, S, G, S}, "Cislo;Nazev;Patri;X;Y;Rozloha\r\n", ',', {{G, "Tmavě zelená", 1, "7" + Km, ""}}}),
    [](const auto& info) { return std::string(info.param.what); });

// Which totals the legend shows follows the map's rules: the family must offer the total and a
// region must have a value for it.
struct ColumnsCase {
    const char* what;
    const char* map;
    std::string rows;
    bool area;
    bool population;
};
std::ostream& operator<<(std::ostream& os, const ColumnsCase& c) { return os << c.what; }

class LegendColumnsTest : public ::testing::TestWithParam<ColumnsCase> {};

TEST_P(LegendColumnsTest, FollowTheFamilyAndTheValues)
{
    const ColumnsCase& c = GetParam();
    PaintMap map;
    map.open(4, c.rows, Header, QString::fromUtf8(c.map));
    map.form->CurrentRecord = 3;
    FormRecordCursor records(*map.form);
    const LegendColumns columns = [&] {
        const KeptCursor kept(records);
        return LegendColumnsOf(records, FamilyContractOf(map.name));
    }();
    EXPECT_EQ(columns.area, c.area);
    EXPECT_EQ(columns.population, c.population);
    EXPECT_EQ(map.form->CurrentRecord, 3);
}

const std::string NoPopulation = Row(1, "Kraj", 0, 0, "100.5;") + Row(2, "Okres", 1, 1, "20.25;200")
                                 + Row(3, "Ostrov", 0, 2, "7;0") + Row(4, "Mys", 0, 3, "1234.5;");

INSTANTIATE_TEST_SUITE_P(
    Cases, LegendColumnsTest,
    ::testing::Values(ColumnsCase{"both_totals", "Mapa", LegendRows, true, true},
                      // Only a part has a population: no region of the map has one.
                      ColumnsCase{"a_map_without_population", "01 Ostrava", NoPopulation, true, false},
                      ColumnsCase{"the_moravian_family_offers_no_area_total", "02 Moravsko", LegendRows, false, true},
                      ColumnsCase{"the_moravian_family_without_population", "02 Moravsko", NoPopulation, false, false},
                      ColumnsCase{"a_world_map", "07 Evropa", LegendRows, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

// Every pixel of the map part, and the picture's size.
// What a file holds; nothing when it cannot be read.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ExpectMapPart(const QImage& picture, const Bitmap& map)
{
    ASSERT_FALSE(picture.isNull());
    ASSERT_GE(picture.width(), map.width());
    ASSERT_GE(picture.height(), map.height());
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y) & 0xFFFFFF, Bitmap::toQRgb(map.pixel(x, y)) & 0xFFFFFF) << x << "," << y;
}

class PictureFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
        map.open(4, LegendRows);
    }
    QString path() const { return map.folder.file(QStringLiteral("Mapa.png")); }
    QImage readBack() const
    {
        QImageReader reader(path(), "png");
        return reader.read();
    }

    PaintMap map;
    ModalCloser closer;
};

TEST_F(PictureFile, HoldsTheMapAsPaintedAndTheLegendBelowIt)
{
    map.press(Qt::LeftButton, 0); // 'Kraj' with its part
    map.press(Qt::LeftButton, 2);
    map.form->Zelen1Click(map.form->erven1);
    map.press(Qt::LeftButton, 3);
    const QImage before = map.bitmap().image().copy();
    map.form->CurrentRecord = 2;

    map.form->UlozObrazek(path());

    const QImage picture = readBack();
    ExpectMapPart(picture, map.bitmap());
    EXPECT_EQ(picture.height(), map.bitmap().height() + legendlayout::Height(2));
    // The swatches, in the order of the legend's rows.
    const int swatchX = legendlayout::Padding + 4;
    for (const auto& [row, colour] : {std::pair{1, G}, std::pair{2, Red}}) {
        const int y = map.bitmap().height() + legendlayout::Padding + row * legendlayout::RowHeight
                      + legendlayout::RowHeight / 2;
        EXPECT_EQ(picture.pixel(swatchX, y) & 0xFFFFFF, Bitmap::toQRgb(colour) & 0xFFFFFF) << "row " << row;
    }

    EXPECT_EQ(map.bitmap().image(), before) << "nothing on the map changes";
    EXPECT_EQ(map.form->CurrentRecord, 2);
    EXPECT_EQ(map.form->CurrentColor, Red);
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].name, QStringLiteral("PictureSavedBox"));
    EXPECT_EQ(closer.seen()[0].title, QStringLiteral("Informace"));
    EXPECT_EQ(closer.seen()[0].text, QStringLiteral("Obrázek uložen do souboru \r\n") + QDir::toNativeSeparators(path()));
}

// The file holds the picture of exactly the legend the map's rules give: on the Moravian map,
// whose family offers no area total, and without population, no total column at all.
TEST(PictureOfAFamily, ShowsOnlyTheTotalsTheFamilyOffersAndTheMapHas)
{
    SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
    PaintMap map;
    map.open(4, NoPopulation, Header, QStringLiteral("02 Moravsko"));
    ModalCloser closer;
    map.press(Qt::LeftButton, 2);
    const QString path = map.folder.file(QStringLiteral("Morava.png"));
    map.form->UlozObrazek(path);

    FormRecordCursor records(*map.form);
    const LegendColumns none{false, false};
    const std::vector<LegendRow> rows = MapLegend(records, map.bitmap(), none, ',');
    ASSERT_EQ(rows.size(), 1u);
    const QImage expected = MapPicture(map.bitmap(), rows, none, NameFromMenuCaption(map.form->SttyRegiony1->title()));
    const QImage written(path);
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureFile, WithNothingPaintedItIsTheMapAlone)
{
    map.form->UlozObrazek(path());
    const QImage picture = readBack();
    EXPECT_EQ(picture.size(), QSize(map.bitmap().width(), map.bitmap().height()));
    ExpectMapPart(picture, map.bitmap());
}

// The window shows the map zoomed; the picture is the bitmap itself.
TEST_F(PictureFile, IsTheMapAtItsOwnSizeWhateverTheZoom)
{
    map.press(Qt::LeftButton, 2);
    map.form->ZoomX = 1.5;
    map.form->ZoomY = 1.5;
    map.form->Resize();
    map.form->UlozObrazek(path());
    const QImage picture = readBack();
    EXPECT_EQ(picture.height(), map.bitmap().height() + legendlayout::Height(1));
    ExpectMapPart(picture, map.bitmap());
}

TEST_F(PictureFile, AWideLegendWidensThePictureBesideTheMap)
{
    // The fixture's map is a few dozen pixels wide, narrower than any legend.
    map.press(Qt::LeftButton, 2);
    map.form->UlozObrazek(path());
    const QImage picture = readBack();
    ASSERT_GT(picture.width(), map.bitmap().width());
    ExpectMapPart(picture, map.bitmap());
    for (int y = 0; y < map.bitmap().height(); ++y)
        EXPECT_EQ(picture.pixel(picture.width() - 1, y) & 0xFFFFFF, 0xFFFFFFu) << "white beside the map";
}

// A write that fails halfway (a full disk, a size limit) must not cost the picture already there.
TEST_F(PictureFile, AFailedWriteLeavesTheOldFileAsItWas)
{
    map.folder.write(QStringLiteral("Mapa.png"), "an older picture");
    map.press(Qt::LeftButton, 2);
    {
        FileSizeLimit limit(64);
        RunGuarded([&] { map.form->UlozObrazek(path()); });
    }
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("an older picture"));
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].name, QStringLiteral("ErrorReport")) << "an error, and no success box";
    EXPECT_TRUE(closer.seen()[0].text.startsWith(QStringLiteral("Write error")));
    EXPECT_TRUE(closer.seen()[0].text.endsWith(QStringLiteral(":\n") + QDir::toNativeSeparators(path())))
        << "the report names the file";
    QDir dir(map.folder.path());
    EXPECT_EQ(dir.entryList(QStringList{QStringLiteral("Mapa.png*")}, QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file left behind";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PictureFile, IntoAFolderThatDoesNotExistIsAnError)
{
    RunGuarded([&] { map.form->UlozObrazek(map.folder.file(QStringLiteral("nic/Mapa.png"))); });
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].name, QStringLiteral("ErrorReport"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The dialog, made to be the program's own (not the desktop's) so that a test can answer it.
class PictureDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        map.open(4, LegendRows);
    }
    void TearDown() override { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }

    // Answers the dialog each time it shows: notes what it proposed, then types the next of
    // `names` and saves, or cancels when that name is empty or the names have run out. Message
    // boxes after it are noted and closed ("Ne" to replacing), or answered "Ano" with `replace`.
    void answer(const QStringList& names, bool replace = false)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, names, replace] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialogName = dialog->objectName();
                title = dialog->windowTitle();
                if (proposals.isEmpty())
                    proposed = dialog->selectedFiles();
                proposals << dialog->selectedFiles();
                const QString name = proposals.size() <= names.size() ? names.at(proposals.size() - 1) : QString();
                if (name.isEmpty()) {
                    dialog->reject();
                } else {
                    TypeFileName(dialog, name);
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->objectName();
                texts << box->text();
                if (replace && box->button(QMessageBox::Yes))
                    box->button(QMessageBox::Yes)->click();
                else
                    box->close();
            }
        });
        poll.start(5);
    }
    void answer(const QString& name, bool replace = false) { answer(QStringList{name}, replace); }

    PaintMap map;
    QTimer poll;
    QString dialogName;
    QString title;
    QStringList proposed;            // at the first showing
    QList<QStringList> proposals;    // at each showing
    QStringList boxes;
    QStringList texts;
};

TEST_F(PictureDialog, ProposesTheMapsNameInTheProgramFolder)
{
    map.press(Qt::LeftButton, 2);
    answer(QStringLiteral("obraz"));
    map.form->Uloitobrzek1->trigger();
    EXPECT_EQ(dialogName, QStringLiteral("PictureDialog"));
    EXPECT_EQ(title, QStringLiteral("Uložit obrázek"));
    EXPECT_EQ(proposed, QStringList{map.folder.file(QStringLiteral("Mapa.png"))});
    const QString written = map.folder.file(QStringLiteral("obraz.png"));
    ASSERT_TRUE(QFile::exists(written)) << "the suffix comes by itself";
    ExpectMapPart(QImage(written), map.bitmap());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("PictureSavedBox")});
}

// The program installed for every user: its folder would refuse the picture, so the dialog
// proposes the user's Pictures folder, or the home folder where there is none.
struct ProposedCase {
    const char* what;
    bool picturesFolder;
};
std::ostream& operator<<(std::ostream& os, const ProposedCase& c) { return os << c.what; }

class PictureOfAReadOnlyProgramFolder : public PictureDialog, public ::testing::WithParamInterface<ProposedCase> {};

TEST_P(PictureOfAReadOnlyProgramFolder, IsProposedInTheUsersFolder)
{
    const TemporaryUserFolders user;
    if (GetParam().picturesFolder)
        ASSERT_TRUE(QDir().mkpath(user.pictures()));
    const QString folder = GetParam().picturesFolder ? user.pictures() : user.home();
    map.press(Qt::LeftButton, 2);
    ReadOnlyFolder readOnly(map.folder.path());
    if (readOnly.writable())
        GTEST_SKIP() << "this user can write into any folder (root without the right to make one immutable)";
    answer(QStringLiteral("obraz"));
    map.form->Uloitobrzek1->trigger();
    EXPECT_EQ(proposed, QStringList{folder + QStringLiteral("/Mapa.png")});
    const QString written = folder + QStringLiteral("/obraz.png");
    ASSERT_TRUE(QFile::exists(written));
    ExpectMapPart(QImage(written), map.bitmap());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("PictureSavedBox")});
}

INSTANTIATE_TEST_SUITE_P(Folders, PictureOfAReadOnlyProgramFolder,
                         ::testing::Values(ProposedCase{"pictures", true}, ProposedCase{"home_without_pictures", false}),
                         [](const auto& info) { return std::string(info.param.what); });

// The picture is written under a name ending ".png" whatever the name typed.
struct NameCase {
    const char* what;
    const char* typed;
    const char* written;
};
std::ostream& operator<<(std::ostream& os, const NameCase& c) { return os << c.what; }

class PictureName : public PictureDialog, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PictureName, EndsInPng)
{
    map.press(Qt::LeftButton, 2);
    answer(QString::fromUtf8(GetParam().typed));
    map.form->Uloitobrzek1->trigger();
    const QStringList files = QDir(map.folder.path()).entryList({QStringLiteral("*.*")}, QDir::Files);
    const QString written = QString::fromUtf8(GetParam().written);
    EXPECT_TRUE(files.contains(written)) << files.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(files.size(), 3) << "the map, its table and the picture: " << files.join(QLatin1Char(' ')).toStdString();
    ExpectMapPart(QImage(map.folder.file(written), "png"), map.bitmap());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("PictureSavedBox")});
}

INSTANTIATE_TEST_SUITE_P(
    Names, PictureName,
    ::testing::Values(NameCase{"no_suffix", "obraz", "obraz.png"},
                      NameCase{"a_dot_in_the_name", "Evropa 2.0", "Evropa 2.0.png"},
                      NameCase{"another_picture_suffix", "obraz.jpg", "obraz.jpg.png"},
                      NameCase{"png_in_capitals", "OBRAZ.PNG", "OBRAZ.PNG"},
                      NameCase{"png_mixed_case", "obraz.Png", "obraz.Png"}),
    [](const auto& info) { return std::string(info.param.what); });

// The question whether to replace a file names the file that would be replaced: the one written.
// "Ne" goes back to the dialog with the name typed; cancelling it then writes nothing.
TEST_F(PictureDialog, AsksAboutReplacingTheFileThatWillBeWritten)
{
    map.folder.write(QStringLiteral("obraz.jpg"), "a JPEG of the user's");
    map.folder.write(QStringLiteral("obraz.jpg.png"), "an older picture");
    answer(QStringList{QStringLiteral("obraz.jpg"), QString()});
    map.form->Uloitobrzek1->trigger();
    ASSERT_EQ(boxes, QStringList{QStringLiteral("PictureReplaceBox")}) << "no, then cancel: nothing is written";
    EXPECT_TRUE(texts.front().contains(QStringLiteral("obraz.jpg.png"))) << texts.front().toStdString();
    ASSERT_EQ(proposals.size(), 2) << "no shows the dialog again";
    EXPECT_EQ(proposals[1], QStringList{map.folder.file(QStringLiteral("obraz.jpg"))}) << "with the name typed";
    EXPECT_EQ(FileBytes(map.folder.file(QStringLiteral("obraz.jpg.png"))), QByteArray("an older picture"));

    poll.disconnect();
    boxes.clear();
    texts.clear();
    proposals.clear();
    answer(QStringLiteral("obraz.jpg"), true);
    map.form->Uloitobrzek1->trigger();
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("PictureReplaceBox"), QStringLiteral("PictureSavedBox")}));
    EXPECT_EQ(proposals.size(), 1);
    ExpectMapPart(QImage(map.folder.file(QStringLiteral("obraz.jpg.png")), "png"), map.bitmap());
    EXPECT_EQ(FileBytes(map.folder.file(QStringLiteral("obraz.jpg"))), QByteArray("a JPEG of the user's"))
        << "the name typed is never written";
}

TEST_F(PictureDialog, NoToReplacingLetsTheUserTypeAnotherName)
{
    map.press(Qt::LeftButton, 2);
    map.folder.write(QStringLiteral("obraz.png"), "an older picture");
    answer(QStringList{QStringLiteral("obraz"), QStringLiteral("jiny")});
    map.form->Uloitobrzek1->trigger();
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("PictureReplaceBox"), QStringLiteral("PictureSavedBox")}));
    EXPECT_EQ(proposals.size(), 2);
    ExpectMapPart(QImage(map.folder.file(QStringLiteral("jiny.png")), "png"), map.bitmap());
    EXPECT_EQ(FileBytes(map.folder.file(QStringLiteral("obraz.png"))), QByteArray("an older picture"));
}

TEST_F(PictureDialog, AFileOfTheTypedNameIsNoReasonToAsk)
{
    map.folder.write(QStringLiteral("obraz.jpg"), "a JPEG of the user's");
    answer(QStringLiteral("obraz.jpg"));
    map.form->Uloitobrzek1->trigger();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("PictureSavedBox")});
    EXPECT_TRUE(QFile::exists(map.folder.file(QStringLiteral("obraz.jpg.png"))));
}

TEST_F(PictureDialog, CancelledWritesNothing)
{
    answer(QString());
    map.form->Uloitobrzek1->trigger();
    EXPECT_EQ(dialogName, QStringLiteral("PictureDialog"));
    EXPECT_EQ(QDir(map.folder.path()).entryList(QStringList{QStringLiteral("*.png")}).size(), 0);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST(PictureWithoutMap, NothingIsAsked)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    ModalCloser closer;
    form.Uloitobrzek1->trigger();
    form.UlozObrazek(folder.file(QStringLiteral("start.png")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(closer.seen().empty());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("start.png"))));
}

} // namespace
