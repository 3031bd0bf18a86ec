#pragma once
// Drives a real main window through every command on a program folder, the way a user would:
// menu items, mouse presses on the map, the buttons of the cards, double clicks in the lists.
// Every window that shows is noted and closed again, error reports included, so that modal
// loops end; a watchdog fails the test when a command hangs.
#include "app/form1.h"
#include "hostile/hostilecase.h"
#include "hostile/watchdog.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace hostile {

// A path as a command found or left it.
struct FileState {
    bool file = false;
    bool folder = false;
    QByteArray bytes;
    static FileState of(const QString& path);
    bool operator==(const FileState&) const = default;
};

// What showed while one command ran.
struct CommandLog {
    QStringList reports;  // texts of the error reports
    int savedBoxes = 0;   // "Vybarvení uloženo do souboru" confirmations
    int pictureBoxes = 0; // "Obrázek uložen do souboru" confirmations
    int searches = 0;     // region search fields that opened (asked for, so not counted as windows)
    bool searchChose = false; // a typed name was listed and Enter chose it
    int cards = 0;        // fact cards, modal or not
    int cardFlags = 0;    // of them, cards that showed a flag picture
    QStringList cardNames; // the names the cards showed
    QStringList lists;    // captions of list windows: parts, municipalities, rankings
    int totals = 0;       // colour total windows
    QStringList others;   // any other window

    int rankingsAsked = 0; // ranking commands given
    int totalsAsked = 0;   // total commands given
    // Load and save: the colouring file and the program folder's entries before and after.
    FileState colouringBefore, colouringAfter;
    QStringList entriesBefore, entriesAfter;
    // The picture: the file before and after, and whether what it holds is the map as painted.
    FileState pictureBefore, pictureAfter;
    bool pictureShowsTheMap = false;
    // Undo: all steps undone gave the map as opened, all redone the map as before.
    int stepsUndone = 0;
    bool undoneToOpened = false;
    bool redoneToLast = false;

    bool anyWindow() const
    {
        return savedBoxes + pictureBoxes + cards + totals > 0 || !lists.isEmpty() || !others.isEmpty() || !reports.isEmpty();
    }
};

struct CaseRun {
    const HostileCase& hostileCase;
    const HostileFolder& folder;
    std::map<Command, CommandLog> logs;
    const CommandLog& log(Command c) const { return logs.at(c); }
};

class Driver {
public:
    Driver(const HostileCase& hostileCase, const HostileFolder& folder, Watchdog& watchdog);
    ~Driver();

    // Starts the program on the folder and opens the sound map.
    void start();
    // Gives one command on the map of the case and notes what showed.
    CommandLog run(Command command);
    // An ordinary press at the probe area: whatever it shows is noted in `log`. Returns whether
    // the area took the colour a press gives it (painted from silver, cleared from the current
    // colour, untouched in another colour).
    bool probe(CommandLog& log);
    // Opens the sound map again.
    CommandLog reopenSoundMap();
    // What showed while no command ran.
    const CommandLog& stray() const;

    TForm1& form() { return *m_form; }
    // The map that is open: the case's map once it opened, the sound map before or when it
    // could not be opened.
    QString openMap() const { return m_openMap; }
    // Checks that hold after every command: no modal window left, the normal cursor, no marker
    // colour on the map, the white borders as the bitmap has them, the current colour kept, and
    // the open map named by MapBase.
    void expectSoundState(const char* after);

private:
    class WindowWatcher;

    void openMap(const QString& map, CommandLog& log);
    void press(Qt::MouseButton button, QPoint at, bool doubleClick = false);
    void settle();
    void noteAndCloseWindows(CommandLog& log);
    void actOnModelessCards(CommandLog& log);
    std::vector<QPoint> seedPoints();
    void find(CommandLog& log);
    void hover();
    void undoAndRedo(CommandLog& log);
    void savePicture(CommandLog& log);
    void rememberBorders();
    QString step(const char* what) const;

    const HostileCase& m_case;
    const HostileFolder& m_folder;
    Watchdog& m_watchdog;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<WindowWatcher> m_watcher;
    QString m_openMap;
    std::vector<bool> m_white; // the white pixels of the open map's bitmap
    QImage m_opened;           // the open map's bitmap as opened, before any step
};

} // namespace hostile
