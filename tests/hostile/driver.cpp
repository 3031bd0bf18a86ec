#include "hostile/driver.h"

#include "app/mapimage.h"
#include "app/regionsearch.h"
#include "card/infoform.h"
#include "card/listform.h"
#include "paint/history.h"
#include "platform/captions.h"
#include "platform/errors.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/speedbutton.h"
#include "totals/sdlg.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <type_traits>

namespace hostile {

namespace {

constexpr int MostSeeds = 40;       // seed points pressed
constexpr int RandomPresses = 16;   // presses anywhere on the map
constexpr int MostRegionItems = 20; // region items chosen
constexpr int MostListLines = 10;   // lines double-clicked in a parts list
constexpr TColor Silver = 0xC0C0C0;
constexpr TColor StartColour = 0x008000;

// Marks a window the driver has already acted on.
const char* const Acted = "hostileActed";

void NoteCard(CommandLog& log, TInfoForm& card)
{
    ++log.cards;
    if (!card.Image1->isHidden())
        ++log.cardFlags;
    log.cardNames << card.Lnazev->text();
}

void ClickButtonsOf(TInfoForm* card)
{
    for (TSpeedButton* button : {card->SpeedButton1, card->SpeedButton2})
        if (button && !button->isHidden())
            QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

const char* NameOf(Command command)
{
    switch (command) {
    case Command::Open: return "open";
    case Command::Press: return "press";
    case Command::Regions: return "region items";
    case Command::Card: return "card and lists";
    case Command::RankMap: return "rankings of the map";
    case Command::RankWorld: return "rankings of the world";
    case Command::Totals: return "totals";
    case Command::Load: return "load";
    case Command::Save: return "save";
    case Command::Reload: return "load of the saved file";
    case Command::Find: return "find a region";
    case Command::Hover: return "names under the pointer";
    case Command::Undo: return "undo and redo";
    case Command::Picture: return "picture";
    }
    return "?";
}

const char* NameOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Works: return "works";
    case Outcome::Silent: return "silent";
    case Outcome::Report: return "report";
    }
    return "?";
}

Outcome Expected::of(Command command) const
{
    switch (command) {
    case Command::Open: return open;
    case Command::Press: return press;
    case Command::Regions: return regions;
    case Command::Card: return card;
    case Command::RankMap: return rankMap;
    case Command::RankWorld: return rankWorld;
    case Command::Totals: return totals;
    case Command::Load: return load;
    case Command::Save: return save;
    case Command::Reload: return reload;
    case Command::Find: return find;
    case Command::Hover: return hover;
    case Command::Undo: return undo;
    case Command::Picture: return picture;
    }
    return open;
}

FileState FileState::of(const QString& path)
{
    FileState s;
    const QFileInfo info(path);
    s.folder = info.isDir();
    s.file = info.isFile();
    if (s.file) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            s.bytes = f.readAll();
    }
    return s;
}

// Closes every modal window as soon as it shows, noting what it was: error reports, the save
// confirmation, modal cards, municipality lists and rankings. On a modal card it can first
// press the card's buttons, whose lists it then closes in their turn.
class Driver::WindowWatcher {
public:
    WindowWatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }
    void begin(CommandLog* log, bool actOnCards)
    {
        m_log = log;
        m_actOnCards = actOnCards;
    }
    void end() { m_log = nullptr; }
    const CommandLog& stray() const { return m_stray; }

private:
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->property(Acted).toBool())
            return;
        CommandLog& log = m_log ? *m_log : m_stray;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (box->objectName() == QStringLiteral("ErrorReport"))
                log.reports << box->text();
            else if (box->objectName() == QStringLiteral("SavedBox"))
                ++log.savedBoxes;
            else if (box->objectName() == QStringLiteral("PictureSavedBox"))
                ++log.pictureBoxes;
            else
                log.others << box->windowTitle() + QStringLiteral(": ") + box->text();
        } else if (auto* card = qobject_cast<TInfoForm*>(w)) {
            NoteCard(log, *card);
            if (m_actOnCards) {
                // The buttons run modal lists of their own: pressed from the card's loop, so that
                // this watcher is free to close them.
                card->setProperty(Acted, true);
                QTimer::singleShot(0, card, [card] {
                    ClickButtonsOf(card);
                    card->close();
                });
                return;
            }
        } else if (auto* list = qobject_cast<TListForm*>(w)) {
            log.lists << list->windowTitle();
        } else {
            log.others << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" ") + w->windowTitle();
        }
        w->close();
    }

    QTimer m_timer;
    CommandLog* m_log = nullptr;
    CommandLog m_stray;
    bool m_actOnCards = false;
};

Driver::Driver(const HostileCase& hostileCase, const HostileFolder& folder, Watchdog& watchdog)
    : m_case(hostileCase), m_folder(folder), m_watchdog(watchdog)
{
}

Driver::~Driver()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != m_form.get() && w->isVisible())
            w->close();
    settle();
}

const CommandLog& Driver::stray() const
{
    return m_watcher->stray();
}

QString Driver::step(const char* what) const
{
    return QString::fromLatin1(m_case.name) + QStringLiteral(": ") + QString::fromLatin1(what);
}

void Driver::start()
{
    {
        Watchdog::Step step(m_watchdog, this->step("start-up").toStdString());
        m_form = std::make_unique<TForm1>(m_folder.path());
        m_form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    }
    m_watcher = std::make_unique<WindowWatcher>();
    CommandLog log;
    m_watcher->begin(&log, false);
    {
        Watchdog::Step step(m_watchdog, this->step("opening the sound map").toStdString());
        openMap(SoundMap(), log);
    }
    m_watcher->end();
    ASSERT_TRUE(log.reports.isEmpty()) << log.reports.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(m_openMap, SoundMap());
}

void Driver::openMap(const QString& map, CommandLog& log)
{
    QAction* item = nullptr;
    for (QAction* a : m_form->Mapy1->actions())
        if (NameFromMenuCaption(a->text()) == map)
            item = a;
    if (!item) {
        ADD_FAILURE() << "the map list has no " << map.toStdString();
        return;
    }
    item->trigger();
    settle();
    noteAndCloseWindows(log);
    if (m_form->MapBase == m_folder.file(map) && m_form->Image1Tag() == 1) {
        m_openMap = map;
        rememberBorders();
        // Opening the map again keeps the painting and its steps; the map as opened stays the
        // picture that undoing every step gives back.
        if (!m_form->History().canUndo() && !m_form->History().canRedo())
            m_opened = m_form->MapBitmap().image().copy();
    }
}

CommandLog Driver::run(Command command)
{
    CommandLog log;
    m_watcher->begin(&log, command == Command::Card);
    const QString colouring = m_folder.file(m_openMap + QStringLiteral(".sav"));
    {
        Watchdog::Step step(m_watchdog, this->step(NameOf(command)).toStdString());
        switch (command) {
        case Command::Open:
            openMap(m_case.map, log);
            if (m_case.afterOpen)
                m_case.afterOpen(m_folder);
            break;
        case Command::Press: {
            for (const QPoint p : seedPoints()) {
                press(Qt::LeftButton, p);
                press(Qt::RightButton, p);
                press(Qt::LeftButton, p);
            }
            std::mt19937 random(20240611);
            const int width = std::max(1, m_form->ClientWidth());
            const int height = std::max(1, m_form->ClientHeight());
            const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            for (int i = 0; i < RandomPresses; ++i) {
                const QPoint p(static_cast<int>(random() % width), static_cast<int>(random() % height));
                press(buttons[i % 3], p, i % 4 == 3);
            }
            break;
        }
        case Command::Regions:
        case Command::Card: {
            const QList<QAction*> items = m_form->SttyRegiony1->actions();
            for (qsizetype i = 0; i < std::min<qsizetype>(items.size(), MostRegionItems); ++i) {
                QPointer<QAction> item = items[i];
                if (!item)
                    continue;
                item->trigger();
                settle();
                if (command == Command::Card)
                    actOnModelessCards(log);
            }
            break;
        }
        case Command::RankMap:
        case Command::RankWorld: {
            QMenu* menu = command == Command::RankMap ? m_form->Poad1 : m_form->Svt1;
            if (!menu->menuAction()->isVisible())
                break;
            for (QAction* a : menu->actions()) {
                if (!a->isVisible())
                    continue;
                ++log.rankingsAsked;
                a->trigger();
                settle();
            }
            break;
        }
        case Command::Totals:
            // Regions painted first, so that the totals have figures to add up.
            for (const QPoint p : seedPoints())
                press(Qt::LeftButton, p);
            for (QAction* a : {m_form->Souetrozlohy1, m_form->Souetobyvatel1}) {
                if (!a->isEnabled())
                    continue;
                ++log.totalsAsked;
                a->trigger();
                settle();
            }
            // Presses ask the open windows of the current colour to recompute.
            for (int i = 0; i < 2; ++i)
                press(Qt::LeftButton, m_case.probe ? ProbePoint() : QPoint(0, 0));
            break;
        case Command::Load:
        case Command::Reload:
        case Command::Save:
            log.colouringBefore = FileState::of(colouring);
            log.entriesBefore = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                               | QDir::NoDotAndDotDot);
            (command == Command::Save ? m_form->Save1 : m_form->Load1)->trigger();
            settle();
            log.colouringAfter = FileState::of(colouring);
            log.entriesAfter = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                              | QDir::NoDotAndDotDot);
            break;
        case Command::Find:
            find(log);
            break;
        case Command::Hover:
            hover();
            break;
        case Command::Undo:
            undoAndRedo(log);
            break;
        case Command::Picture:
            savePicture(log);
            break;
        }
        noteAndCloseWindows(log);
    }
    m_watcher->end();
    return log;
}

// Ctrl+F, the first word of the first region's name typed, Enter: the field closes and the
// region item of the first name listed runs, with whatever that item shows.
void Driver::find(CommandLog& log)
{
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get())) {
        ADD_FAILURE() << "the main window does not become active";
        return;
    }
    QTest::keyClick(m_form.get(), Qt::Key_F, Qt::ControlModifier);
    QPointer<RegionSearch> search = qobject_cast<RegionSearch*>(QApplication::activePopupWidget());
    if (!search)
        return;
    ++log.searches;
    // The first run of printable characters of the first name that has one, as a user can type
    // it (a control character would move the focus).
    QString word;
    for (QAction* a : m_form->SttyRegiony1->actions()) {
        if (a->data().toInt() <= 0)
            continue;
        for (const QChar c : NameFromMenuCaption(a->text())) {
            const bool typable = c.isPrint() && !c.isSpace();
            if (typable && word.size() < 20)
                word += c;
            else if (!word.isEmpty())
                break;
        }
        if (!word.isEmpty())
            break;
    }
    // Key by key with its text: keyClicks knows only the keys of ASCII characters.
    for (const QChar c : word)
        QTest::sendKeyEvent(QTest::Click, search->Edit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    const bool matched = search->ListBox1->count() > 0;
    QTest::keyClick(search->Edit1, Qt::Key_Return);
    settle();
    log.searchChose = matched && (!search || !search->isVisible());
    if (search) // no name matched: the field stays until Escape
        QTest::keyClick(search->Edit1, Qt::Key_Escape);
    settle();
}

// The names under the pointer at every seed point, at random points and beyond the map, and
// one tooltip the way the pointer brings it.
void Driver::hover()
{
    std::vector<QPoint> points = seedPoints();
    std::mt19937 random(20261216);
    const int width = std::max(1, m_form->ClientWidth());
    const int height = std::max(1, m_form->ClientHeight());
    for (int i = 0; i < RandomPresses; ++i)
        points.emplace_back(static_cast<int>(random() % width), static_cast<int>(random() % height));
    for (const QPoint p : {QPoint(-1, -1), QPoint(width, height), QPoint(INT_MAX, INT_MIN), QPoint(INT_MIN, INT_MAX)})
        points.push_back(p);
    for (const QPoint p : points)
        (void)m_form->NameUnderPointer(p.x(), p.y());
    if (!points.empty()) {
        const QPoint at = points.front();
        QTest::mouseMove(m_form->windowHandle(), m_form->Image1()->mapTo(m_form.get(), at - QPoint(1, 0)));
        QTest::mouseMove(m_form->windowHandle(), m_form->Image1()->mapTo(m_form.get(), at));
        QTest::qWait(MapImage::RestMs + 100);
    }
    // A tip fades out rather than closing at once.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000))
        ADD_FAILURE() << "a tooltip stays";
    settle();
}

void Driver::undoAndRedo(CommandLog& log)
{
    const QImage last = m_form->MapBitmap().image().copy();
    // Every step taken since the map opened: a few hundred presses and items at most.
    for (; log.stepsUndone < 100000 && m_form->Zpt1->isEnabled(); ++log.stepsUndone) {
        m_form->Zpt1->trigger();
        settle();
    }
    log.undoneToOpened = !m_form->Zpt1->isEnabled() && m_form->MapBitmap().image() == m_opened;
    for (int i = 0; i < 100000 && m_form->Znovu1->isEnabled(); ++i) {
        m_form->Znovu1->trigger();
        settle();
    }
    log.redoneToLast = !m_form->Znovu1->isEnabled() && m_form->MapBitmap().image() == last;
}

// The picture goes beside the colouring, named after the map, as the dialog proposes it.
void Driver::savePicture(CommandLog& log)
{
    const QString path = m_folder.file(m_openMap + QStringLiteral(".png"));
    const auto entries = [this] {
        return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    log.pictureBefore = FileState::of(path);
    log.entriesBefore = entries();
    RunGuarded([&] { m_form->UlozObrazek(path); });
    settle();
    log.pictureAfter = FileState::of(path);
    log.entriesAfter = entries();
    QImage picture;
    if (log.pictureAfter.file && picture.loadFromData(log.pictureAfter.bytes, "PNG")) {
        const Bitmap& map = m_form->MapBitmap();
        bool same = picture.width() >= map.width() && picture.height() >= map.height();
        for (int y = 0; same && y < map.height(); ++y)
            for (int x = 0; same && x < map.width(); ++x)
                same = (picture.pixel(x, y) & 0xFFFFFF) == (Bitmap::toQRgb(map.pixel(x, y)) & 0xFFFFFF);
        log.pictureShowsTheMap = same;
    }
}

bool Driver::probe(CommandLog& log)
{
    const QPoint p = ProbePoint();
    const TColor before = m_form->MapBitmap().pixel(p.x(), p.y());
    m_watcher->begin(&log, false);
    {
        Watchdog::Step step(m_watchdog, this->step("an ordinary press").toStdString());
        press(Qt::LeftButton, p);
        noteAndCloseWindows(log);
    }
    m_watcher->end();
    const TColor after = m_form->MapBitmap().pixel(p.x(), p.y());
    const TColor current = m_form->CurrentColor;
    const TColor expected = before == Silver ? current : before == current ? Silver : before;
    return after == expected;
}

CommandLog Driver::reopenSoundMap()
{
    CommandLog log;
    m_watcher->begin(&log, false);
    {
        Watchdog::Step step(m_watchdog, this->step("opening the sound map again").toStdString());
        openMap(SoundMap(), log);
    }
    m_watcher->end();
    return log;
}

void Driver::press(Qt::MouseButton button, QPoint at, bool doubleClick)
{
    if (doubleClick)
        QTest::mouseDClick(m_form->Image1(), button, {}, at);
    else
        QTest::mouseClick(m_form->Image1(), button, {}, at);
    settle();
}

void Driver::settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Driver::noteAndCloseWindows(CommandLog& log)
{
    settle();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == m_form.get() || !w->isVisible())
            continue;
        if (auto* card = qobject_cast<TInfoForm*>(w))
            NoteCard(log, *card);
        else if (auto* list = qobject_cast<TListForm*>(w))
            log.lists << list->windowTitle();
        else if (qobject_cast<TSDlg*>(w))
            ++log.totals;
        else
            log.others << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" ") + w->windowTitle();
        w->close();
    }
    settle();
}

// Presses the buttons of the cards that are open, and double-clicks the lines of the parts
// lists they open; the cards those open are acted on in the next round.
void Driver::actOnModelessCards(CommandLog& log)
{
    // Windows found before acting: acting may open or destroy others.
    const auto windowsOf = [this](auto* kind) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        std::vector<QPointer<Kind>> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* k = qobject_cast<Kind*>(w); k && k->isVisible() && !k->property(Acted).toBool())
                out.emplace_back(k);
        return out;
    };
    for (int round = 0; round < 3; ++round) {
        bool acted = false;
        for (const QPointer<TInfoForm>& card : windowsOf(static_cast<TInfoForm*>(nullptr))) {
            if (!card)
                continue;
            card->setProperty(Acted, true);
            acted = true;
            NoteCard(log, *card);
            if (!card->SpeedButton1->isHidden())
                QTest::mouseClick(card->SpeedButton1, Qt::LeftButton);
            settle();
        }
        for (const QPointer<TListForm>& list : windowsOf(static_cast<TListForm*>(nullptr))) {
            if (!list)
                continue;
            list->setProperty(Acted, true);
            acted = true;
            log.lists << list->windowTitle();
            for (int i = 0; list && i < std::min(list->ListBox1->count(), MostListLines); ++i) {
                const QPoint at = list->ListBox1->visualItemRect(list->ListBox1->item(i)).center();
                QTest::mouseClick(list->ListBox1->viewport(), Qt::LeftButton, {}, at);
                if (list)
                    QTest::mouseDClick(list->ListBox1->viewport(), Qt::LeftButton, {}, at);
                settle();
            }
        }
        if (!acted)
            break;
    }
    // What was noted here is not noted again when the windows close.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != m_form.get() && w->isVisible() && w->property(Acted).toBool())
            w->close();
    settle();
}

std::vector<QPoint> Driver::seedPoints()
{
    std::vector<QPoint> out;
    const QRect map(0, 0, m_form->MapWidth, m_form->MapHeight);
    try {
        const int count = std::min(m_form->CSV_Pocet(), MostSeeds);
        for (int r = 1; r <= count; ++r) {
            m_form->CurrentRecord = r;
            const QPoint p(m_form->CSV_Int("X"), m_form->CSV_Int("Y"));
            if (map.contains(p))
                out.push_back(p);
        }
    } catch (const OrbeliaError&) {
        // A table that cannot be read has no seed points to press; the random presses remain.
    }
    m_form->CurrentRecord = 0;
    return out;
}

void Driver::rememberBorders()
{
    const Bitmap& b = m_form->MapBitmap();
    m_white.assign(static_cast<std::size_t>(b.width()) * static_cast<std::size_t>(b.height()), false);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            m_white[static_cast<std::size_t>(y) * b.width() + x] = b.pixel(x, y) == 0xFFFFFF;
}

void Driver::expectSoundState(const char* after)
{
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window stays open after " << after;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass stays after " << after;
    EXPECT_EQ(m_form->MapBase, m_folder.file(m_openMap)) << "MapBase after " << after;
    EXPECT_EQ(m_form->CurrentColor, StartColour) << "the current colour after " << after;
    const Bitmap& b = m_form->MapBitmap();
    ASSERT_EQ(static_cast<std::size_t>(b.width()) * static_cast<std::size_t>(b.height()), m_white.size())
        << "the bitmap's size after " << after;
    int marker = 0;
    int bordersChanged = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const TColor p = b.pixel(x, y);
            marker += p == 0x808080;
            bordersChanged += (p == 0xFFFFFF) != m_white[static_cast<std::size_t>(y) * b.width() + x];
        }
    EXPECT_EQ(marker, 0) << "pixels left in the marker colour after " << after;
    EXPECT_EQ(bordersChanged, 0) << "white border pixels changed after " << after;
}

} // namespace hostile
