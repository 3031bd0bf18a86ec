// Opening a map: the bitmap, the region menu, the menus of the map's family, and closing the
// windows that belonged to the previous map.
#include "app/families.h"
#include "app/form1.h"
#include "app/mapfile.h"
#include "app/mapimage.h"
#include "paint/areanames.h"
#include "keys/mapkeyboard.h"
#include "paint/mapstep.h"
#include "platform/captions.h"
#include "platform/errors.h"
#include "platform/regional.h"
#include "platform/text.h"
#include "platform/windows.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace {

// Visits every record; the cursor ends at 0, also when a table that fails to read ends the
// visit early.
QStringList TopLevelRegionNames(TForm1& form)
{
    struct CursorToNone {
        TForm1& form;
        ~CursorToNone() { form.CurrentRecord = 0; }
    } cursorToNone{form};
    QStringList names;
    const int count = form.CSV_Pocet();
    for (int i = 1; i <= count; ++i) {
        form.CurrentRecord = i;
        if (form.CSV_Int("Patri") == 0)
            names << FromCp1250(form.CSV_Pole("Nazev"));
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return CompareText(a, b) < 0; });
    return names;
}

// The region menu's caption with its access key: a letter that no menu shown beside it uses.
QString RegionMenuTitle(const QString& caption)
{
    static const std::pair<const char*, char16_t> keys[] = {
        {"Regiony", u'R'}, {"Státy", u't'}, {"Čtvrtě", u't'}, {"Kraje", u'K'}, {"Okresy", u'O'}, {"Vojvodství", u'j'}};
    for (const auto& [name, key] : keys)
        if (caption == QString::fromUtf8(name))
            return WithAccessKey(caption, key);
    return MenuCaptionFor(caption);
}

// Closes every top-level window captioned `caption`. A window that survives its close request
// (one that only hides itself) is destroyed, so the loop always ends.
void CloseWindowsCaptioned(const QString& caption)
{
    while (QWidget* window = windows::FindWindow(caption)) {
        QPointer<QWidget> guard(window);
        windows::PostCloseRequest(window);
        windows::ProcessMessages();
        if (guard && guard == windows::FindWindow(caption))
            delete guard.data();
    }
}

} // namespace

void TForm1::Mapy1Click(QAction* sender)
{
    if (!sender || sender->data().toInt() <= 0)
        return;
    // A quiz or another mode running puts the user's map back before another is opened.
    EndMode();
    const QString previous = MapBase;
    const QString mapBase = m_programFolder + NameFromMenuCaption(sender->text());

    MapFile file;
    if (mapBase != previous) {
        // Read first: a bitmap that cannot be read leaves the open map as it was.
        file = ReadMapFile(mapBase + QStringLiteral(".bmp"));
        Bitmap bitmap = file.bitmap;
        KeepPainting(); // of the map being left
        MapBase = mapBase;
        MapHeight = bitmap.height();
        MapWidth = bitmap.width();
        Resize();
        m_image1->setBitmap(std::move(bitmap));
        m_image1->setTag(1);
        History().clear();
    }
    NameMapAreas(mapBase != previous);
    if (mapBase != previous) {
        file.labels = m_areaNames->labels();
        *m_mapFile = std::move(file);
    }
    MapKeys()->mapOpened();

    SttyRegiony1->clear();
    const QStringList names = TopLevelRegionNames(*this);
    for (const QString& name : names) {
        QAction* item = SttyRegiony1->addAction(MenuCaptionFor(name));
        item->setData(1);
        connect(item, &QAction::triggered, this, [this, item] { RunGuarded([&] { SttyRegiony1Click(item); }); });
    }
    CurrentRecord = 0;

    ApplyFamilyMenus(MapCodeOf(NameFromMenuCaption(sender->text())));
    ShowQuizMenu();
    ShowKartogramMenu();
    ZavriOkna();
    if (mapBase != previous)
        OfferKeptPainting();
}

void TForm1::ApplyFamilyMenus(const QString& mapCode)
{
    const FamilyMenus m = MenusForMapCode(mapCode);
    Poad1->menuAction()->setVisible(m.rankingsShown);
    Barva1->menuAction()->setVisible(true);
    System1->menuAction()->setVisible(true);
    SttyRegiony1->setTitle(RegionMenuTitle(m.regionCaption));
    SttyRegiony1->menuAction()->setVisible(true);
    Svt1->menuAction()->setVisible(m.worldShown);
    if (m.byOrigin)
        podlevzniku1->setVisible(*m.byOrigin);
    if (m.economic)
        for (QAction* a : {podleHDPobyv1, podleHNP1, podleHNPvK1})
            a->setVisible(*m.economic);
    Souetrozlohy1->setEnabled(m.areaTotalEnabled);
    for (QAction* a : {Krmov1, Svtlemodr2, Zelen2})
        a->setVisible(m.extraColours);
    // A colour that this family does not offer cannot stay current.
    for (QAction* a : {Krmov1, Svtlemodr2, Zelen2})
        if (!a->isVisible() && a->isChecked()) {
            Zelen1Click(Zelen1);
            break;
        }
}

void TForm1::ZavriOkna()
{
    CloseWindowsCaptioned(QStringLiteral("Informace"));
    CloseWindowsCaptioned(QStringLiteral("Součásti"));
    for (int k = 0; k <= 16; ++k) {
        const QString spaces(k, QLatin1Char(' '));
        CloseWindowsCaptioned(QStringLiteral("Součet rozlohy") + spaces);
        CloseWindowsCaptioned(QStringLiteral("Součet obyvatel") + spaces);
    }
}

void TForm1::Reset1Click(QAction*)
{
    if (Image1Tag() != 1 || WorkSetAside())
        return;
    const PaintingStep step = MapPaintingStep(*this, PaintingStep::Kind::WholePicture);
    m_image1->setBitmap(Bitmap::load(MapBase + QStringLiteral(".bmp")));
}
