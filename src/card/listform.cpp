#include "card/listform.h"

#include "platform/errors.h"
#include "platform/frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Every line of the list is 16 pixels high, whatever the font would give.
class FixedLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(TListForm::LineHeight);
        return s;
    }
};

QFont Arial13()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}

} // namespace

TListForm::TListForm(QWidget* parent) : AuxiliaryWindow(Qt::Window, parent)
{
    setObjectName(QStringLiteral("ListForm"));
    setWindowTitle(QStringLiteral("Pořadí"));
    setFont(Arial13());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(Arial13());
    ListBox1->setItemDelegate(new FixedLineDelegate(ListBox1));
    // A line wider than the list is shown whole, the list scrolling sideways, never cut short
    // with "…" where its number stands. Every line is measured: the widest sets how far the
    // list scrolls.
    ListBox1->setUniformItemSizes(false);
    ListBox1->setTextElideMode(Qt::ElideNone);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A short list shrinks the window below what the list box would ask for (an empty one to
    // the title bar and a few pixels): the layout must not raise the height again.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    ListBox1->setMinimumSize(0, 0);
    layout->addWidget(ListBox1);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { RunGuarded([this] { ListBox1DblClick(); }); });
    ListBox1->installEventFilter(this);

    resize(frame::ClientWidth(OuterWidth), frame::ClientHeight(OuterHeightAtDesign));
    FormCreate();
}

void TListForm::FormCreate()
{
    ReleaseOnClose = false;
}

void TListForm::setOuterHeight(int height)
{
    resize(width(), std::max(1, frame::ClientHeight(height)));
}

int TListForm::outerHeight() const
{
    return frame::OuterHeight(height());
}

void TListForm::addLine(const QString& line)
{
    ListBox1->addItem(line);
}

QStringList TListForm::lines() const
{
    QStringList out;
    for (int i = 0; i < ListBox1->count(); ++i)
        out << ListBox1->item(i)->text();
    return out;
}

void TListForm::ShowModal()
{
    setModal(true);
    exec();
}

void TListForm::showEvent(QShowEvent* event)
{
    // Centred on the screen when first shown; shown again by the window system (restored from
    // minimised), it stays where the user left it.
    if (m_centred) {
        AuxiliaryWindow::showEvent(event);
        return;
    }
    m_centred = true;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - frame::OuterWidth(width())) / 2,
             area.y() + (area.height() - frame::OuterHeight(height())) / 2);
    }
    AuxiliaryWindow::showEvent(event);
}


bool TListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // The line the keyboard stands on is chosen as a double click chooses the line under it.
            if (QListWidgetItem* item = ListBox1->currentItem()) {
                item->setSelected(true);
                RunGuarded([this] { ListBox1DblClick(); });
            }
            return true;
        }
    }
    return AuxiliaryWindow::eventFilter(watched, event);
}
