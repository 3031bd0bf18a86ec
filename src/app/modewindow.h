#pragma once
// The small window of a mode that sets the user's work aside (practice, "Co umím"): modeless,
// kept above the main window and no other, never keeping the program alive. Escape, its
// "Konec" and its close box all ask its owner to end the mode, once; the owner closes it.
#include <QDialog>

#include <functional>

class TForm1;

class ModeWindow : public QDialog {
    Q_OBJECT
public:
    ModeWindow(QWidget* mainWindow, const QString& objectName, const QString& title);

    std::function<void()> onEnd; // "Konec", Escape, the window closed

    // Shows the window beside the main window where the screen has room, else over a corner of
    // the map: never off the screen, where the mode could be neither used nor ended.
    void showBeside(const TForm1& form);
    // Hides the window and lets it go once the event that ends the mode has returned.
    void closeLater();

protected:
    void reject() override;      // Escape and "Konec"
    void closeEvent(QCloseEvent* event) override;

private:
    void askToEnd();
    bool m_ending = false;
};
