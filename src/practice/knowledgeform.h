#pragma once
// The legend of "Co umím": the five steps from "umím" to "neznám" and "nezkoušeno", each with its
// colour and how many regions show it, a line that tells about the region last pressed, and
// "Konec" (Escape). Small and modeless, kept above the main window.
#include "app/modewindow.h"

#include <QColor>

#include <vector>

class QLabel;
class QVBoxLayout;
class QPushButton;

class TKnowledgeForm : public ModeWindow {
    Q_OBJECT
public:
    explicit TKnowledgeForm(QWidget* mainWindow);

    struct Row {
        QColor colour;
        QString name;
        int regions = 0;
    };
    void showRows(const std::vector<Row>& rows);
    void showRegion(const QString& text);

    std::vector<QLabel*> Rows;     // one per row: "umím: 5"
    QLabel* Loblast = nullptr;     // the region pressed
    QPushButton* Konec1 = nullptr; // "Konec" (Escape)

private:
    QVBoxLayout* m_rows = nullptr;
};
