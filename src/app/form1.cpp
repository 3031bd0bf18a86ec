#include "app/form1.h"

#include "app/mapfile.h"
#include "app/mapimage.h"
#include "app/mapview.h"
#include "data/table.h"
#include "paint/areanames.h"
#include "paint/history.h"
#include "paint/palette.h"
#include "platform/captions.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/frame.h"
#include "platform/jpeg.h"
#include "platform/regional.h"
#include "quiz/offer.h"
#include "quiz/session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

TForm1* g_form1 = nullptr;

constexpr int DesignClientWidth = 583;
constexpr int DesignClientHeight = 423;
constexpr double ZoomStep = 0.1;
// The zoom keys never take a factor to nothing: "-" stops at the smallest factor.
constexpr double SmallestZoom = 0.1;
// Nor to a client area that no window can hold: "+" stops before a side passes this.
constexpr int LargestClientSide = 16384;

// The palette's access keys, in menu order: a letter of each caption, none used twice.
constexpr std::array<char16_t, 16> PaletteAccessKeys{u'H', u'K', u'R', u'T', u'M', u'S', u'Y', u'O',
                                                     u'Z', u'E', u'L', u'D', u'F', u'V', u'N', u'U'};

// Sizes computed in floating point become pixels by rounding halves to the even neighbour.
int ToPixels(double v)
{
    const double r = std::nearbyint(v);
    if (!(r >= 1.0))
        return 1;
    return r > 1e6 ? 1000000 : static_cast<int>(r);
}

} // namespace

TForm1* Form1()
{
    return g_form1;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/orbelia/orbelia-%1.png").arg(size), QSize(size, size));
    return icon;
}

TForm1::TForm1(const QString& programFolder)
    : m_programFolder(WithTrailingSlash(programFolder)), m_tables(std::make_unique<TableCache>()),
      m_areaNames(std::make_unique<AreaNames>()), m_mapFile(std::make_unique<MapFile>())
{
    g_form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orbelia"));
    setWindowIcon(ProgramIcon());
    // A fixed border with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_image1 = new MapImage(this);
    m_image1->onMouseDown = [this](Qt::MouseButton b, int x, int y) { Image1MouseDown(b, x, y); };
    // Painting counts both presses of a double click; a quiz asks one question per click.
    m_image1->secondPressCounts = [this] { return !WorkSetAside(); };
    m_image1->toolTipAt = [this](QPoint p) { return NameUnderPointer(p.x(), p.y()); };
    // Find has a key and no menu item: the menus stay as they are.
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    find->setObjectName(QStringLiteral("Najdi1"));
    find->setContext(Qt::ApplicationShortcut); // from a card or a total window too, as undo
    connect(find, &QShortcut::activated, this, [this] { RunGuarded([&] { NajdiOblast(); }); });
    setCentralWidget(m_image1);
    m_image1->setFixedSize(DesignClientWidth, DesignClientHeight);
    CreateMenus();
    CreateKeyboard();
    CreateAccess();
    FormCreate();
    // The border is fixed from the start: the start picture fills the client area, which only
    // the zoom keys and the opened maps size.
    FixBorder();
}

TForm1::~TForm1()
{
    if (g_form1 == this)
        g_form1 = nullptr;
}

Bitmap& TForm1::MapBitmap()
{
    return m_image1->bitmap();
}

int TForm1::Image1Tag() const
{
    return m_image1->tag();
}

int TForm1::ClientWidth() const
{
    return m_image1->width();
}

int TForm1::ClientHeight() const
{
    return m_image1->height();
}

void TForm1::CreateMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Every command runs inside the report boundary: a failure shows a message, never escapes.
    const auto bind = [this](QAction* action, void (TForm1::*handler)(QAction*)) {
        connect(action, &QAction::triggered, this, [this, action, handler] {
            RunGuarded([&] { (this->*handler)(action); });
        });
    };
    const auto item = [&](QMenu* menu, const char* name, const QString& caption, int tag,
                          void (TForm1::*handler)(QAction*)) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setData(tag);
        if (handler)
            bind(a, handler);
        return a;
    };
    const auto menu = [&](const char* name, const QString& caption) {
        QMenu* m = MainMenu1->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        m->menuAction()->setData(0);
        return m;
    };

    System1 = menu("System1", QStringLiteral("&System"));
    Reset1 = item(System1, "Reset1", QStringLiteral("R&eset"), 0, &TForm1::Reset1Click);
    N1 = System1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Load1 = item(System1, "Load1", QStringLiteral("&Load"), 0, &TForm1::Load1Click);
    Save1 = item(System1, "Save1", QStringLiteral("&Save"), 0, &TForm1::Save1Click);
    N2 = System1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    Souetrozlohy1 = item(System1, "Souetrozlohy1", QStringLiteral("Součet &rozlohy"), 0, &TForm1::Souetrozlohy1Click);
    Souetobyvatel1 = item(System1, "Souetobyvatel1", QStringLiteral("Součet &obyvatel"), 0, &TForm1::Souetobyvatel1Click);

    Barva1 = menu("Barva1", QStringLiteral("&Barva"));
    QAction** paletteFields[] = {&Hnd1, &Khaki1, &Krmov1, &Modr1, &Modr2, &Svtlemodr2, &Svtlemodr1, &Modrozelen1,
                                 &Zelen1, &Zelen2, &Svtlezelen1, &ed1, &Fialov1, &Fialov2, &erven1, &lut1};
    for (std::size_t i = 0; i < Palette.size(); ++i) {
        const PaletteEntry& e = Palette[i];
        QAction* a = item(Barva1, e.component.data(),
                          WithAccessKey(QString::fromUtf8(e.caption.data(), e.caption.size()), PaletteAccessKeys[i]),
                          e.tag, &TForm1::Zelen1Click);
        a->setCheckable(true);
        a->setChecked(e.colour == StartColour);
        a->setVisible(e.shown == PaletteEntry::Shown::Always);
        *paletteFields[i] = a;
    }

    Mapy1 = menu("Mapy1", QStringLiteral("&Mapy"));
    SttyRegiony1 = menu("SttyRegiony1", QStringLiteral("&Regiony"));

    Poad1 = menu("Poad1", QStringLiteral("&Pořadí"));
    Rozloha1 = item(Poad1, "Rozloha1", QStringLiteral("podle &rozlohy"), 11, &TForm1::podleClick);
    Obyvatel1 = item(Poad1, "Obyvatel1", QStringLiteral("podle &obyvatel"), 12, &TForm1::podleClick);
    podlehustoty1 = item(Poad1, "podlehustoty1", QStringLiteral("podle &hustoty"), 13, &TForm1::podleClick);
    podlevzniku1 = item(Poad1, "podlevzniku1", QStringLiteral("podle &vzniku"), 14, &TForm1::podleClick);
    podleHDPobyv1 = item(Poad1, "podleHDPobyv1", QStringLiteral("podle H&DP/obyv."), 15, &TForm1::podleClick);
    podleHNP1 = item(Poad1, "podleHNP1", QStringLiteral("podle HNP v &US$"), 16, &TForm1::podleClick);
    podleHNPvK1 = item(Poad1, "podleHNPvK1", QStringLiteral("podle HNP v &Kč"), 17, &TForm1::podleClick);

    Svt1 = menu("Svt1", QStringLiteral("S&vět"));
    podlerozlohy1 = item(Svt1, "podlerozlohy1", QStringLiteral("podle &rozlohy"), 21, &TForm1::podleClick);
    podleobyvatel1 = item(Svt1, "podleobyvatel1", QStringLiteral("podle &obyvatel"), 22, &TForm1::podleClick);
    podlehustoty2 = item(Svt1, "podlehustoty2", QStringLiteral("podle &hustoty"), 23, &TForm1::podleClick);
    podlevzniku2 = item(Svt1, "podlevzniku2", QStringLiteral("podle &vzniku"), 24, &TForm1::podleClick);
    podleHDPobyv2 = item(Svt1, "podleHDPobyv2", QStringLiteral("podle H&DP/obyv."), 25, &TForm1::podleClick);
    podleHNP2 = item(Svt1, "podleHNP2", QStringLiteral("podle HNP v &US$"), 26, &TForm1::podleClick);
    podleHNPvK2 = item(Svt1, "podleHNPvK2", QStringLiteral("podle HNP v &Kč"), 27, &TForm1::podleClick);
    pehledtelpedvoleb1 = item(Svt1, "pehledtelpedvoleb1", QStringLiteral("&telefonní předvolby"), 28, &TForm1::podleClick);
    internetovdomny1 = item(Svt1, "internetovdomny1", QStringLiteral("&internetové domény"), 29, &TForm1::podleClick);

    CreateUndoAndPictureItems();
}

std::array<QAction*, 16> TForm1::PaletteItems() const
{
    return {Hnd1, Khaki1, Krmov1, Modr1, Modr2, Svtlemodr2, Svtlemodr1, Modrozelen1,
            Zelen1, Zelen2, Svtlezelen1, ed1, Fialov1, Fialov2, erven1, lut1};
}

void TForm1::FormCreate()
{
    ZoomX = 1.0;
    ZoomY = 1.0;
    MapWidth = ClientWidth();
    MapHeight = ClientHeight();
    LoadStartPicture();
    MapBase.clear();
    BuildMapList();
    move(8, 50);
    CurrentColor = StartColour;
    CurrentRecord = 0;
    for (QMenu* m : {Barva1, Svt1, Poad1, SttyRegiony1, System1})
        m->menuAction()->setVisible(false);
}

void TForm1::LoadStartPicture()
{
    // Without a readable start picture the client area stays plain; start-up goes on.
    try {
        m_image1->setBitmap(Bitmap(LoadJpeg(m_programFolder + QStringLiteral("Obrazek1.jpg"))));
    } catch (const OrbeliaError&) {
        m_image1->setBitmap(Bitmap());
    }
}

void TForm1::BuildMapList()
{
    QStringList names = ListEntries(m_programFolder, QStringLiteral("*.bmp"));
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return CompareText(a, b) < 0; });
    for (const QString& file : names) {
        QAction* a = Mapy1->addAction(MenuCaptionFor(file.left(file.size() - 4)));
        a->setData(1);
        connect(a, &QAction::triggered, this, [this, a] { RunGuarded([&] { Mapy1Click(a); }); });
    }
}

void TForm1::Resize()
{
    ResizeKeeping(FractionAtViewCentre(), std::nullopt);
}

void TForm1::ResizeKeeping(QPointF mapFraction, std::optional<QPoint> atScreen)
{
    const int height = ToPixels(MapHeight * ZoomY);
    const int width = ToPixels(MapWidth * ZoomX);
    m_image1->setFixedSize(width, height);
    m_image1->setZoom(ZoomX, ZoomY);
    if (m_view)
        m_view->updateGeometry(); // its size hint is the map's
    // The window that shows the whole map, measured the same way whether the map scrolls now or
    // not; where it fits, the window is exactly that.
    adjustSize();
    const QSize whole = sizeHint();
    const QSize frame = FrameExtra();
    const QRect area = ScreenArea();
    if (WindowFits(whole, frame, area.size())) {
        const bool scrolled = MapScrolls();
        ShowWholeMap();
        FixBorder();
        if (scrolled && pos() == m_placeForScroll)
            move(m_placeBeforeScroll);
        return;
    }
    // A place the program did not choose is the user's: the window returns there later.
    if (!MapScrolls() || pos() != m_placeForScroll)
        m_placeBeforeScroll = pos();
    ScrollMap();
    const QSize bars(m_view->verticalScrollBar()->sizeHint().width(),
                     m_view->horizontalScrollBar()->sizeHint().height());
    const ScrolledWindow window =
        ScrolledWindowFor(QSize(whole.width(), height), whole.height() - height, area.size() - frame, bars);
    m_view->showBars(window.horizontalBar, window.verticalBar);
    setFixedSize(window.size);
    move(MoveInside(QRect(pos(), size() + frame), area));
    m_placeForScroll = pos();
    if (layout())
        layout()->activate();
    QWidget* view = m_view->viewport();
    const QPoint viewPoint = atScreen ? view->mapFromGlobal(*atScreen) : QPoint(view->width() / 2, view->height() / 2);
    m_view->scrollToShow({mapFraction.x() * MapWidth * ZoomX, mapFraction.y() * MapHeight * ZoomY}, viewPoint);
}

QPointF TForm1::FractionAtViewCentre() const
{
    const QRect shown = VisibleMap();
    if (shown.isEmpty() || m_image1->width() <= 0 || m_image1->height() <= 0)
        return {0.5, 0.5};
    const QPointF centre = QRectF(shown).center();
    return {centre.x() / m_image1->width(), centre.y() / m_image1->height()};
}

bool TForm1::MapScrolls() const
{
    return m_view && centralWidget() == m_view;
}

QRect TForm1::VisibleMap() const
{
    return MapScrolls() ? m_view->visiblePart() : m_image1->rect();
}

QRect TForm1::ScreenArea() const
{
    QScreen* s = screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize TForm1::FrameExtra() const
{
    // The fixed frame model, or the window system's own frame where that is larger.
    return QSize(frame::ExtraWidth, frame::ExtraHeight).expandedTo(frameGeometry().size() - geometry().size());
}

void TForm1::ShowWholeMap()
{
    if (!MapScrolls())
        return;
    m_view->takeWidget();
    takeCentralWidget(); // the view, kept for the next time the map outgrows the screen
    m_view->setParent(this);
    m_view->hide();
    setCentralWidget(m_image1);
    m_image1->show();
}

void TForm1::ScrollMap()
{
    if (MapScrolls())
        return;
    if (!m_view)
        m_view = new MapView(this);
    takeCentralWidget(); // Image1, into the view
    m_view->setWidget(m_image1);
    // The map paints every pixel of itself; the view puts no background behind it.
    m_image1->setAutoFillBackground(false);
    setCentralWidget(m_view);
    m_view->show();
}

void TForm1::FixBorder()
{
    // The window follows Image1 and the user cannot drag its border.
    adjustSize();
    setFixedSize(sizeHint());
}

bool TForm1::StepZoom(int direction)
{
    if (direction > 0) {
        if (ToPixels(MapWidth * (ZoomX + ZoomStep)) > LargestClientSide
            || ToPixels(MapHeight * (ZoomY + ZoomStep)) > LargestClientSide)
            return false;
        ZoomX += ZoomStep;
        ZoomY += ZoomStep;
    } else {
        if (ZoomX - ZoomStep < SmallestZoom - 1e-9 || ZoomY - ZoomStep < SmallestZoom - 1e-9)
            return false;
        ZoomX -= ZoomStep;
        ZoomY -= ZoomStep;
    }
    return true;
}

void TForm1::FormKeyPress(QChar key)
{
    if (key == QLatin1Char('+')) {
        if (!StepZoom(1))
            return;
    } else if (key == QLatin1Char('-')) {
        if (!StepZoom(-1))
            return;
    } else if (key == QLatin1Char('*')) {
        ZoomX = 1.0;
        ZoomY = 1.0;
    } else {
        return;
    }
    Resize();
}

void TForm1::ZoomAt(int steps, QPoint global)
{
    // The map point under the pointer, by the zoom it shows at now; off the map, the view's
    // centre stays as for the keys.
    const QPoint at = m_image1->mapFromGlobal(global);
    const bool onMap = VisibleMap().contains(at) && MapWidth > 0 && MapHeight > 0;
    const QPointF fraction = onMap ? QPointF(at.x() / ZoomX / MapWidth, at.y() / ZoomY / MapHeight) : FractionAtViewCentre();
    bool changed = false;
    for (; steps > 0 && StepZoom(1); --steps)
        changed = true;
    for (; steps < 0 && StepZoom(-1); ++steps)
        changed = true;
    if (changed)
        ResizeKeeping(fraction, onMap ? std::optional<QPoint>(global) : std::nullopt);
}

bool ProductNameIsWin10(const QString& productName)
{
    return productName.contains(QStringLiteral("Windows 10"), Qt::CaseSensitive);
}

bool TForm1::IsWin10()
{
#ifdef Q_OS_WIN
    QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                  QSettings::NativeFormat);
    return ProductNameIsWin10(key.value(QStringLiteral("ProductName")).toString());
#else
    // Elsewhere there is no product name to read.
    return false;
#endif
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (!text.isEmpty())
        RunGuarded([&] { FormKeyPress(text.front()); });
    QMainWindow::keyPressEvent(event);
}

void TForm1::wheelEvent(QWheelEvent* event)
{
    // Ctrl+wheel zooms; the wheel alone is the view's, which scrolls.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QMainWindow::wheelEvent(event);
        return;
    }
    // A fine wheel turns in parts of a step: they add up to whole steps.
    constexpr int Step = QWheelEvent::DefaultDeltasPerStep;
    const QPoint turn = event->angleDelta();
    m_wheelZoomTurn += std::clamp(turn.y() != 0 ? turn.y() : turn.x(), -1000 * Step, 1000 * Step);
    const int steps = m_wheelZoomTurn / Step;
    m_wheelZoomTurn %= Step;
    const QPoint global = event->globalPosition().toPoint();
    if (steps != 0)
        RunGuarded([&] { ZoomAt(steps, global); });
    event->accept();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // Cards, lists and total windows never keep the program alive.
    if (event->isAccepted()) {
        // The user's own map, put back by a mode still running, is what is kept.
        EndMode();
        RunGuarded([this] { KeepPainting(); });
        QCoreApplication::quit();
    }
}
