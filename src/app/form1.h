#pragma once
#include "platform/bitmap.h"
#include "platform/colour.h"

#include <QMainWindow>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class OrbeliaError;
class QAction;
class QLabel;
class QTimer;
class QIcon;
class QCloseEvent;
class QKeyEvent;
class QMenuBar;
class QMenu;
class QWheelEvent;
class AreaNames;
struct MapFile;
class AsideMode;
class MapImage;
class MapKeyboard;
class MapView;
class PaintHistory;
class QuizOfferCache;
class QuizSession;
class PracticeSession;
class KnowledgeMode;
class KartogramSession;
struct MapDocument;
class TableCache;

// The main window. It owns the state every subsystem shares (the open map, the zoom, the
// current colour, the record cursor) and nearly all the program's operations. The methods are
// defined in the folder of the subsystem they belong to (src/paint/click.cpp defines
// Image1MouseDown, src/card/zobrazinfo.cpp ZobrazInfo, ...).
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const QString& programFolder); // runs FormCreate
    ~TForm1() override;

    // Shared state, in this order.
    TColor CurrentColor = 0x008000;
    int CurrentRecord = 0;
    int MapHeight = 0;
    int MapWidth = 0;
    QString MapBase;
    double ZoomX = 1.0;
    double ZoomY = 1.0;

    const QString& ProgramFolder() const { return m_programFolder; } // ends with "/"
    Bitmap& MapBitmap();          // the picture that Image1 shows
    int Image1Tag() const;        // the map-open flag: 0 before the first map, 1 after
    MapImage* Image1() const { return m_image1; }
    int ClientWidth() const;      // the client area is Image1 alone
    int ClientHeight() const;

    // Start-up and main window
    void FormCreate();
    void FormKeyPress(QChar key);
    static bool IsWin10();
    void Resize();                // client area from the map size and the zoom

    // The view of the map. Image1 is always the map at its zoom. While the window for it fits
    // the available area of its screen, Image1 is the client area; when it does not, the window
    // takes the largest size that fits and scrolls Image1 (src/app/mapview). Zooming keeps the
    // map point at the view's centre there; Ctrl+wheel keeps the one under the pointer.
    bool MapScrolls() const;
    QRect VisibleMap() const;     // the part of Image1 the window shows, in Image1's coordinates
    QRect ScreenArea() const;     // the available area of the screen the window is on
    void ZoomAt(int steps, QPoint global); // steps of "+" (positive) or "-" (negative)

    // Opening a map and map families
    void Mapy1Click(QAction* sender);
    void Reset1Click(QAction* sender);
    void ZavriOkna();
    void ApplyFamilyMenus(const QString& mapCode);

    // Record cursor over MapBase + ".csv"
    int CSV_Pocet();
    std::string CSV_Pole(std::string_view column); // bytes as stored (Windows-1250)
    int CSV_Int(std::string_view column);
    double CSV_Float(std::string_view column);
    bool CSV_Locate(std::string_view column, std::string_view value);
    // CSV_Int(column) of records 1 to CSV_Pocet(), at index record - 1, as a visit of every record
    // reads them, in one call; CurrentRecord stays as it is.
    std::shared_ptr<const std::vector<int>> CSV_IntByRecord(std::string_view column);
    std::string BezNul(std::string_view text);
    std::string BezMez(std::string_view text);
    // The parsed tables behind the cursor, for what they cost (tests, benchmarks).
    const TableCache& Tables() const { return *m_tables; }

    // Palette
    void Zelen1Click(QAction* sender);
    int KolikMezer();

    // Painting
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    // The same press at bitmap point `at`, as Image1MouseDown makes it once it has converted the
    // pointer's position: the keyboard presses at a region's seed point, which no widget
    // position reaches at every zoom.
    void Image1PressAt(Qt::MouseButton button, QPoint at);
    void Obarvit(int X, int Y);
    void SttyRegiony1Click(QAction* sender);
    void Save1Click(QAction* sender);
    void Load1Click(QAction* sender);

    // Fact card
    void ZobrazInfo();

    // Rankings
    void podleClick(QAction* sender);

    // Colour totals
    void Souetrozlohy1Click(QAction* sender);
    void Souetobyvatel1Click(QAction* sender);
    void Soucty(std::string_view column);
    void MessagesBox(const std::string& text, bool isPopulation);
    void TestOken();
    // Asks every open total window of one of `colours` (ascending) to refresh its figure.
    void ObnovSoucty(const std::vector<TColor>& colours);

    // Finding a region by name (Ctrl+F, src/app/regionsearch.cpp) and the name under the
    // pointer (src/paint/pointernames.cpp). Opening a map names its areas once; hovering then
    // reads no table.
    void NajdiOblast();
    void NameMapAreas(bool newBitmap);
    QString NameUnderPointer(int x, int y) const;
    // The open map's file as it was read at the opening, its areas numbered (src/app/mapfile.h).
    const MapFile& OpenedMapFile() const { return *m_mapFile; }
    // Undo and redo of the painting, and the picture of the map with its legend: the last items
    // of "System", after everything the menu had before them.
    PaintHistory& History();
    void Zpt1Click(QAction* sender);
    void Znovu1Click(QAction* sender);
    void Uloitobrzek1Click(QAction* sender);   // asks where, then UlozObrazek
    void UlozObrazek(const QString& path);     // writes the picture into `path`, as its name's
                                               // ending asks: ".svg", ".pdf", else PNG
    // "Tisk…": the same picture through a print preview, fitted to the page.
    void Tisk1Click(QAction* sender);
    // What "Uložit obrázek…" and "Tisk…" put out: the kartogram shown with its legend, else the
    // painted map with the legend of its colours.
    MapDocument PictureDocument();
    QAction* N3 = nullptr;
    QAction* Zpt1 = nullptr;
    QAction* Znovu1 = nullptr;
    QAction* N4 = nullptr;
    QAction* Uloitobrzek1 = nullptr;
    QAction* Tisk1 = nullptr;

    // The way back for painting left behind (src/keep): the painting of the map being left (or
    // open when the program ends) is kept in the user's data folder when it differs from what
    // the map would show anyway; opened again, the map opens unpainted and "Zpět" brings the
    // kept painting back. A short note in the map window says so, and goes away by itself.
    void KeepPainting();
    void OfferKeptPainting();
    void ShowNote(const QString& text);
    static constexpr int NoteShownMs = 6000;

    // Modes that set the user's work aside (src/app/asidemode.h): one runs at a time. While one
    // runs, every command that would change, save or show the user's work does nothing:
    // WorkSetAside() is the one guard each of them asks, whatever the mode.
    bool WorkSetAside() const;
    AsideMode* Mode() const { return m_mode.get(); }
    // Ends the running mode (its work put back first), then starts the one `make` makes. A
    // failure to make it leaves no mode running.
    void StartMode(const std::function<std::unique_ptr<AsideMode>()>& make);
    void EndMode();

    // The quiz (src/quiz): the menu "Kvíz", made when the first map opens, last on the menu bar.
    // Its items' tags are the kinds of quiz.
    void Kvz1Click(QAction* sender);
    void Ukonitkvz1Click(QAction* sender);
    bool QuizRunning() const;
    QuizSession* Quiz() const;
    void UpdateQuizItems();        // enables the items the open map has questions for
    std::mt19937 QuizRandom;       // the order of the questions; seeded from the clock
    QMenu* Kvz1 = nullptr;
    QAction* Najdinamap1 = nullptr;
    QAction* Poznejzem1 = nullptr;
    QAction* Poznejvlajku1 = nullptr;
    QAction* Otzkyzdaj1 = nullptr;
    QAction* N5 = nullptr;
    QAction* Ukonitkvz1 = nullptr;

    // The map by keyboard (src/keys): regions focused with the arrows, pressed with Enter and
    // the Menu key; F10 opens the menu bar.
    MapKeyboard* MapKeys() const { return m_keys; }

    // Practice (src/practice): "Procvičovat" (Ctrl+5) and "Co umím" (Ctrl+6) in "Kvíz", after
    // the quiz items. Starting one ends whichever mode runs.
    void Procviovat1Click(QAction* sender);
    void Coumm1Click(QAction* sender);
    PracticeSession* Practice() const;
    KnowledgeMode* Knowledge() const;
    QAction* Procviovat1 = nullptr;
    QAction* Coumm1 = nullptr;

    // The kartogram (src/thematic): the menu "Kartogram" just before "Kvíz", made when the first
    // map opens, with an item per measure the open map's family ranks (tag: the measure's tag).
    void KartogramClick(QAction* sender);
    void Ukonitkartogram1Click(QAction* sender);
    KartogramSession* Kartogram() const;
    QMenu* Kartogram1 = nullptr;
    QAction* N6 = nullptr;
    QAction* Ukonitkartogram1 = nullptr;

    // Menu bar. Every item carries its component name as objectName(); its tag is data().toInt().
    QMenuBar* MainMenu1 = nullptr;
    QMenu* System1 = nullptr;
    QAction* Reset1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Load1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Souetrozlohy1 = nullptr;
    QAction* Souetobyvatel1 = nullptr;
    QMenu* Barva1 = nullptr;
    QAction* Hnd1 = nullptr;
    QAction* Khaki1 = nullptr;
    QAction* Krmov1 = nullptr;
    QAction* Modr1 = nullptr;
    QAction* Modr2 = nullptr;
    QAction* Svtlemodr2 = nullptr;
    QAction* Svtlemodr1 = nullptr;
    QAction* Modrozelen1 = nullptr;
    QAction* Zelen1 = nullptr;
    QAction* Zelen2 = nullptr;
    QAction* Svtlezelen1 = nullptr;
    QAction* ed1 = nullptr;
    QAction* Fialov1 = nullptr;
    QAction* Fialov2 = nullptr;
    QAction* erven1 = nullptr;
    QAction* lut1 = nullptr;
    QMenu* Mapy1 = nullptr;
    QMenu* SttyRegiony1 = nullptr;
    QMenu* Poad1 = nullptr;
    QAction* Rozloha1 = nullptr;
    QAction* Obyvatel1 = nullptr;
    QAction* podlehustoty1 = nullptr;
    QAction* podlevzniku1 = nullptr;
    QAction* podleHDPobyv1 = nullptr;
    QAction* podleHNP1 = nullptr;
    QAction* podleHNPvK1 = nullptr;
    QMenu* Svt1 = nullptr;
    QAction* podlerozlohy1 = nullptr;
    QAction* podleobyvatel1 = nullptr;
    QAction* podlehustoty2 = nullptr;
    QAction* podlevzniku2 = nullptr;
    QAction* podleHDPobyv2 = nullptr;
    QAction* podleHNP2 = nullptr;
    QAction* podleHNPvK2 = nullptr;
    QAction* pehledtelpedvoleb1 = nullptr;
    QAction* internetovdomny1 = nullptr;

    // The sixteen palette items in menu order.
    std::array<QAction*, 16> PaletteItems() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void FixBorder();
    bool StepZoom(int direction);
    // Sizes Image1 and the window for the zoom, and where the map scrolls, shows the map point
    // `mapFraction` (a fraction of the map's width and height) at the screen point `atScreen`,
    // or at the view's centre.
    void ResizeKeeping(QPointF mapFraction, std::optional<QPoint> atScreen);
    QPointF FractionAtViewCentre() const;
    void ShowWholeMap();
    void ScrollMap();
    QSize FrameExtra() const;
    void CreateUndoAndPictureItems();
    // After a press at bitmap point `at` that left a region painted in another colour as it
    // was: says why beside the pointer.
    void ExplainPress(QPoint at);
    void ShowQuizMenu();
    void CreateQuizMenu();
    void CreatePracticeItems();
    void UpdateModeItems();
    void ShowKartogramMenu();
    void UpdateKartogramItems();
    void SayKeepingFailed(const OrbeliaError& failure);
    void UpdateUndoItems();
    void CreateKeyboard();
    // Assistive technology (src/access): the map's regions read by a screen reader, the focus
    // and what a press changed told to it.
    void CreateAccess();
    void LoadStartPicture();
    void BuildMapList();

    QString m_programFolder;
    MapImage* m_image1 = nullptr;
    MapView* m_view = nullptr;    // made when a map first outgrows the screen
    MapKeyboard* m_keys = nullptr;
    // Where the window stood before it was moved onto the screen to scroll, and where it was
    // moved: it goes back when the whole map fits again, unless the user has moved it.
    QPoint m_placeBeforeScroll;
    QPoint m_placeForScroll;
    int m_wheelZoomTurn = 0;      // Ctrl+wheel turned short of one step (in eighths of a degree)
    std::unique_ptr<TableCache> m_tables;
    // MapBase + ".csv", made again only when MapBase changes: a press reads thousands of fields.
    const QString& TablePath();
    QString m_tableBase;
    QString m_tablePath;
    std::unique_ptr<AreaNames> m_areaNames;
    std::unique_ptr<MapFile> m_mapFile;
    std::unique_ptr<PaintHistory> m_history;
    bool m_allRegions = false; // "Všechna území", for the next quiz too
    QLabel* m_note = nullptr;      // the short note over the map
    QTimer* m_noteTimer = nullptr;
    bool m_keepingFailedSaid = false; // a data folder that cannot be written is said once a run
    std::unique_ptr<QuizOfferCache> m_quizOffer; // what the open map's quiz offers, once worked out
    std::unique_ptr<AsideMode> m_mode; // last: a mode running at the end puts the map back first
};

// The program's icon, as the desktop shows it, in the sizes drawn for it.
QIcon ProgramIcon();

// Whether an operating system product name names Windows 10.
bool ProductNameIsWin10(const QString& productName);

// The one main window; the card, list and total windows reach the shared state through it.
TForm1* Form1();
