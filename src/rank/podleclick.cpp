// The ranking commands of the menus "Pořadí" and "Svět": one handler, the menu item's tag
// choosing the measure.
#include "app/form1.h"
#include "card/listform.h"
#include "platform/cursor.h"
#include "platform/regional.h"
#include "platform/text.h"
#include "rank/collect.h"
#include "rank/measures.h"
#include "rank/order.h"

#include <QAction>
#include <QPointer>

#include <memory>

namespace {

// The walk points MapBase at every table it reads; the open map is named again when the command
// ends, however it ends, so that the next click reads the open map's table.
class MapBaseRestorer {
public:
    explicit MapBaseRestorer(QString& mapBase) : m_mapBase(mapBase), m_saved(mapBase) {}
    ~MapBaseRestorer() { m_mapBase = m_saved; }
    MapBaseRestorer(const MapBaseRestorer&) = delete;
    MapBaseRestorer& operator=(const MapBaseRestorer&) = delete;

private:
    QString& m_mapBase;
    const QString m_saved; // whole: a cut path would name another file
};

} // namespace

void TForm1::podleClick(QAction* sender)
{
    // A ranking shows the facts, which would tell a quiz's answers.
    if (!sender || WorkSetAside())
        return;
    const Measure* measure = MeasureForTag(sender->data().toInt());
    if (!measure)
        return;

    CursorGuard hourglass;
    MapBaseRestorer restoreMapBase(MapBase);
    // The walk may take a moment: the map shows again where the menu was before it starts.
    repaint();

    const QStringList sources = RankingSources(*measure, MapBase, m_programFolder);

    // Destroyed by this command once closed, also when the command fails before showing it.
    auto owned = std::make_unique<TListForm>();
    QPointer<TListForm> window(owned.get());
    // Captioned from the open map, before the walk points MapBase elsewhere.
    window->setWindowTitle(MeasureCaption(*measure, MapBase));

    const char separator = DecimalSeparator();
    FormRecords records(*this);
    RankingLists lists = CollectRanking(records, *measure, sources, separator);

    const RankKind kind = KindOfCaption(window->windowTitle());
    OrderRanking(kind, lists, separator);
    for (const std::string& line : RankingLines(kind, lists, separator))
        window->addLine(FromCp1250(line));
    window->setOuterHeight(RankingWindowHeight(lists.size(), TListForm::OuterHeightAtDesign));

    // The hourglass must not hang over the modal window.
    hourglass.restore();
    window->ReleaseOnClose = false;
    window->ShowModal();
    // Something may have destroyed the window during its loop; never delete it twice.
    if (!window)
        (void)owned.release();
}
