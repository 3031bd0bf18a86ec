#include "app/regionsearch.h"

#include "app/form1.h"
#include "app/mapimage.h"
#include "app/namesearch.h"
#include "platform/captions.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include <set>

namespace {
constexpr int FieldWidth = 260;
constexpr int MostLinesShown = 12;
} // namespace

RegionSearch::RegionSearch(const std::vector<Entry>& entries, QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("Hledat"));
    setWindowTitle(QStringLiteral("Hledat"));
    setFrameShape(QFrame::Box);
    std::set<QString> seen;
    for (const Entry& e : entries)
        if (seen.insert(e.name).second) {
            m_entries.push_back(e);
            m_names << e.name;
        }

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("Hledat název…"));
    Edit1->setFixedWidth(FieldWidth);
    Edit1->installEventFilter(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFixedWidth(FieldWidth);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    ListBox1->hide();
    Label1 = new QLabel(QStringLiteral("Nic nenalezeno"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFixedWidth(FieldWidth);
    Label1->setContentsMargins(4, 2, 4, 2);
    Label1->setEnabled(false); // a remark, not something to choose
    Label1->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(Edit1);
    layout->addWidget(ListBox1);
    layout->addWidget(Label1);

    connect(Edit1, &QLineEdit::textEdited, this, &RegionSearch::showMatches);
    connect(ListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(ListBox1->row(item)); });
    Edit1->setFocus();
}

void RegionSearch::showMatches(const QString& typed)
{
    ListBox1->clear();
    m_shown = MatchingNames(m_names, typed);
    for (const int i : m_shown)
        ListBox1->addItem(m_names.at(i)); // list lines are plain text
    ListBox1->setVisible(!m_shown.empty());
    // A field still blank is no search yet, and so no failed one.
    Label1->setVisible(m_shown.empty() && !typed.trimmed().isEmpty());
    if (!m_shown.empty()) {
        ListBox1->setCurrentRow(0);
        const int lines = std::min(static_cast<int>(m_shown.size()), MostLinesShown);
        ListBox1->setFixedHeight(lines * ListBox1->sizeHintForRow(0) + 2 * ListBox1->frameWidth());
    }
    adjustSize();
}

void RegionSearch::choose(int row)
{
    if (row < 0 || row >= static_cast<int>(m_shown.size()))
        return;
    const QPointer<QAction> item = m_entries[static_cast<std::size_t>(m_shown[static_cast<std::size_t>(row)])].item;
    close();
    // The item runs once the field is gone, from the event loop, as a menu item runs once its
    // menu has closed: its fact card may be modal.
    if (item)
        QMetaObject::invokeMethod(item, &QAction::trigger, Qt::QueuedConnection);
}

bool RegionSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = ListBox1->currentRow();
        switch (key->key()) {
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose(row < 0 ? 0 : row);
            return true;
        case Qt::Key_Down:
            if (row + 1 < ListBox1->count())
                ListBox1->setCurrentRow(row + 1);
            return true;
        case Qt::Key_Up:
            if (row > 0)
                ListBox1->setCurrentRow(row - 1);
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TForm1::NajdiOblast()
{
    if (Image1Tag() != 1 || WorkSetAside())
        return;
    std::vector<RegionSearch::Entry> entries;
    for (QAction* item : SttyRegiony1->actions())
        if (item->data().toInt() > 0)
            entries.push_back({NameFromMenuCaption(item->text()), item});
    // Nothing to find on a map without regions.
    if (entries.empty())
        return;
    auto* search = new RegionSearch(entries, this);
    search->setAttribute(Qt::WA_DeleteOnClose);
    search->move(Image1()->mapToGlobal(VisibleMap().topLeft()));
    search->show();
    search->Edit1->setFocus();
}
