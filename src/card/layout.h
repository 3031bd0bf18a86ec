#pragma once
// The fact card's layout arithmetic: where the rows go for each card family, the card's size,
// its place beside the region and the width that fits its texts. Pure: the card window reads
// its controls into a CardGeometry, runs these, and writes the result back.
#include "card/content.h"

#include <QPoint>
#include <QRect>

#include <string_view>

// Pixels from a computed size: the nearest integer, an exact half going to the even neighbour.
int Rnd(double value);

// One control: its place in the card's client area, its size, whether it is shown and how it
// is anchored. A control anchored to the bottom (and not the top) keeps its distance to the
// bottom edge when the card's height changes; one anchored to the right (and not the left)
// keeps its distance to the right edge when the width changes.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool anchorRight = false;
    bool anchorBottom = false;
};

struct CardGeometry {
    // The card's outer rectangle: screen position and size, title bar and borders included.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    Box Shape1, Ljazyk, Lmena, Lmpz, Linternet, Lhdp, Langlicky, Lverici, Label2, Shape2, Label1, Shape3,
        Label3, Image2, Lnazev, SpeedButton1, Lrok, Lrozloha, Image1, Lsepar, SpeedButton2, Ltel, Label4,
        Lobyvatel;

    // Outer size changes; anchored controls follow the edges they are anchored to.
    void setHeight(int outerHeight);
    void setWidth(int outerWidth);

    // Every control, in stacking order, for walking them all.
    static constexpr int ControlCount = 24;
    static Box CardGeometry::* const Controls[ControlCount];
};

// "Normandy": the name moves right of the two flags.
void LayoutNormandy(CardGeometry& g);
// The family blocks, in their order; `offset` is the layout offset (12 on Windows 10, else 0).
void LayoutFamilyBlocks(CardGeometry& g, const CardFamily& family, int offset);
// The year line and the status line move towards each other when the status line was split.
void LayoutVcetneSplit(CardGeometry& g);
// The general family's telephone row: the code and religion rows are anchored to the bottom,
// the card grows by 1.3 telephone rows, and the telephone and internet rows change places.
void LayoutTelephoneRow(CardGeometry& g);
// The card's height for the families that set one; the general family keeps its height.
void LayoutCardHeight(CardGeometry& g, const CardFamily& family);

// Placement beside the record's seed point (x, y in map pixels): only for y >= 0. `shownName`
// is the name as the card shows it (Windows-1250). `screen` is where the card must stay: its
// corner never leaves it, whatever the seed point, and the names placed far from their seed
// point keep the whole card on it.
struct SeedPoint {
    int x = 0;
    int y = 0;
};
void PlaceNearSeed(CardGeometry& g, const CardFamily& family, std::string_view shownName, SeedPoint seed,
                   int mapImageLeft, int mainWindowLeft, const QRect& screen);

// A seed point (y >= 0) where a scrolled view of the map shows it: scaled by the zoom, less the
// view's top-left corner `viewAt` in the zoomed map, so that the placement above puts the card
// beside where the user sees the region, with the view in place of Image1. A row above the view
// counts as row 0, which places the card as every row near the top does.
SeedPoint SeedInView(SeedPoint seed, double zoomX, double zoomY, QPoint viewAt);

// The width that fits the card's texts, set when the card is shown; shows the two further
// codes beside "GBJ" and cuts the Slovak card to its ovals.
void ShowStep(CardGeometry& g, bool lmpzIsGbj, bool slovensko, int designWidth);

// Where a window whose outer rectangle is `outer` goes so that its title bar lies on `screen`:
// unchanged when it does; otherwise moved just inside.
QPoint KeepTitleBarOnScreen(const QRect& outer, const QRect& screen, int titleBarHeight);
