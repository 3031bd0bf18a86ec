#pragma once
#include "platform/auxwindow.h"

class QListWidget;

// A plain window filled by one list box: the parts list ("Součásti"), the municipality lists
// ("Obce") and the rankings. Its user sets the caption, the lines, the outer height and whether
// it destroys itself on closing, then shows it modelessly or modally.
class TListForm : public AuxiliaryWindow {
    Q_OBJECT
public:
    explicit TListForm(QWidget* parent = nullptr);

    QListWidget* ListBox1 = nullptr;

    static constexpr int OuterWidth = 312;
    static constexpr int OuterHeightAtDesign = 615;
    static constexpr int LineHeight = 16;

    // Outer height through the fixed frame model; the list box follows the client area.
    void setOuterHeight(int height);
    int outerHeight() const;
    void addLine(const QString& line);
    QStringList lines() const;

    // Shows the window modally (a nested loop); returns when it is closed.
    void ShowModal();

    // A double click on a line: in a parts list ("Součásti") it opens the card of that part;
    // other lists ignore it.
    void ListBox1DblClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Enter on a line acts as a double click on it; the arrows are the list box's own.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();

    bool m_centred = false;
};
