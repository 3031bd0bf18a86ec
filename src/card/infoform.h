#pragma once
#include "card/layout.h"

#include "platform/auxwindow.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class TImage;
class TLabel;
class TShape;
class TSpeedButton;

// The fact card window. ZobrazInfo fills its labels, shows or hides its elements and arranges
// them; the window itself fits its width to its texts when it is shown. Captioned "Informace",
// by which it is found when a map is opened.
class TInfoForm : public AuxiliaryWindow {
    Q_OBJECT
public:
    explicit TInfoForm(QWidget* parent = nullptr);
    ~TInfoForm() override;

    static constexpr int DesignLeft = 427;
    static constexpr int DesignTop = 192;
    static constexpr int DesignClientWidth = 210;
    static constexpr int DesignClientHeight = 299;

    // Controls, bottom of the stack first (an oval lies beneath the label drawn on it).
    TShape* Shape1 = nullptr;
    TLabel* Ljazyk = nullptr;
    TLabel* Lmena = nullptr;
    TLabel* Lmpz = nullptr;
    TLabel* Linternet = nullptr;
    TLabel* Lhdp = nullptr;
    TLabel* Langlicky = nullptr;
    TLabel* Lverici = nullptr;
    TLabel* Label2 = nullptr;
    TShape* Shape2 = nullptr;
    TLabel* Label1 = nullptr;
    TShape* Shape3 = nullptr;
    TLabel* Label3 = nullptr;
    TImage* Image2 = nullptr;
    TLabel* Lnazev = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TLabel* Lrok = nullptr;
    TLabel* Lrozloha = nullptr;
    TImage* Image1 = nullptr;
    TLabel* Lsepar = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TLabel* Ltel = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Lobyvatel = nullptr;

    // Names of the shown record's parts that have no area of their own (Windows-1250).
    std::vector<std::string> Parts;
    int DesignWidth = 0;       // the outer width right after creation

    // Outer size through the fixed frame model.
    int outerWidth() const;
    int outerHeight() const;

    // The controls' places, sizes, visibility and anchors, and the window's outer rectangle.
    CardGeometry Layout() const;
    void SetLayout(const CardGeometry& g);
    // Runs one layout step on the controls as they are now.
    void Relayout(const std::function<void(CardGeometry&)>& step);

    // The click handler of both buttons: the parts, or on district cards the municipalities.
    void SpeedButton1Click(TSpeedButton* sender);

    // The pictures drawn for the window.
    static QImage GuernseyFlag();
    static QImage PlaceholderFlag();
    static QImage TriangleGlyph();
    static QImage EnvelopeGlyph(bool disabled);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void ShowParts();
    void ShowMunicipalities(int tag);

    std::array<QWidget*, CardGeometry::ControlCount> m_controls{};
    std::array<bool, CardGeometry::ControlCount> m_anchorRight{};
    std::array<bool, CardGeometry::ControlCount> m_anchorBottom{};
};
