// The fact card window: its design, its life as a modeless or modal window, its flag picture,
// its place and width on a real card built by ZobrazInfo.
#include "card/infoform.h"
#include "cardfolder.h"
#include "platform/errors.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "platform/speedbutton.h"
#include "platform/windows.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct DesignRow {
    const char* name;
    int width, height; // 0: the size of the text in the label's font
    bool visible;
    const char* family; // nullptr: no font
    int pixelSize;
    bool bold, italic;
};

// Bottom of the stack first.
const DesignRow kDesign[] = {
    {"Shape1", 47, 25, true, nullptr, 0, false, false},
    {"Ljazyk", 0, 0, true, "Liberation Sans", 13, true, false},
    {"Lmena", 0, 0, true, "Liberation Sans", 13, false, true},
    {"Lmpz", 33, 15, true, "Liberation Sans", 13, false, false},
    {"Linternet", 0, 0, true, "Liberation Sans", 13, false, false},
    {"Lhdp", 0, 0, true, "Liberation Sans", 13, true, false},
    {"Langlicky", 0, 0, true, "Liberation Sans", 13, false, false},
    {"Lverici", 0, 0, true, "Liberation Sans", 13, false, false},
    {"Label2", 0, 0, true, "Liberation Sans", 13, false, false},
    {"Shape2", 47, 25, false, nullptr, 0, false, false},
    {"Label1", 33, 15, false, "Liberation Sans", 13, false, false},
    {"Shape3", 47, 25, false, nullptr, 0, false, false},
    {"Label3", 32, 15, false, "Liberation Sans", 13, false, false},
    {"Image2", 32, 32, false, nullptr, 0, false, false},
    {"Lnazev", 0, 0, true, "Liberation Serif", 17, true, false},
    {"SpeedButton1", 20, 20, true, nullptr, 0, false, false},
    {"Lrok", 0, 0, true, "Liberation Sans", 13, false, false},
    {"Lrozloha", 0, 0, true, "Liberation Sans", 13, true, false},
    {"Image1", 32, 32, true, nullptr, 0, false, false},
    {"Lsepar", 0, 0, true, "Liberation Sans", 13, true, true},
    {"SpeedButton2", 20, 21, false, nullptr, 0, false, false},
    {"Ltel", 0, 0, true, "Liberation Sans", 13, false, false},
    {"Label4", 0, 0, true, "DejaVu Sans", 15, false, false},
    {"Lobyvatel", 0, 0, true, "Liberation Sans", 13, false, false},
};

TEST(InfoForm, DesignControlsInTheirStackingOrder)
{
    TInfoForm card;
    EXPECT_EQ(card.windowTitle(), QStringLiteral("Informace"));
    EXPECT_EQ(card.DesignWidth, 216);
    EXPECT_EQ(QSize(card.outerWidth(), card.outerHeight()), QSize(216, 328));
    EXPECT_FALSE(card.ReleaseOnClose);
    EXPECT_TRUE(card.Parts.empty());
    EXPECT_TRUE(card.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(card.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(card.minimumSize(), card.maximumSize());
    EXPECT_EQ(card.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_FALSE(card.testAttribute(Qt::WA_QuitOnClose));

    QStringList order;
    for (QObject* child : card.children())
        if (child->isWidgetType())
            order << child->objectName();
    QStringList expectedOrder;
    for (const DesignRow& row : kDesign)
        expectedOrder << QString::fromLatin1(row.name);
    EXPECT_EQ(order, expectedOrder);

    for (const DesignRow& row : kDesign) {
        SCOPED_TRACE(row.name);
        auto* w = card.findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(!w->isHidden(), row.visible);
        if (row.width)
            EXPECT_EQ(w->size(), QSize(row.width, row.height));
        if (row.family) {
            const QFontInfo info(w->font());
            EXPECT_EQ(info.family(), QString::fromLatin1(row.family));
            EXPECT_EQ(info.pixelSize(), row.pixelSize);
            EXPECT_EQ(info.bold(), row.bold);
            EXPECT_EQ(info.italic(), row.italic);
        }
    }
    EXPECT_EQ(card.Label2->text(), QStringLiteral("MPZ:"));
    EXPECT_EQ(card.Label1->text(), QStringLiteral("GBG"));
    EXPECT_EQ(card.Label3->text(), QStringLiteral("GBA"));
    EXPECT_EQ(card.Label4->text(), QString(QChar(0x260E)));
    EXPECT_EQ(card.SpeedButton1->toolTip(), QStringLiteral("Neoddělená území"));
    EXPECT_EQ(card.SpeedButton2->toolTip(), QStringLiteral("Seznam obcí podle PSČ"));
    EXPECT_EQ(card.SpeedButton1->Tag, 0);
    EXPECT_EQ(card.SpeedButton2->Tag, 1);
    EXPECT_EQ(card.SpeedButton1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(card.Shape1->fill(), 0xC0C0C0u);
}

TEST(InfoForm, DrawnPictures)
{
    const QImage flag = TInfoForm::GuernseyFlag();
    ASSERT_EQ(flag.size(), QSize(32, 32));
    EXPECT_EQ(flag.pixelColor(2, 7), QColor(Qt::white));          // the field
    EXPECT_EQ(flag.pixelColor(2, 15).red(), 0xE8);                 // the red cross
    EXPECT_EQ(flag.pixelColor(15, 10), QColor(0xF9, 0xDD, 0x16)); // the yellow cross on it
    const QImage triangle = TInfoForm::TriangleGlyph();
    ASSERT_EQ(triangle.size(), QSize(20, 20));
    EXPECT_EQ(triangle.pixelColor(9, 10), QColor(Qt::black));
    EXPECT_EQ(triangle.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(TInfoForm::EnvelopeGlyph(false).size(), QSize(16, 16));
    EXPECT_NE(TInfoForm::EnvelopeGlyph(false), TInfoForm::EnvelopeGlyph(true));
}

TEST(Label, AutoSizeMeasuresTheTextAndAnEmptyTextAsASpace)
{
    QWidget parent;
    TLabel label(QStringLiteral("L"), &parent);
    label.setFont(QFont(QStringLiteral("Liberation Sans")));
    const QFontMetrics metrics(label.font());
    // As wide as the text's advance, rounded up to whole pixels; one line high.
    for (const char* text : {"Obyvatel", "Wij", "a"}) {
        label.setCaption(text);
        const qreal advance = QFontMetricsF(label.font()).horizontalAdvance(QString::fromLatin1(text));
        EXPECT_GE(label.width(), advance) << text;
        EXPECT_LT(label.width(), advance + 1.5) << text;
        EXPECT_EQ(label.height(), metrics.height()) << text;
    }
    label.setCaption("");
    EXPECT_EQ(label.width(), TLabel::TextExtent(label.font(), QStringLiteral(" ")).width());
    EXPECT_GT(label.width(), 0);
    EXPECT_EQ(label.height(), metrics.height());
    label.setAutoSize(false);
    label.resize(33, 15);
    label.setCaption("A much longer text");
    EXPECT_EQ(label.size(), QSize(33, 15));
    EXPECT_TRUE(label.alignment() & Qt::AlignHCenter);
}

TEST(Label, CharacterSetDecidesHowTheBytesRead)
{
    QWidget parent;
    TLabel label(QStringLiteral("L"), &parent);
    label.setCaption(" km\xB2 \x9A");
    EXPECT_EQ(label.text(), QString::fromUtf8(" km˛ š"));
    label.setCharset(TLabel::Charset::Western);
    EXPECT_EQ(label.text(), QString::fromUtf8(" km² š"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

// A general-family map with the record shown at record 1.
class CardWindowTest : public ::testing::Test {
protected:
    void open(const QString& mapName, const std::vector<Row>& rows) { map = std::make_unique<CardMap>(mapName, rows); }
    TForm1& form() { return *map->form; }
    TInfoForm* onlyCard()
    {
        const auto cards = form().findChildren<TInfoForm*>();
        return cards.size() == 1 ? cards.front() : nullptr;
    }
    TInfoForm* show(int record)
    {
        form().CurrentRecord = record;
        form().ZobrazInfo();
        EXPECT_EQ(form().CurrentRecord, record);
        return onlyCard();
    }
    void writeIcon(const QString& mapName, const QString& file, QSize size)
    {
        ASSERT_TRUE(map->folder.mkdir(QStringLiteral("vlajky/") + mapName));
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = map->folder.file(QStringLiteral("vlajky/") + mapName + QLatin1Char('/') + file);
        ASSERT_TRUE(image.save(path, file.endsWith(QLatin1String("bmp")) ? "BMP" : "ICO"));
    }

    std::unique_ptr<CardMap> map;
};

TEST_F(CardWindowTest, ModelessCardDestroysItselfWhenClosed)
{
    open(QStringLiteral("10 Svet"), {{{"Nazev", "Francie"}}, {{"Nazev", "Corsica"}, {"Patri", "1"}, {"X", "-1"}}});
    QPointer<TInfoForm> card = show(1);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_FALSE(card->isModal());
    EXPECT_TRUE(card->ReleaseOnClose);
    EXPECT_EQ(windows::FindWindow(QStringLiteral("Informace")), card.data());
    card->close();
    windows::ProcessMessages();
    EXPECT_FALSE(card);
}

TEST_F(CardWindowTest, ModalDistrictCardIsDestroyedWhenItsLoopEnds)
{
    open(QStringLiteral("04 Česko"), {{{"Nazev", "Brno-venkov"}, {"Kraj", "Jihomoravský"}}});
    QPointer<TInfoForm> seen;
    bool buttons = false;
    int recordDuringLoop = 0;
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<TInfoForm*>(windows::FindWindow(QStringLiteral("Informace")));
        if (!seen)
            return;
        buttons = seen->isModal() && !seen->ReleaseOnClose && !seen->SpeedButton1->isHidden()
                  && !seen->SpeedButton2->isHidden() && seen->SpeedButton1->toolTip() == QStringLiteral("Seznam obcí");
        recordDuringLoop = form().CurrentRecord;
        seen->close();
    });
    form().CurrentRecord = 1;
    form().ZobrazInfo();
    EXPECT_TRUE(buttons);
    EXPECT_EQ(recordDuringLoop, 1);
    EXPECT_FALSE(seen); // destroyed by ZobrazInfo
    EXPECT_EQ(windows::FindWindow(QStringLiteral("Informace")), nullptr);
    EXPECT_EQ(form().CurrentRecord, 1);
}

TEST_F(CardWindowTest, CursorStaysOnTheShownRecordAfterThePartsScan)
{
    open(QStringLiteral("10 Svet"), {{{"Nazev", "A"}},
                                     {{"Nazev", "B"}},
                                     {{"Nazev", "B1"}, {"Patri", "2"}, {"X", "-1"}},
                                     {{"Nazev", "B2"}, {"Patri", "2"}, {"X", "7"}},
                                     {{"Nazev", "B3"}, {"Patri", "2"}, {"X", "-1"}},
                                     {{"Nazev", "A1"}, {"Patri", "1"}, {"X", "-1"}}});
    TInfoForm* card = show(2);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Parts, (std::vector<std::string>{"B1", "B3"}));
    EXPECT_FALSE(card->SpeedButton1->isHidden());
    card->close();
    windows::ProcessMessages();
    card = show(3);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->Parts.empty());
    EXPECT_TRUE(card->SpeedButton1->isHidden());
}

TEST_F(CardWindowTest, FlagFromTheMapsFlagFolder)
{
    open(QStringLiteral("10 Svet"), {{{"Nazev", "Česko"}}});
    writeIcon(QStringLiteral("10 Svet"), QStringLiteral("Česko.ico"), QSize(24, 16));
    TInfoForm* card = show(1);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->Image1->isHidden());
    EXPECT_EQ(card->Image1->size(), QSize(24, 16));
    EXPECT_EQ(card->Lnazev->x(), 49);
}

TEST_F(CardWindowTest, BitmapFlagsMoveTheNameByTheirWidth)
{
    open(QStringLiteral("06 Polsko"), {{{"Nazev", "Mazowsze"}}});
    writeIcon(QStringLiteral("06 Polsko"), QStringLiteral("Mazowsze.bmp"), QSize(40, 30));
    writeIcon(QStringLiteral("06 Polsko"), QStringLiteral("Mazowsze.ico"), QSize(20, 20));
    TInfoForm* card = show(1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Image1->size(), QSize(40, 30));
    EXPECT_EQ(card->Lnazev->x(), 49 + 40 - 32);
}

TEST_F(CardWindowTest, MissingFlagHidesThePictureSilently)
{
    open(QStringLiteral("10 Svet"), {{{"Nazev", "Nikde"}}});
    TInfoForm* card = show(1);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->Image1->isHidden());
    EXPECT_EQ(card->Lnazev->x(), 49);
}

TEST_F(CardWindowTest, FlagNamesNeverReachOutsideTheFlagFolder)
{
    open(QStringLiteral("10 Svet"), {{{"Nazev", "../Tajne"}}, {{"Nazev", "..\\Tajne"}}, {{"Nazev", "x/../../Tajne"}}});
    writeIcon(QStringLiteral("10 Svet"), QStringLiteral("x.ico"), QSize(16, 16)); // makes the folder
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(map->folder.file(QStringLiteral("vlajky/Tajne.ico")), "ICO"));
    ASSERT_TRUE(image.save(map->folder.file(QStringLiteral("Tajne.ico")), "ICO"));
    for (int record = 1; record <= 3; ++record) {
        TInfoForm* card = show(record);
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->Image1->isHidden()) << record;
        card->close();
        windows::ProcessMessages();
    }
}

TEST_F(CardWindowTest, BrokenFlagIsReportedAndLeavesNoCard)
{
    open(QStringLiteral("10 Svet"), {{{"Nazev", "Vadna"}}});
    ASSERT_TRUE(map->folder.mkdir(QStringLiteral("vlajky/10 Svet")));
    map->folder.write(QStringLiteral("vlajky/10 Svet/Vadna.ico"), "not a picture");
    form().CurrentRecord = 1;
    EXPECT_THROW(form().ZobrazInfo(), ConversionError);
    windows::ProcessMessages();
    EXPECT_EQ(form().findChildren<TInfoForm*>().size(), 0);
    EXPECT_EQ(form().CurrentRecord, 1);
}

TEST_F(CardWindowTest, NormandyShowsJerseyAndGuernsey)
{
    open(QStringLiteral("10 Svet"), {{{"Nazev", "Normandy"}}});
    writeIcon(QStringLiteral("10 Svet"), QStringLiteral("Jersey.ico"), QSize(32, 32));
    TInfoForm* card = show(1);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->Image1->isHidden());
    EXPECT_FALSE(card->Image2->isHidden());
    EXPECT_EQ(card->Lnazev->x(), 84);
}

TEST_F(CardWindowTest, FamilyWordsInTheFolderDoNotCount)
{
    // The program lies in a folder whose name holds every family word.
    ProgramFolder outer;
    const QString sub = QStringLiteral("Polsko 04 Česko Slovensko Ostrava/");
    ASSERT_TRUE(outer.mkdir(sub));
    outer.writeBmp(sub + QStringLiteral("10 Svet.bmp"), 40, 30);
    outer.write(sub + QStringLiteral("10 Svet.csv"), TableBytes({{{"Nazev", "Francie"}, {"Telefon", "33"}, {"MPZ", "F"}}}));
    TForm1 main(outer.file(sub));
    for (QAction* a : main.Mapy1->actions())
        if (a->text() == QStringLiteral("10 Svet"))
            main.Mapy1Click(a);
    main.CurrentRecord = 1;
    main.ZobrazInfo(); // modeless: a district card would block here
    const auto cards = main.findChildren<TInfoForm*>();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.front()->Label2->text(), QStringLiteral("MPZ:"));
    EXPECT_EQ(cards.front()->Ltel->text(), QStringLiteral(" +33"));
    EXPECT_FALSE(cards.front()->Ltel->isHidden());
}

TEST_F(CardWindowTest, UnplacedCardOpensAtItsDesignPosition)
{
    open(QStringLiteral("10 Svet"), {{{"Nazev", "Antarktida"}, {"Y", "-1"}}});
    TInfoForm* card = show(1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->pos(), QPoint(427, 192));
}

TEST_F(CardWindowTest, PlacedBesideTheSeedPoint)
{
    open(QStringLiteral("10 Svet"), {{{"Nazev", "Francie"}, {"X", "30"}, {"Y", "400"}}});
    TInfoForm* card = show(1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->pos(), QPoint(30 + form().x() + 50, 325));
}

TEST_F(CardWindowTest, CardFarOffScreenIsMovedJustInside)
{
    open(QStringLiteral("10 Svet"), {{{"Nazev", "Francie"}, {"X", "20000"}, {"Y", "20000"}}});
    TInfoForm* card = show(1);
    ASSERT_TRUE(card);
    const QRect screen = card->screen()->availableGeometry();
    EXPECT_EQ(card->x() + card->outerWidth(), screen.right() + 1);
    EXPECT_LE(card->y() + 26, screen.bottom() + 1);
    EXPECT_GE(card->y() + 26, screen.bottom() - 2);
}

TEST_F(CardWindowTest, SeedPointsAtTheEndsOfTheIntegersKeepTheCardOnTheScreen)
{
    // "2147483647" is the largest integer; the longer strings are cut by the integer rule.
    open(QStringLiteral("10 Svet"), {{{"Nazev", "Francie"}, {"X", "2147483647"}, {"Y", "2147483647"}},
                                     {{"Nazev", "Havaj"}, {"X", "99999999999999"}, {"Y", "99999999999999"}},
                                     {{"Nazev", "Reunion"}, {"X", "-2147483648"}, {"Y", "4294967295"}}});
    for (int record = 1; record <= 3; ++record) {
        SCOPED_TRACE(record);
        TInfoForm* card = show(record);
        ASSERT_TRUE(card);
        const QRect screen = card->screen()->availableGeometry();
        EXPECT_GE(card->x(), screen.left());
        EXPECT_LE(card->x() + card->outerWidth(), screen.right() + 1);
        EXPECT_GE(card->y(), screen.top());
        EXPECT_LE(card->y() + 26, screen.bottom() + 1);
        card->close();
        windows::ProcessMessages();
    }
}

TEST_F(CardWindowTest, GeneralCardGrowsByTheTelephoneRowAndFitsItsWidth)
{
    open(QStringLiteral("10 Svet"), {{{"Nazev", "Francie"}, {"Verici", "katolici a mnoho dalsich vyznani"}}});
    TInfoForm* card = show(1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->outerHeight(), 328 + Rnd(card->Ltel->height() * 1.3));
    EXPECT_TRUE(card->Ltel->isHidden());
    EXPECT_EQ(card->Linternet->y(), 221 + Rnd(card->Ltel->height() * 1.3));
    EXPECT_EQ(card->outerWidth(), card->Lverici->width() + 27);
}

TEST_F(CardWindowTest, DistrictCardHeightAndRows)
{
    open(QStringLiteral("04 Česko"), {{{"Nazev", "Kolín"}, {"Kraj", "Středočeský"}, {"Y", "-1"}}});
    QSize outer;
    QPoint name, separ;
    QTimer::singleShot(0, [&] {
        if (auto* card = qobject_cast<TInfoForm*>(windows::FindWindow(QStringLiteral("Informace")))) {
            outer = QSize(card->outerWidth(), card->outerHeight());
            name = card->Lnazev->pos();
            separ = card->Lsepar->pos();
            card->close();
        }
    });
    form().CurrentRecord = 1;
    form().ZobrazInfo();
    TInfoForm design;
    EXPECT_EQ(outer.height(), 138 + Rnd(design.Lverici->height() * 0.2));
    EXPECT_EQ(name, QPoint(11, 14));
    EXPECT_EQ(separ, QPoint(11, 48));
}

TEST_F(CardWindowTest, GbjShowsTheChannelIslandCodes)
{
    open(QStringLiteral("10 Svet"), {{{"Nazev", "Jersey"}, {"MPZ", "GBJ"}}});
    TInfoForm* card = show(1);
    ASSERT_TRUE(card);
    for (QWidget* w : {static_cast<QWidget*>(card->Label1), static_cast<QWidget*>(card->Label3),
                       static_cast<QWidget*>(card->Shape2), static_cast<QWidget*>(card->Shape3)})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(card->Label1->text(), QStringLiteral("GBG"));
    EXPECT_EQ(card->Label3->text(), QStringLiteral("GBA"));
}

TEST_F(CardWindowTest, SlovakCardWithOneFurtherCodeIsCutAtTheThirdOval)
{
    open(QStringLiteral("05 Slovensko"), {{{"Nazev", "Nitra"}, {"SPZ", "NR"}, {"SPZ1", "NI"},
                                            {"Kraj", "Nitriansky kraj s velmi dlouhym nazvem kraje"}}});
    TInfoForm* card = show(1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->outerWidth(), 159);
}

} // namespace
