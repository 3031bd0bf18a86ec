#pragma once
// The quiz window ("Kvíz"): small and modeless, kept above the main window. It shows the question,
// how far the round is ("3 / 10"), the right answers so far and the time, offers the names to
// choose from and the buttons "Přeskočit" (Enter) and "Konec" (Escape); after a miss it names the
// right answer and offers "Další" (Enter) instead of "Přeskočit"; at the end of a round it shows
// the result, the misses and "Znovu". It decides nothing: what its controls do, its owner says.
// Its size follows what it shows, so that no text is ever cut.
#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class TQuizForm : public QDialog {
    Q_OBJECT
public:
    explicit TQuizForm(QWidget* mainWindow);

    QLabel* Lotazka = nullptr;   // the question
    QLabel* Image1 = nullptr;    // a flag
    QLabel* Lporadi = nullptr;   // "3 / 10"
    QLabel* Lspravne = nullptr;  // right answers so far
    QLabel* Lcas = nullptr;      // time
    QLabel* Lodpoved = nullptr;  // the right answer, named after a miss
    std::array<QPushButton*, 4> Volby{}; // Volba1 .. Volba4: names to choose from (keys 1 to 4)
    QCheckBox* Vsechnauzemi1 = nullptr;  // "Všechna území"
    QPushButton* Preskocit1 = nullptr;   // "Přeskočit" (Enter)
    QPushButton* Dalsi1 = nullptr;       // "Další" (Enter): on to the next question after a miss
    QPushButton* Znovu1 = nullptr;       // "Znovu": the same quiz again, from the result
    QPushButton* Konec1 = nullptr;       // "Konec" (Escape)
    QLabel* Lvysledek = nullptr;         // the result at the end of a round
    QLabel* Lnejlepsi = nullptr;         // the best result kept
    QListWidget* ListBox1 = nullptr;     // the misses

    std::function<void(int)> onChoice; // 0 to 3
    std::function<void()> onSkip;
    std::function<void()> onNext;      // "Další"
    std::function<void()> onAgain;     // "Znovu"
    std::function<void()> onEnd;       // "Konec", Escape, the window closed
    std::function<void(bool)> onAllRegions;
    std::function<void(int)> onMissClicked; // the row of the miss
    // A key that moves or presses on the map (the arrows, Home, End; Enter while a region has
    // the keyboard's focus): true when the map took it.
    std::function<bool(QKeyEvent*)> onMapKey;

    // Shows a question: its text, the names offered (none: the buttons hide), a flag picture.
    void showQuestion(const QString& text, const QStringList& choices, const QString& flagPath);
    // After a miss: the right answer named, the names no longer chosen, "Další" for "Přeskočit".
    void showAnswer(const QString& name);
    void showProgress(int number, int count, int right);
    void showTime(const QString& time);
    // Whether the answer just given was right; the colours on the map show it, a screen reader
    // hears it.
    void showVerdict(bool right);
    // The end of a round: the result, the best one kept, the misses.
    void showSummary(const QString& result, const QString& best, const QStringList& misses);
    // What Enter does now: "Přeskočit" during a question, "Další" after a miss, nothing at the
    // end of a round.
    QPushButton* goOn() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;      // Escape
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's size from what it shows now: as wide as its rows need (at least its usual
    // width), as tall as its wrapped lines are at that width.
    void fit();

    bool m_ending = false;
};
