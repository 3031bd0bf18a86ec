// The menu "Kartogram" of the main window: a kartogram per measure the open map's family ranks,
// started and ended here.
#include "app/families.h"
#include "app/form1.h"
#include "platform/captions.h"
#include "platform/errors.h"
#include "rank/measures.h"
#include "thematic/measurevalues.h"
#include "thematic/session.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

// The measures of the open map's family, decided from the map itself at every opening.
std::vector<const Measure*> OpenMapMeasures(const QString& mapBase)
{
    return KartogramMeasures(MenusForMapCode(MapCodeOf(MapNameOf(mapBase))));
}

QString ItemCaption(const Measure& measure, const QString& mapBase)
{
    const QString caption = MeasureCaption(measure, mapBase);
    return IsWorldTag(measure.tag) ? QStringLiteral("Svět: ") + caption : caption;
}

} // namespace

void TForm1::ShowKartogramMenu()
{
    if (!Kartogram1) {
        // Made with the first map, so that the menu bar before it is the one it always was.
        Kartogram1 = new QMenu(QStringLiteral("K&artogram"), MainMenu1);
        Kartogram1->setObjectName(QStringLiteral("Kartogram1"));
        Kartogram1->menuAction()->setObjectName(QStringLiteral("Kartogram1"));
        Kartogram1->menuAction()->setData(0);
        MainMenu1->insertMenu(Kvz1 ? Kvz1->menuAction() : nullptr, Kartogram1);
        N6 = Kartogram1->addSeparator();
        N6->setObjectName(QStringLiteral("N6"));
        N6->setData(0);
        Ukonitkartogram1 = Kartogram1->addAction(QStringLiteral("&Ukončit kartogram"));
        Ukonitkartogram1->setObjectName(QStringLiteral("Ukonitkartogram1"));
        Ukonitkartogram1->setData(0);
        Ukonitkartogram1->setShortcut(QKeySequence(Qt::Key_Escape));
        connect(Ukonitkartogram1, &QAction::triggered, this,
                [this] { RunGuarded([&] { Ukonitkartogram1Click(Ukonitkartogram1); }); });
    }
    for (QAction* a : Kartogram1->actions())
        if (a != N6 && a != Ukonitkartogram1)
            delete a;
    const std::vector<const Measure*> measures = OpenMapMeasures(MapBase);
    QString keys = QStringLiteral("u"); // "Ukončit kartogram" has its own
    for (const Measure* m : measures) {
        auto* a = new QAction(WithFreeAccessKey(ItemCaption(*m, MapBase), keys), Kartogram1);
        a->setObjectName(QStringLiteral("Kartogram%1").arg(m->tag));
        a->setData(m->tag);
        connect(a, &QAction::triggered, this, [this, a] { RunGuarded([&] { KartogramClick(a); }); });
        Kartogram1->insertAction(N6, a);
    }
    // A family that ranks nothing has nothing to colour by.
    Kartogram1->menuAction()->setVisible(!measures.empty());
    UpdateKartogramItems();
}

KartogramSession* TForm1::Kartogram() const
{
    return qobject_cast<KartogramSession*>(Mode());
}

void TForm1::UpdateKartogramItems()
{
    if (Ukonitkartogram1)
        Ukonitkartogram1->setEnabled(Kartogram() != nullptr);
}

void TForm1::KartogramClick(QAction* sender)
{
    if (!sender || Image1Tag() != 1)
        return;
    std::vector<const Measure*> measures = OpenMapMeasures(MapBase);
    const auto chosen = std::find_if(measures.begin(), measures.end(),
                                     [&](const Measure* m) { return m->tag == sender->data().toInt(); });
    if (chosen == measures.end())
        return;
    const auto shown = static_cast<std::size_t>(chosen - measures.begin());
    StartMode([&]() -> std::unique_ptr<AsideMode> {
        return std::make_unique<KartogramSession>(*this, std::move(measures), shown);
    });
}

void TForm1::Ukonitkartogram1Click(QAction*)
{
    if (Kartogram())
        EndMode();
}
