#pragma once
// The kartogram's legend window beside the map: the measure, the method, the number of classes
// and the colour scheme, each changed here with the map following at once, and a row per class
// whose click outlines that class's regions on the map.
#include "thematic/classes.h"
#include "thematic/legendrows.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
struct ColourScheme;

class TKartogramForm : public QDialog {
    Q_OBJECT
public:
    explicit TKartogramForm(QWidget* mainWindow);

    // The measures offered (captions as the menu gives them), the one shown, and the choices.
    void setMeasures(const QStringList& captions, int shown);
    void setChoices(ClassMethod method, int classes, const ColourScheme& scheme);
    // The rows, with the heading of the region count column ("Státy", "Kraje" ...) and the total
    // columns the map's family offers; `outlined` is the row outlined (-1: none).
    void showRows(const std::vector<KartogramRow>& rows, const QString& regionsHeading, LegendColumns columns,
                  int outlined);

    QComboBox* Ukazatel = nullptr; // the measure
    QComboBox* Metoda = nullptr;
    QSpinBox* Tridy = nullptr;
    QComboBox* Schema = nullptr;
    QTableWidget* Tabulka = nullptr;
    QPushButton* Konec = nullptr;

    std::function<void(int)> onMeasure;
    std::function<void(ClassMethod)> onMethod;
    std::function<void(int)> onClasses;
    std::function<void(int)> onScheme; // index into ColourSchemes()
    std::function<void(int)> onRowClicked;
    std::function<void()> onEnd;

    static ClassMethod MethodAt(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_filling = false; // the controls set from the program, not by the user
};

// A scheme's caption in the picker: colour-blind-safe schemes marked.
QString SchemeCaption(const ColourScheme& scheme);
