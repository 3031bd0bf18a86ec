// The way back for painting left behind: the painting of a map that the user leaves (another map
// opened, the program ended) is kept in the user's data folder when it differs from what the map
// would show anyway (its colouring file loaded, or the map as opened); opened again, the map
// opens unpainted, and "Zpět" brings the kept painting back as the oldest step of its history.
#include "app/families.h"
#include "app/form1.h"
#include "app/mapfile.h"
#include "app/mapimage.h"
#include "keep/keeper.h"
#include "paint/areas.h"
#include "paint/colouring.h"
#include "paint/history.h"
#include "paint/records.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace {

// The map as "Load" leaves it on the map as opened: each line's region toggled in its colour.
Bitmap Loaded(Bitmap map, RecordCursor& records, const std::vector<SavedColour>& lines)
{
    KeptCursor kept(records);
    for (const SavedColour& line : lines) {
        records.current() = line.record;
        const SeedPoint seed = ReadSeedPoint(records);
        ToggleArea(map, seed.x, seed.y, line.colour);
    }
    return map;
}

bool SamePixels(const Bitmap& a, const Bitmap& b)
{
    const std::optional<PaintChange> change = ChangeBetween(a, b);
    return change && change->empty();
}

// The same runs the other way round: from the painting to the map as opened.
PaintChange Reversed(PaintChange change)
{
    for (PaintRun& run : change.runs)
        std::swap(run.before, run.after);
    return change;
}

} // namespace

void TForm1::KeepPainting()
{
    // Opened and left as it was: whatever was kept for the map stays.
    if (Image1Tag() != 1 || WorkSetAside() || History().recorded() == 0)
        return;
    const PaintingKeeper keeper;
    const QString name = MapNameOf(MapBase);
    try {
        // The map as it opened, decoded then; read again only where its file has changed since.
        const Bitmap asOpened = CurrentMapFile(MapBase + QStringLiteral(".bmp"), OpenedMapFile()).bitmap;
        Bitmap expected = asOpened;
        const QString colouring = ColouringFile(MapBase);
        if (FileExists(colouring)) {
            FormRecordCursor records(*this);
            expected = Loaded(asOpened, records, ReadColouring(ReadFileBytes(colouring)));
        }
        const std::optional<KeptPainting> painting = KeptPaintingOf(asOpened, MapBitmap());
        // Nothing the user would lose (or a map whose file changed its size meanwhile).
        if (!painting || painting->change.empty() || SamePixels(expected, MapBitmap()))
            keeper.remove(name);
        else
            keeper.keep(name, *painting);
    } catch (const OrbeliaError& e) {
        SayKeepingFailed(e);
    }
}

void TForm1::OfferKeptPainting()
{
    if (Image1Tag() != 1)
        return;
    const PaintingKeeper keeper;
    const QString file = QDir::toNativeSeparators(keeper.fileOf(MapNameOf(MapBase)));
    try {
        PaintingKeeper::Found found = keeper.find(MapNameOf(MapBase), MapBitmap());
        switch (found.kind) {
        case PaintingKeeper::Found::Kind::None:
            return;
        case PaintingKeeper::Found::Kind::Fits:
            History().recordOldest(Reversed(std::move(found.painting.change)));
            if (History().canUndo())
                ShowNote(QStringLiteral("Barvení z minula: Ctrl+Z je vrátí"));
            return;
        case PaintingKeeper::Found::Kind::Dropped:
            ShowNote(QStringLiteral("Barvení z minula se k mapě už nehodí (mapa se mezitím změnila), bylo zahozeno."));
            return;
        case PaintingKeeper::Found::Kind::Corrupt:
            ShowNote(QStringLiteral("Barvení z minula nelze přečíst, zůstává nedotčeno: %1").arg(file));
            return;
        case PaintingKeeper::Found::Kind::Newer:
            ShowNote(QStringLiteral("Barvení z minula je z novější verze programu, zůstává nedotčeno: %1").arg(file));
            return;
        }
    } catch (const OrbeliaError& e) {
        ShowNote(QStringLiteral("Barvení z minula nelze přečíst: %1").arg(e.text()));
    }
}

void TForm1::SayKeepingFailed(const OrbeliaError& failure)
{
    // Once a run: the program goes on as it would without the way back.
    if (m_keepingFailedSaid)
        return;
    m_keepingFailedSaid = true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Orbelia"),
                    QStringLiteral("Barvení nelze uschovat pro příště.\n%1").arg(failure.text()), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("KeepFailedBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TForm1::ShowNote(const QString& text)
{
    if (!m_note) {
        m_note = new QLabel(this);
        m_note->setObjectName(QStringLiteral("KeptNote"));
        m_note->setTextFormat(Qt::PlainText);
        m_note->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_note->setFocusPolicy(Qt::NoFocus);
        m_note->setMargin(6);
        m_note->setStyleSheet(QStringLiteral("background: #FFFFE1; color: black; border: 1px solid #808080;"));
        m_noteTimer = new QTimer(this);
        m_noteTimer->setSingleShot(true);
        connect(m_noteTimer, &QTimer::timeout, m_note, &QWidget::hide);
    }
    m_note->setText(text);
    m_note->adjustSize();
    // Over the top left corner of the part of the map in view, inside the window.
    const QRect view = VisibleMap();
    const QPoint at = Image1()->mapTo(this, view.topLeft()) + QPoint(8, 8);
    m_note->move(at);
    m_note->raise();
    m_note->show();
    m_noteTimer->start(NoteShownMs);
}
