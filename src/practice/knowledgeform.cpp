/*
 * Builds the legend window once and refills it on demand. The constructor lays out an empty column
 * for the rows above the message label and the end button; showRows replaces the column's content
 * and showRegion the label's text. The width is fixed, so both call adjustSize to let the height
 * follow the new content.
 */
#include "practice/knowledgeform.h"

#include "platform/errors.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int WindowWidth = 260;
constexpr int SwatchWidth = 24;
constexpr int SwatchHeight = 14;
} // namespace

TKnowledgeForm::TKnowledgeForm(QWidget* mainWindow)
    : ModeWindow(mainWindow, QStringLiteral("KnowledgeForm"), QStringLiteral("Co umím"))
{
    auto* layout = new QVBoxLayout(this);
    m_rows = new QVBoxLayout;
    layout->addLayout(m_rows);
    Loblast = new QLabel(this);
    Loblast->setObjectName(QStringLiteral("Loblast"));
    // Region names show as written; automatic format detection could take markup in them for rich
    // text.
    Loblast->setTextFormat(Qt::PlainText);
    Loblast->setWordWrap(true);
    Loblast->setText(QStringLiteral("Klepni na území: co o něm víš. Ctrl+E uloží obrázek."));
    layout->addWidget(Loblast);
    Konec1 = new QPushButton(QStringLiteral("Konec"), this);
    Konec1->setObjectName(QStringLiteral("Konec1"));
    Konec1->setFocusPolicy(Qt::NoFocus);
    // A push button in a dialog is auto-default, so Enter would press it.
    Konec1->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Konec1);
    layout->addLayout(buttons);
    connect(Konec1, &QPushButton::clicked, this, [this] { reject(); });
    setFixedWidth(WindowWidth);
}

void TKnowledgeForm::showRows(const std::vector<Row>& rows)
{
    // Deleting the line takes its swatch and text along as children and removes it from m_rows.
    // Rows then holds dangling pointers until the clear below.
    for (QLabel* label : Rows)
        delete label->parentWidget();
    Rows.clear();
    for (const Row& row : rows) {
        auto* line = new QWidget(this);
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        auto* swatch = new QLabel(line);
        QPixmap colour(SwatchWidth, SwatchHeight);
        colour.fill(row.colour);
        swatch->setPixmap(colour);
        auto* text = new QLabel(line);
        // Rows has not grown yet, so the first label is Radek1.
        text->setObjectName(QStringLiteral("Radek%1").arg(Rows.size() + 1));
        text->setTextFormat(Qt::PlainText);
        text->setText(QStringLiteral("%1: %2").arg(row.name).arg(row.regions));
        h->addWidget(swatch);
        h->addWidget(text, 1);
        m_rows->addWidget(line);
        Rows.push_back(text);
    }
    adjustSize();
}

void TKnowledgeForm::showRegion(const QString& text)
{
    Loblast->setText(text);
    adjustSize();
}
