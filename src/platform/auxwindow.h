#pragma once
#include <QDialog>

// An auxiliary window of the program (a card, a list): never keeps the program alive, closes on
// Escape the way its close button does, and on closing either destroys itself (ReleaseOnClose)
// or is only hidden, for the creator of a modal one to destroy.
class AuxiliaryWindow : public QDialog {
    Q_OBJECT
public:
    explicit AuxiliaryWindow(Qt::WindowFlags kind, QWidget* parent = nullptr);

    bool ReleaseOnClose = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
