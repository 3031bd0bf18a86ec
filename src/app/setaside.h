#pragma once
// The user's work while a quiz runs: the painted map, the current colour and record, and the
// open windows, kept aside as they are and put back exactly when the guard ends, however the
// quiz ends. The undo history stays where it is, out of reach, as do the commands that would
// change the map, save it or show facts.
#include "platform/bitmap.h"
#include "platform/colour.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <utility>
#include <vector>

class QAction;
class TForm1;

class SetAside {
public:
    explicit SetAside(TForm1& form);
    ~SetAside();
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

    const Bitmap& painting() const { return m_painting; }

private:
    TForm1& m_form;
    Bitmap m_painting;
    TColor m_colour;
    int m_record;
    struct Window {
        QPointer<QWidget> window;
        QRect geometry;
    };
    std::vector<Window> m_windows;
    std::vector<std::pair<QPointer<QAction>, bool>> m_items; // each with its enabled state
};
