// The kartogram and the painted map on paper and in files: PNG, SVG and PDF by the name's
// ending, the map part of each the same pixels, the legend's texts kept as text, and the print
// preview with its one page.
#include "thematic/kartogramfixture.h"

#include "platform/regional.h"
#include "totals/document.h"
#include "totals/picture.h"

#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTimer>

using namespace kartogramfixture;
using paintfixture::ModalCloser;

namespace {

// The format is expected from the name as written, not as chosen, because a name without a known
// ending gets one added first.
struct NameCase {
    const char* what;
    const char* chosen;
    const char* written;
    PictureFormat format;
};
std::ostream& operator<<(std::ostream& os, const NameCase& c) { return os << c.what; }

// Each case checks two steps that must agree: the ending PictureFileName leaves or adds, and the
// format PictureFormatOf then reads from it.
class PictureFormatName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PictureFormatName, TakesItsFormatFromItsEnding)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(PictureFileName(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.written));
    EXPECT_EQ(PictureFormatOf(QString::fromUtf8(c.written)), c.format);
}

// The last ending alone counts, in capitals or not, and a known one keeps its spelling. "Evropa
// 2.0" has a dot, but ".0" is no picture format, so ".png" is added to the whole name instead of
// replacing what follows the dot. "a.svg.txt" becomes a PNG for the same reason, although ".svg"
// occurs inside it.
INSTANTIATE_TEST_SUITE_P(Cases, PictureFormatName,
                         ::testing::Values(NameCase{"svg", "mapa.svg", "mapa.svg", PictureFormat::Svg},
                                           NameCase{"pdf_in_capitals", "Mapa.PDF", "Mapa.PDF", PictureFormat::Pdf},
                                           NameCase{"png", "mapa.png", "mapa.png", PictureFormat::Png},
                                           NameCase{"no_ending", "Evropa 2.0", "Evropa 2.0.png", PictureFormat::Png},
                                           NameCase{"another_ending", "obraz.jpg", "obraz.jpg.png", PictureFormat::Png},
                                           NameCase{"svg_inside_the_name", "a.svg.txt", "a.svg.txt.png", PictureFormat::Png}),
                         [](const auto& info) { return std::string(info.param.what); });

// The map part of `picture` against the kartogram as shown, pixel for pixel.
void ExpectMapPart(const QImage& picture, const QImage& map)
{
    // The map lies in the picture's top left corner, and a legend may make the picture larger, so
    // the sizes need only be at least the map's. These checks also keep the pixel reads below in
    // range. A failed ASSERT leaves this helper alone: the calling test goes on.
    ASSERT_FALSE(picture.isNull());
    ASSERT_GE(picture.width(), map.width());
    ASSERT_GE(picture.height(), map.height());
    // The mask drops the alpha byte, which may differ between a picture read from a file and the
    // map in memory while the colours are the same.
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y) & 0xFFFFFF, map.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

// Starts each test with the regional map open and its area kartogram in three quantile classes.
// The seven areas 1, 100, 200, 300, 400, 500 and 700 fall into 1 to 200, 300 to 400 and 500 to
// 700; F has none. The first class holds T, A and B, whose populations 10 + 1000 + 900 give the "1
// 910" of LegendTexts.
class KartogramPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected texts are in Czech number format, so the settings must be in place before
        // the kartogram writes its legend.
        SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
        map.openRegional();
        KartogramSession* k = map.start(11);
        // A fatal failure in SetUp keeps the test's body from running, so the tests can use the
        // kartogram without checking it again.
        ASSERT_NE(k, nullptr);
        // Method and class count come before the copy below, as both change the colours of the map
        // that the copy records.
        map.legend()->Metoda->setCurrentIndex(static_cast<int>(ClassMethod::Quantiles));
        map.legend()->Tridy->setValue(3);
        // A deep copy, so that later drawing on the map cannot change the reference the pictures
        // are compared with.
        shown = map.bitmap().image().copy();
    }
    // Saves by the path alone, without a file dialog. Success is not reported here: the tests
    // notice a missing file when they open it.
    QString save(const QString& name)
    {
        const QString path = map.folder.file(name);
        map.form->UlozObrazek(path);
        return path;
    }
    // The texts every legend of this kartogram holds.
    static QStringList LegendTexts()
    {
        return {QStringLiteral("Pořadí podle rozlohy"), QStringLiteral("Kvantily"), QStringLiteral("Rozsah"),
                QStringLiteral("Kraje"), QStringLiteral("300 – 400"), QStringLiteral("bez údaje"),
                QStringLiteral("1 910")};
    }

    KartogramMapFixture map;
    ModalCloser closer;
    QImage shown;
};

TEST_F(KartogramPicture, PngHoldsTheKartogramWithItsLegend)
{
    const QString path = save(QStringLiteral("k.png"));
    const QImage png(path, "png");
    ExpectMapPart(png, shown);
    // Three classes and the row for F, which has no area, make the four rows.
    EXPECT_EQ(png.height(), shown.height() + legendlayout::Height(4, 2));
    // QImage finds images of different formats unequal even when they look the same, so the
    // document's image is converted to the format the PNG was read in.
    EXPECT_EQ(png, DocumentImage(map.kartogram()->document().value()).convertToFormat(png.format()));
    EXPECT_EQ(map.bitmap().image(), shown) << "saving changes nothing on the map";
    EXPECT_NE(map.form->Kartogram(), nullptr) << "the kartogram stays";
}

TEST_F(KartogramPicture, SvgEmbedsTheMapAndWritesTheLegendAsText)
{
    // The ending in capitals must select SVG here too.
    const QString path = save(QStringLiteral("k.SVG"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(svg.contains(QStringLiteral("data:image/png;base64,")));
    // Text in an SVG is escaped as XML, so the search uses the escaped form.
    for (const QString& text : LegendTexts())
        EXPECT_TRUE(svg.contains(text.toHtmlEscaped())) << text.toStdString();
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    const QSize size = map.kartogram()->document().value().size();
    // With a view box of the document's size, one SVG unit is one map pixel. Rendering into an
    // image of that same size then scales nothing, which the pixel comparison below depends on.
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), size));
    QImage rendered(size, QImage::Format_RGB32);
    // A new QImage has undefined contents, so parts the SVG leaves unpainted need a background.
    rendered.fill(Qt::white);
    QPainter painter(&rendered);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Painting must be finished before the pixels are read.
    painter.end();
    ExpectMapPart(rendered, shown);
}

// Runs a poppler tool; false when it is not installed.
bool Poppler(const QString& tool, const QStringList& arguments)
{
    // False stands for a missing tool only. A tool that cannot finish within 20 seconds or exits
    // with an error fails the test, yet the function still returns true.
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return false;
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(20000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return true;
}

TEST_F(KartogramPicture, PdfHoldsTheMapAtItsOwnResolutionAndSelectableText)
{
    const QString path = save(QStringLiteral("k.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    file.close();
    // The map file has 2835 dots per metre; 2835 × 0.0254 is about 72.01, hence 72 per inch. At
    // that resolution a map pixel is one PDF point, and rendering with the same -r value gives one
    // page pixel for each map pixel.
    const int dpi = map.kartogram()->document().value().dotsPerInch();
    EXPECT_EQ(dpi, 72);
    // No ending here: with -singlefile, pdftocairo adds ".png" itself.
    const QString rendered = map.folder.file(QStringLiteral("rendered"));
    // Poppler's cairo renderer: its Splash renderer (pdftoppm) smooths every picture drawn at less
    // than four times its size, so only the cairo one shows a map's pixels as they are.
    if (!Poppler(QStringLiteral("pdftocairo"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), path, rendered}))
        GTEST_SKIP() << "pdftocairo (poppler-utils) is not installed: scripts/setup.sh --test installs it";
    const QImage page(rendered + QStringLiteral(".png"));
    ExpectMapPart(page, shown);
    const QImage png(save(QStringLiteral("k.png")), "png");
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(page.pixel(x, y) & 0xFFFFFF, png.pixel(x, y) & 0xFFFFFF) << x << "," << y;

    // Text drawn as outlines or as part of a picture would not come out of pdftotext, so finding
    // the legend here shows that it is stored as characters.
    const QString text = map.folder.file(QStringLiteral("k.txt"));
    // A missing pdftotext fails the test instead of skipping it, since pdftocairo from the same
    // package has been found by now.
    ASSERT_TRUE(Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, text}));
    QFile textFile(text);
    ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
    const QString found = QString::fromUtf8(textFile.readAll());
    for (const QString& t : LegendTexts())
        EXPECT_TRUE(found.contains(t)) << t.toStdString() << " in\n" << found.toStdString();
}

TEST_F(KartogramPicture, ThePrintPreviewOpensWithOnePageFittedInTheOrientationThatSuits)
{
    // No real preview has -1 pages, so the count check fails if the timer's function never gets to
    // read it.
    int pages = -1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPrinter::OutputFormat format = QPrinter::NativeFormat;
    // Triggering the print item blocks in the modal dialog's own event loop. The timer must
    // therefore be set beforehand; it fires inside that loop, reads the preview and closes it.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(widget, nullptr);
        // Has the pages painted now, so that the count does not depend on whether the dialog has
        // already done so.
        widget->updatePreview();
        pages = widget->pageCount();
        orientation = preview->printer()->pageLayout().orientation();
        format = preview->printer()->outputFormat();
        // Ends the dialog's event loop and lets the trigger call return, so it comes after
        // everything has been read from the preview.
        preview->reject();
    });
    map.form->Tisk1->trigger();
    EXPECT_EQ(pages, 1);
    const QSize size = map.kartogram()->document().value().size();
    // A picture as wide as it is high counts as portrait.
    EXPECT_EQ(orientation, size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The format began as NativeFormat, so this cannot pass on the starting value. Where a printer
    // exists, the format is left unchecked.
    if (QPrinterInfo::availablePrinters().isEmpty())
        EXPECT_EQ(format, QPrinter::PdfFormat) << "no printer: the preview prints into a PDF file";
    EXPECT_EQ(map.bitmap().image(), shown);
}

TEST(PaintedMapPicture, PrintsAndSavesThePaintedMapWithoutAKartogram)
{
    KartogramMapFixture map;
    map.openRegional();
    ModalCloser closer;
    // Paints one cell, so the picture must show the user's colours and not just the map as opened.
    map.press(map.grid.seed(0, 0));
    const QImage painted = map.bitmap().image().copy();
    int pages = -1;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        widget->updatePreview();
        pages = widget->pageCount();
        preview->reject();
    });
    map.form->Tisk1->trigger();
    EXPECT_EQ(pages, 1);
    const QString path = map.folder.file(QStringLiteral("m.svg"));
    map.form->UlozObrazek(path);
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    // Sized by the view box, so the render call, which fills the whole image, keeps one unit to
    // one pixel.
    QImage rendered(renderer.viewBox().size(), QImage::Format_RGB32);
    QPainter painter(&rendered);
    renderer.render(&painter);
    painter.end();
    ExpectMapPart(rendered, painted);
}

TEST(PaintedMapPicture, IsOutOfReachDuringAQuiz)
{
    KartogramMapFixture map;
    map.openRegional();
    map.form->Najdinamap1->trigger();
    ASSERT_TRUE(map.form->QuizRunning());
    EXPECT_FALSE(map.form->Tisk1->isEnabled());
    EXPECT_FALSE(map.form->Uloitobrzek1->isEnabled());
    const QString path = map.folder.file(QStringLiteral("q.png"));
    // Disabled menu items do not stop a direct call, so saving itself must refuse while a quiz
    // runs.
    map.form->UlozObrazek(path);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
