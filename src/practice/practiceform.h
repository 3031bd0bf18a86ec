#pragma once
// The practice window ("Procvičování"): small and modeless, kept above the main window. It shows
// the question (with a flag where it asks one), the names to choose from (keys 1 to 6) or a field
// to type the name into, "Nevím", the line that tells how the last answer went, "Dál" (Enter)
// after a wrong one, the session's figures, what the database said, and "Konec" (Escape). It
// decides nothing: what its controls do, its owner says.
#include "app/modewindow.h"

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TPracticeForm : public ModeWindow {
    Q_OBJECT
public:
    explicit TPracticeForm(QWidget* mainWindow);

    static constexpr int MostChoices = 6;

    QLabel* Lotazka = nullptr;   // the question
    QLabel* Image1 = nullptr;    // a flag
    std::array<QPushButton*, MostChoices> Volby{}; // Volba1 .. Volba6
    QLineEdit* Jmeno = nullptr;  // the name typed (Enter answers)
    QPushButton* Nevim1 = nullptr;  // "Nevím"
    QLabel* Lodezva = nullptr;   // how the last answer went
    QPushButton* Dal1 = nullptr; // "Dál" (Enter), after a wrong answer
    QLabel* Lstav = nullptr;     // the session's figures
    QLabel* Lzprava = nullptr;   // what the database said; hidden when nothing
    QPushButton* Konec1 = nullptr;  // "Konec" (Escape)

    std::function<void(int)> onChoice;            // 0 to 5
    std::function<void(const QString&)> onTyped;  // the name typed, Enter
    std::function<void()> onDontKnow;
    std::function<void()> onNext;

    // A question: its text, the names offered (none and `typed`: the field to type into; none
    // otherwise: answered on the map), a flag picture.
    void showQuestion(const QString& text, const QStringList& choices, bool typed, const QString& flagPath);
    // How the last answer went; `waits`: the next question waits for "Dál".
    void showFeedback(const QString& text, bool right, bool waits);
    void showFigures(const QString& text);
    void showMessage(const QString& text);
    // Enter: "Dál" where it shows, else the name typed.
    void enter();

protected:
    void keyPressEvent(QKeyEvent* event) override;

};
