#include "card/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

int Rnd(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

Box CardGeometry::* const CardGeometry::Controls[CardGeometry::ControlCount] = {
    &CardGeometry::Shape1,   &CardGeometry::Ljazyk,       &CardGeometry::Lmena,    &CardGeometry::Lmpz,
    &CardGeometry::Linternet, &CardGeometry::Lhdp,        &CardGeometry::Langlicky, &CardGeometry::Lverici,
    &CardGeometry::Label2,   &CardGeometry::Shape2,       &CardGeometry::Label1,   &CardGeometry::Shape3,
    &CardGeometry::Label3,   &CardGeometry::Image2,       &CardGeometry::Lnazev,   &CardGeometry::SpeedButton1,
    &CardGeometry::Lrok,     &CardGeometry::Lrozloha,     &CardGeometry::Image1,   &CardGeometry::Lsepar,
    &CardGeometry::SpeedButton2, &CardGeometry::Ltel,     &CardGeometry::Label4,   &CardGeometry::Lobyvatel,
};

void CardGeometry::setHeight(int outerHeight)
{
    const int delta = outerHeight - height;
    height = outerHeight;
    for (Box CardGeometry::*member : Controls) {
        Box& b = this->*member;
        if (b.anchorBottom)
            b.top += delta;
    }
}

void CardGeometry::setWidth(int outerWidth)
{
    const int delta = outerWidth - width;
    width = outerWidth;
    for (Box CardGeometry::*member : Controls) {
        Box& b = this->*member;
        if (b.anchorRight)
            b.left += delta;
    }
}

void LayoutNormandy(CardGeometry& g)
{
    g.Lnazev.left = g.Lnazev.left + g.Image2.width + g.Image2.left - g.Image1.left - g.Image1.width;
}

namespace {

// The name moves by the difference between the loaded flag's width and the fixed flag's.
void ShiftNameByFlag(CardGeometry& g)
{
    g.Lnazev.left = g.Lnazev.left + g.Image1.width - g.Image2.width;
}

// The code row with its oval moves to `labelTop`, the oval keeping its distance above the label.
void MoveCodeRow(CardGeometry& g, int ovalAbove, int labelTop)
{
    g.Label2.top = labelTop;
    g.Lmpz.top = g.Label2.top;
    g.Shape1.top = g.Label2.top - ovalAbove;
}

void DistrictRows(CardGeometry& g)
{
    g.Ljazyk.top = g.Lobyvatel.top;
    g.Lobyvatel.top = g.Lsepar.top;
    g.Lsepar.top = g.Langlicky.top;
    g.Lnazev.left = g.Lsepar.left;
    g.Lnazev.top = Rnd(g.Lnazev.top * 0.8);
}

} // namespace

void LayoutFamilyBlocks(CardGeometry& g, const CardFamily& family, int o)
{
    if (family.Ostrava) {
        g.Lsepar.top = g.Lrok.top + o;
        g.Lrok.top = g.Lmena.top + o;
        g.Lrozloha.top = g.Ljazyk.top + o;
        ShiftNameByFlag(g);
        g.Lobyvatel.top += o;
        g.Lhdp.top += o;
        g.Linternet.top += o;
    }
    if (family.Moravsko) {
        g.Lsepar.top = g.Lrok.top + o + 2;
        ShiftNameByFlag(g);
        g.Lobyvatel.top += o;
    }
    if (family.Cesko03) {
        const int d = g.Label2.top - g.Shape1.top;
        MoveCodeRow(g, d, g.Ljazyk.top + o + Rnd((g.Lmena.top - g.Ljazyk.top) / 2.0));
        g.Lrozloha.top = 2 * g.Lobyvatel.top - g.Ljazyk.top + o;
        ShiftNameByFlag(g);
        g.Lobyvatel.top += o;
        g.Linternet.top += o + 4;
    }
    if (family.Cesko04)
        DistrictRows(g);
    if (family.Slovensko) {
        DistrictRows(g);
        const int d = g.Label2.top - g.Shape1.top;
        MoveCodeRow(g, d, g.Lrok.top + Rnd((g.Ljazyk.top - g.Lrok.top) / 2.0));
        g.Shape2.top = g.Shape1.top;
        g.Shape3.top = g.Shape1.top;
        g.Label1.top = g.Label2.top;
        g.Label3.top = g.Label2.top;
    }
    if (family.Polsko) {
        const int d = g.Label2.top - g.Shape1.top;
        MoveCodeRow(g, d, g.Lmena.top + o + Rnd((g.Lhdp.top - g.Lmena.top) / 2.0));
        g.Lsepar.top = g.Lrok.top;
        g.Lrozloha.top = g.Ljazyk.top + o;
        ShiftNameByFlag(g);
        g.Lobyvatel.top += o;
        g.Lsepar.top += o;
        g.Linternet.top += o;
    }
}

void LayoutVcetneSplit(CardGeometry& g)
{
    const int k = Rnd((g.Lsepar.top - g.Lrozloha.top) / 6.0);
    g.Lrok.top -= k;
    g.Lsepar.top += k;
}

void LayoutTelephoneRow(CardGeometry& g)
{
    for (Box* b : {&g.Shape1, &g.Lmpz, &g.Lverici, &g.Label2, &g.Shape2, &g.Label1, &g.Shape3, &g.Label3})
        b->anchorBottom = true;
    g.setHeight(g.height + Rnd(g.Ltel.height * 1.3));
    std::swap(g.Ltel.top, g.Linternet.top);
    g.Label4.top = g.Ltel.top;
}

void LayoutCardHeight(CardGeometry& g, const CardFamily& family)
{
    if (family.Ostrava)
        g.setHeight(g.height - g.Lverici.top + g.Linternet.top);
    if (family.Moravsko)
        g.setHeight(g.height - g.Lverici.top + g.Lobyvatel.top);
    if (family.Cesko03)
        g.setHeight(g.Linternet.top);
    if (family.Cesko04)
        g.setHeight(g.Ljazyk.top + Rnd(g.Lverici.height * 0.2));
    if (family.Slovensko)
        g.setHeight(g.Lmena.top + Rnd(g.Lverici.height * 0.2));
    if (family.Polsko)
        g.setHeight(g.Linternet.top + Rnd(g.Lverici.height * 1.5));
}

namespace {

// Rnd for places computed wide: half to even, without narrowing.
std::int64_t RndWide(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}

int Within(std::int64_t value, int low, int high)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, low, std::max(low, high)));
}

} // namespace

void PlaceNearSeed(CardGeometry& g, const CardFamily& family, std::string_view shownName, SeedPoint seed,
                   int mapImageLeft, int mainWindowLeft, const QRect& screen)
{
    if (seed.y < 0)
        return;
    // A seed point is whatever the table says, up to the largest integer: the place is worked
    // out in 64 bits and brought onto the screen before it is stored.
    std::int64_t top = std::int64_t{seed.y} - 75;
    if (top < 2)
        top = 2;
    std::int64_t left = std::int64_t{seed.x} + mapImageLeft + mainWindowLeft + 50;
    if (family.Cesko03 && left > 750)
        left -= 150;
    if (family.Cesko04 && left > 820)
        left -= 200;
    if (shownName == "Reunion")
        left = RndWide(left / 15.0);
    if (shownName == Cp1250("Jižní Sandwichovy ostrovy"))
        left = RndWide(left / 2.0);
    if (shownName == "Clipperton")
        left = RndWide(left / 2.0);
    if (shownName == "Havaj") {
        left = RndWide(left / 1.2);
        // Hawaii lies far from where its card is wanted: keep the card's bottom on the screen.
        top = std::max<std::int64_t>(2, std::min<std::int64_t>(top, std::int64_t{screen.y()} + screen.height() - g.height));
    }
    // Within the screen's edges the card goes where the rows put it; the show step then keeps
    // its title bar on the screen, so no place it could reach from here changes.
    g.left = Within(left, screen.x(), screen.x() + screen.width());
    g.top = Within(top, screen.y(), screen.y() + screen.height());
}

SeedPoint SeedInView(SeedPoint seed, double zoomX, double zoomY, QPoint viewAt)
{
    const auto shown = [](int at, double zoom, int from, int low) {
        const double v = std::nearbyint(at * zoom) - from;
        return static_cast<int>(std::clamp(v, double(low), double(std::numeric_limits<int>::max())));
    };
    return {shown(seed.x, zoomX, viewAt.x(), std::numeric_limits<int>::min()), shown(seed.y, zoomY, viewAt.y(), 0)};
}

void ShowStep(CardGeometry& g, bool lmpzIsGbj, bool slovensko, int designWidth)
{
    int w = g.Lnazev.left + g.Lnazev.width;
    for (const Box* b : {&g.Lrozloha, &g.Lobyvatel, &g.Lrok, &g.Lsepar, &g.Ljazyk, &g.Lmena, &g.Lhdp,
                         &g.Langlicky, &g.Lverici})
        w = std::max(w, b->width);
    if (w < g.Ltel.width + g.Label4.width)
        w = g.Ltel.width + g.Label4.width + 1;
    g.setWidth(w + 2 * g.Linternet.left + 5);
    if (g.SpeedButton1.visible)
        g.setWidth(g.width + g.SpeedButton1.width + 5);
    if (lmpzIsGbj) {
        g.Label1.visible = true;
        g.Label3.visible = true;
        g.Shape2.visible = true;
        g.Shape3.visible = true;
    }
    if (slovensko && g.Label1.visible && designWidth > g.width)
        g.setWidth(designWidth);
    if (slovensko && g.Label1.visible && !g.Label3.visible)
        g.setWidth(g.Label3.left);
}

QPoint KeepTitleBarOnScreen(const QRect& outer, const QRect& screen, int titleBarHeight)
{
    int x = outer.x();
    int y = outer.y();
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    if (x + outer.width() > screenRight)
        x = screenRight - outer.width();
    if (x < screen.x())
        x = screen.x();
    if (y + titleBarHeight > screenBottom)
        y = screenBottom - titleBarHeight;
    if (y < screen.y())
        y = screen.y();
    return {x, y};
}
