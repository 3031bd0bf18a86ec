/*
 * Builds the legend window and keeps it in step with its owner in both directions. What the user
 * does in a control goes out through the on... callbacks, each optional and run inside RunGuarded;
 * what the owner decides comes in through setMeasures, setChoices and showRows. These three hold
 * m_filling while they write, because Qt's change signals also fire for changes made by the
 * program and would otherwise call the owner back. The window does not close itself: the button,
 * Escape and the close box all just call onEnd.
 */
#include "thematic/kartogramform.h"

#include "platform/bitmap.h"
#include "platform/errors.h"
#include "thematic/schemes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// The order is that of the entries in Metoda: the constructor adds them from here, and MethodAt
// and setChoices translate between index and method by it.
constexpr std::array Methods{ClassMethod::NaturalBreaks, ClassMethod::Quantiles, ClassMethod::EqualIntervals};
constexpr int SwatchWidth = 24;
constexpr int SwatchHeight = 14;
constexpr int RampStep = 10;

QColor ColourOf(TColor c)
{
    return QColor::fromRgb(Bitmap::toQRgb(c));
}

// A row without a value has its fill overwritten pixel by pixel with the hatch, taken at the
// swatch's own coordinates; the frame is drawn last so that the hatch does not cover it.
QIcon Swatch(const KartogramRow& row)
{
    QPixmap pixmap(SwatchWidth, SwatchHeight);
    pixmap.fill(ColourOf(row.colour));
    if (row.noValue) {
        QImage image = pixmap.toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, Bitmap::toQRgb(NoValueHatch.at(x, y)));
        pixmap = QPixmap::fromImage(image);
    }
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom sides just outside the rectangle's size, so 24 x
    // 14 is framed with 23 x 13; the full rectangle would lose those two sides.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// The scheme's five colours side by side, light to dark.
QIcon Ramp(const ColourScheme& scheme)
{
    // The constructor sets the picker's icon size to five steps of RampStep, so the number of
    // colours here and the one there belong together.
    const auto set = scheme.set(5);
    QPixmap pixmap(RampStep * static_cast<int>(set.size()), SwatchHeight);
    QPainter painter(&pixmap);
    for (std::size_t i = 0; i < set.size(); ++i)
        painter.fillRect(QRect(RampStep * static_cast<int>(i), 0, RampStep, SwatchHeight), ColourOf(set[i]));
    return QIcon(pixmap);
}

// The item has no owner until the caller hands it to the table with setItem, which then deletes
// it. Leaving out the editable flag keeps the cell read-only, while selectable lets showRows
// highlight its row.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

QString SchemeCaption(const ColourScheme& scheme)
{
    // The length is passed along, so the caption's bytes need no terminating zero.
    const QString caption = QString::fromUtf8(scheme.caption.data(), static_cast<qsizetype>(scheme.caption.size()));
    return scheme.colourBlindSafe ? caption + QStringLiteral(" ✓ pro barvoslepé") : caption;
}

// An index outside the list, such as the -1 of a combo box without a selection, gives natural
// breaks.
ClassMethod TKartogramForm::MethodAt(int index)
{
    return index >= 0 && index < static_cast<int>(Methods.size()) ? Methods[static_cast<std::size_t>(index)]
                                                                   : ClassMethod::NaturalBreaks;
}

TKartogramForm::TKartogramForm(QWidget* mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("KartogramForm"));
    setWindowTitle(QStringLiteral("Kartogram"));
    setModal(false);
    // Above the main window (its parent): the legend is read beside the map.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // An open legend must not keep the application running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    Ukazatel = new QComboBox(this);
    Ukazatel->setObjectName(QStringLiteral("Ukazatel"));
    Metoda = new QComboBox(this);
    Metoda->setObjectName(QStringLiteral("Metoda"));
    for (const ClassMethod m : Methods)
        Metoda->addItem(MethodCaption(m));
    Tridy = new QSpinBox(this);
    Tridy->setObjectName(QStringLiteral("Tridy"));
    // The range and the entries are set before any signal is connected, so building the window
    // calls nobody back.
    Tridy->setRange(MinSchemeClasses, MaxSchemeClasses);
    Schema = new QComboBox(this);
    Schema->setObjectName(QStringLiteral("Schema"));
    Schema->setIconSize(QSize(RampStep * 5, SwatchHeight));
    for (const ColourScheme& s : ColourSchemes())
        Schema->addItem(Ramp(s), SchemeCaption(s));
    Tabulka = new QTableWidget(this);
    Tabulka->setObjectName(QStringLiteral("Tabulka"));
    Tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabulka->verticalHeader()->hide();
    Tabulka->setIconSize(QSize(SwatchWidth, SwatchHeight));
    Tabulka->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    Konec = new QPushButton(QStringLiteral("Ukončit kartogram"), this);
    Konec->setObjectName(QStringLiteral("Konec"));
    // In a dialog a push button is otherwise an auto-default one, and Enter pressed in another
    // control could end the kartogram.
    Konec->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Ukazatel"), Ukazatel);
    form->addRow(QStringLiteral("Metoda"), Metoda);
    form->addRow(QStringLiteral("Počet tříd"), Tridy);
    form->addRow(QStringLiteral("Barvy"), Schema);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Tabulka, 1);
    layout->addWidget(Konec);

    // Reads m_filling when the signal arrives, not when it is connected. The connections below
    // capture this lambda by value because it is local to the constructor, which has returned by
    // the time they run.
    const auto guarded = [this](auto call) {
        if (!m_filling)
            RunGuarded(call);
    };
    // An index of -1 means that the box has no current entry, so there is no measure to report.
    connect(Ukazatel, &QComboBox::currentIndexChanged, this, [this, guarded](int i) {
        guarded([&] {
            if (onMeasure && i >= 0)
                onMeasure(i);
        });
    });
    connect(Metoda, &QComboBox::currentIndexChanged, this, [this, guarded](int i) {
        guarded([&] {
            if (onMethod && i >= 0)
                onMethod(MethodAt(i));
        });
    });
    connect(Tridy, &QSpinBox::valueChanged, this, [this, guarded](int n) {
        guarded([&] {
            if (onClasses)
                onClasses(n);
        });
    });
    connect(Schema, &QComboBox::currentIndexChanged, this, [this, guarded](int i) {
        guarded([&] {
            if (onScheme && i >= 0)
                onScheme(i);
        });
    });
    // Listens to clicks rather than to the selection, so a click on the row already selected is
    // reported too, and the selectRow in showRows is not.
    connect(Tabulka, &QTableWidget::cellClicked, this, [this, guarded](int row, int) {
        guarded([&] {
            if (onRowClicked)
                onRowClicked(row);
        });
    });
    connect(Konec, &QPushButton::clicked, this, [this, guarded] {
        guarded([&] {
            if (onEnd)
                onEnd();
        });
    });
}

// Clearing, adding the first entry and choosing the shown one can each change the current index;
// the flag keeps these steps from reaching onMeasure.
void TKartogramForm::setMeasures(const QStringList& captions, int shown)
{
    m_filling = true;
    Ukazatel->clear();
    Ukazatel->addItems(captions);
    Ukazatel->setCurrentIndex(shown);
    m_filling = false;
}

void TKartogramForm::setChoices(ClassMethod method, int classes, const ColourScheme& scheme)
{
    m_filling = true;
    for (std::size_t i = 0; i < Methods.size(); ++i)
        if (Methods[i] == method)
            Metoda->setCurrentIndex(static_cast<int>(i));
    // The spin box clamps a number outside MinSchemeClasses to MaxSchemeClasses, and the owner is
    // not told of the difference.
    Tridy->setValue(classes);
    const auto schemes = ColourSchemes();
    // Compared by address: the scheme passed must be the element of ColourSchemes() itself, as a
    // copy would match nothing and leave the picker where it was.
    for (std::size_t i = 0; i < schemes.size(); ++i)
        if (&schemes[i] == &scheme)
            Schema->setCurrentIndex(static_cast<int>(i));
    m_filling = false;
}

void TKartogramForm::showRows(const std::vector<KartogramRow>& rows, const QString& regionsHeading,
                              LegendColumns columns, int outlined)
{
    m_filling = true;
    QStringList headings{QStringLiteral("Rozsah"), regionsHeading};
    if (columns.area)
        headings << QStringLiteral("Rozloha");
    if (columns.population)
        headings << QStringLiteral("Obyvatel");
    // Drops the old cells and headings but keeps the table's dimensions, which are therefore set
    // anew below.
    Tabulka->clear();
    Tabulka->setColumnCount(static_cast<int>(headings.size()));
    Tabulka->setHorizontalHeaderLabels(headings);
    Tabulka->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const KartogramRow& r = rows[static_cast<std::size_t>(i)];
        QTableWidgetItem* range = Cell(r.range, Qt::AlignLeft);
        range->setIcon(Swatch(r));
        Tabulka->setItem(i, 0, range);
        Tabulka->setItem(i, 1, Cell(QString::number(r.regions), Qt::AlignRight));
        // Columns are numbered as they are used, in the order of the headings above: with the area
        // total left out, the population moves from column 3 to column 2.
        int column = 2;
        if (columns.area)
            Tabulka->setItem(i, column++, Cell(r.area, Qt::AlignRight));
        if (columns.population)
            Tabulka->setItem(i, column++, Cell(r.population, Qt::AlignRight));
    }
    Tabulka->resizeColumnsToContents();
    Tabulka->clearSelection();
    // With -1, or a number past the last row, nothing is selected, the old selection having just
    // been cleared.
    if (outlined >= 0 && outlined < Tabulka->rowCount())
        Tabulka->selectRow(outlined);
    m_filling = false;
    // The table asks for the size of its contents, so the window can follow the new number of rows
    // and columns.
    adjustSize();
}

// QDialog would answer Escape by hiding the window without a word to the owner, so the key is
// taken here and calls onEnd instead; other keys keep their usual handling.
void TKartogramForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        RunGuarded([&] {
            if (onEnd)
                onEnd();
        });
        return;
    }
    QDialog::keyPressEvent(event);
}

// Ignoring the event stops Qt from hiding the window, so it stays open until the owner's onEnd
// acts, and stays open for good if none is set. Unlike the button's click, this path does not look
// at m_filling.
void TKartogramForm::closeEvent(QCloseEvent* event)
{
    // The close box ends the kartogram; the window goes with it.
    event->ignore();
    RunGuarded([&] {
        if (onEnd)
            onEnd();
    });
}
