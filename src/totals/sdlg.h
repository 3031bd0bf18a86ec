#pragma once
#include "platform/colour.h"
#include "platform/label.h"

#include <QWidget>

#include <string>
#include <string_view>

class QFrame;

// A colour total window: the total of the area or population painted in one colour, framed in
// that colour. It stays on top, destroys itself when closed, never keeps the program alive, and
// recomputes its figure when the recompute message reaches it while its colour is current.
class TSDlg : public QWidget {
    Q_OBJECT
public:
    explicit TSDlg(QWidget* parent = nullptr);

    static constexpr int ClientWidth = 184;
    static constexpr int ClientHeight = 52;
    // Label1's text as designed, in the Western character set: the unit of an area total.
    static constexpr std::string_view Label1DesignText = " km\xB2";

    QFrame* Panel2 = nullptr; // the coloured frame; its colour is the window's colour
    QFrame* Panel1 = nullptr;
    TLabel* Label1 = nullptr; // Western character set: 0xB2 is the superscript two

    TColor Panel2Color() const { return m_colour; }
    void setPanel2Color(TColor colour);
    // Label1's text as Windows-1252 bytes; the label takes the size of its text.
    void setLabel1Text(std::string_view bytes);
    const std::string& label1Text() const;

    // The recompute message: refreshes the figure when this window's colour is the current
    // colour and a map is open.
    void Reaguj();
    // Asks the window to refresh its figure for its own colour, whatever the current colour,
    // once the events already queued have been handled: an undo or a redo can change the
    // painting in any colour.
    void PostRefresh();

    // Delivers again the requests that arrived while the user's work was set aside (they were
    // kept, not answered on a map that is not the user's).
    void deliverDeferred();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override; // Escape closes it, as its close button does

private:
    void Prepocitej(); // the figure of this window's colour, now

    TColor m_colour = 0;
    bool m_centred = false;
    bool m_recomputeDeferred = false;
    bool m_refreshDeferred = false;
};

// Every total window delivers what it kept while the user's work was set aside.
void DeliverDeferredTotals();
