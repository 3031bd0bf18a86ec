#pragma once
// A fact card measured as drawn: its visible texts (a label whose text is blank shows nothing),
// ovals and pictures in the card's client area, which of them lie over another or are cut by the
// card's edge, and which texts stand whole. A piece wholly below the card's height is one the
// family's layout leaves out: it is not shown, and no fault.
#include "card/infoform.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/shape.h"

#include <QRect>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace cardgeometry {

struct Piece {
    QString name;
    QRect rect;
    bool isText = false;
    QString text; // what a label shows
};

// A label on the oval that frames it: how a plate code is drawn.
inline bool TextOnItsOval(const QString& a, const QString& b)
{
    static const std::vector<std::pair<QString, QString>> pairs = {
        {QStringLiteral("Lmpz"), QStringLiteral("Shape1")},
        {QStringLiteral("Label1"), QStringLiteral("Shape2")},
        {QStringLiteral("Label3"), QStringLiteral("Shape3")},
    };
    for (const auto& [text, oval] : pairs)
        if ((a == text && b == oval) || (a == oval && b == text))
            return true;
    return false;
}

// The pieces the card shows within its height.
inline std::vector<Piece> ShownPieces(const TInfoForm& card)
{
    std::vector<Piece> pieces;
    const int height = card.rect().height();
    for (QWidget* w : card.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(&card) || w->geometry().top() >= height)
            continue;
        const auto* label = qobject_cast<TLabel*>(w);
        if (label && label->text().trimmed().isEmpty())
            continue;
        if (!label && !qobject_cast<TShape*>(w) && !qobject_cast<TImage*>(w))
            continue; // the buttons keep their own corner, which the card's width makes room for
        pieces.push_back({w->objectName(), w->geometry(), label != nullptr, label ? label->text() : QString()});
    }
    return pieces;
}

// The telephone sign and its number are one row: the sign's label (the substitute font's sign is
// 19 pixels wide where the design gives 16) reaches into the number's label, whose text begins
// with a space (" +420"). They are measured as one piece, as a text on its oval is.
inline bool SignBeforeItsNumber(const Piece& a, const Piece& b)
{
    const auto sign = [](const Piece& x, const Piece& y) {
        return x.name == QStringLiteral("Label4") && y.name == QStringLiteral("Ltel") && y.text.startsWith(QLatin1Char(' '));
    };
    return sign(a, b) || sign(b, a);
}

// The pieces `p` lies over, and whether the card's edge cuts it.
inline QStringList Collisions(const Piece& p, const std::vector<Piece>& pieces, const QRect& client)
{
    QStringList with;
    for (const Piece& other : pieces)
        if (other.name != p.name && other.rect.intersects(p.rect) && !TextOnItsOval(p.name, other.name) &&
            !SignBeforeItsNumber(p, other))
            with << other.name;
    if (!client.contains(p.rect))
        with << QStringLiteral("the card's edge");
    return with;
}

// Every fault of the card, each naming the card and the pieces.
inline QStringList CardFaults(const TInfoForm& card)
{
    QStringList faults;
    const QRect client = card.rect();
    const auto where = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const std::vector<Piece> pieces = ShownPieces(card);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (const QString& other : Collisions(pieces[i], pieces, client)) {
            const auto found = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& q) { return q.name == other; });
            if (found != pieces.end() && found < pieces.begin() + static_cast<std::ptrdiff_t>(i))
                continue; // each pair once
            faults << QStringLiteral("\"%1\": %2 (%3) lies over %4 (%5) in the card of %6")
                          .arg(card.Lnazev->text(), pieces[i].name, where(pieces[i].rect), other,
                               found != pieces.end() ? where(found->rect) : QStringLiteral("its edge"), where(client));
        }
    }
    return faults;
}

// The texts the card shows whole: within its edges, over nothing and under nothing.
inline std::vector<const TLabel*> WholeTexts(const TInfoForm& card)
{
    std::vector<const TLabel*> whole;
    const std::vector<Piece> pieces = ShownPieces(card);
    for (const Piece& p : pieces)
        if (p.isText && Collisions(p, pieces, card.rect()).isEmpty())
            whole.push_back(card.findChild<TLabel*>(p.name));
    return whole;
}

} // namespace cardgeometry
