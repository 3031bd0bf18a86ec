// The fact card of the current record: built, filled, laid out for the map's card family,
// placed beside the region and shown.
#include "app/form1.h"
#include "app/mapimage.h"
#include "card/cardrecord.h"
#include "card/content.h"
#include "card/infoform.h"
#include "card/layout.h"
#include "platform/files.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/regional.h"
#include "platform/shape.h"
#include "platform/speedbutton.h"

#include <memory>

namespace {

// Puts the cursor back on the shown record however the card's building ends.
class RecordKeeper {
public:
    explicit RecordKeeper(TForm1& form) : m_form(form), m_record(form.CurrentRecord) {}
    ~RecordKeeper() { m_form.CurrentRecord = m_record; }
    int record() const { return m_record; }
    RecordKeeper(const RecordKeeper&) = delete;
    RecordKeeper& operator=(const RecordKeeper&) = delete;

private:
    TForm1& m_form;
    int m_record;
};

} // namespace

void TForm1::ZobrazInfo()
{
    RecordKeeper keeper(*this);
    const int shown = keeper.record();

    // A card that fails half-built is destroyed; a shown modeless card owns itself.
    auto card = std::make_unique<TInfoForm>(this);

    const CardRecord record = ReadCardRecord(*this);
    const CardFamily family = CardFamilyOf(MapBase);
    const CardContent content = CardContentOf(record, family, DecimalSeparator());

    card->Lnazev->setCaption(record.Nazev);

    // The flag: Jersey's for Normandy, with Guernsey's built-in one beside it.
    const QString flag = FlagPath(ProgramFolder(), MapBase, record.Nazev, family);
    if (content.normandy) {
        card->Image2->show();
        card->Relayout(LayoutNormandy);
    }
    if (!flag.isEmpty() && FileExists(flag))
        card->Image1->loadFromFile(flag);
    else
        card->Image1->hide();

    const int offset = IsWin10() ? 12 : 0;

    // What the family shows, then where its rows go.
    if (!content.label2Shown)
        card->Label2->hide();
    if (!content.shape1Shown)
        card->Shape1->hide();
    card->Label2->setCaption(content.Label2);
    if (!content.lseparShown)
        card->Lsepar->hide();
    if (content.familyHidesFlag)
        card->Image1->hide();
    card->Lnazev->setCaption(content.Lnazev);
    if (!content.lrokShown)
        card->Lrok->hide();
    if (content.label1Shown) {
        card->Label1->show();
        card->Shape2->show();
        card->Label1->setCaption(content.Label1);
    }
    if (content.label3Shown) {
        card->Label3->show();
        card->Shape3->show();
        card->Label3->setCaption(content.Label3);
    }
    card->Relayout([&](CardGeometry& g) { LayoutFamilyBlocks(g, family, offset); });

    card->Lrozloha->setCaption(content.Lrozloha);
    card->Lobyvatel->setCaption(content.Lobyvatel);
    card->Lrok->setCaption(content.Lrok);
    card->Lhdp->setCaption(content.Lhdp);
    card->Lsepar->setCaption(content.Lsepar);
    if (content.splitVcetne)
        card->Relayout(LayoutVcetneSplit);
    card->Langlicky->setCaption(content.Langlicky);
    card->Lmpz->setCaption(content.Lmpz);
    card->Ljazyk->setCaption(content.Ljazyk);

    card->Ltel->setCaption(content.Ltel);
    if (!content.telephoneShown) {
        card->Ltel->hide();
        card->Label4->hide();
    }
    if (content.telephoneRow)
        card->Relayout(LayoutTelephoneRow);

    card->Lverici->setCaption(content.Lverici);
    card->Lmena->setCaption(content.Lmena);
    card->Linternet->setCaption(content.Linternet);

    card->Relayout([&](CardGeometry& g) { LayoutCardHeight(g, family); });
    card->Relayout([&](CardGeometry& g) {
        // Where the map scrolls, the card goes beside the seed point where the view shows it.
        const QRect shown = VisibleMap();
        SeedPoint seed{record.X, record.Y};
        if (MapScrolls() && seed.y >= 0)
            seed = SeedInView(seed, ZoomX, ZoomY, shown.topLeft());
        const QPoint imageAt = Image1()->mapTo(this, shown.topLeft());
        PlaceNearSeed(g, family, content.Lnazev, seed, imageAt.x(), x(), ScreenArea());
    });

    // The parts that have no area of their own on this map.
    const int count = CSV_Pocet();
    for (int i = 1; i <= count; ++i) {
        CurrentRecord = i;
        if (CSV_Int("Patri") == shown && CSV_Int("X") == -1)
            card->Parts.push_back(CSV_Pole("Nazev"));
    }
    card->SpeedButton1->setVisible(!card->Parts.empty());
    CurrentRecord = shown;

    if (family.Cesko04) {
        card->SpeedButton1->show();
        card->SpeedButton1->setToolTip(QStringLiteral("Seznam obcí"));
        card->SpeedButton2->show();
        card->ReleaseOnClose = false;
        card->exec();
        return; // the card is destroyed here
    }
    card->ReleaseOnClose = true;
    card->show();
    card.release(); // destroys itself when closed
}
