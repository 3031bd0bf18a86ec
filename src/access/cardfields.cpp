#include "access/cardfields.h"

#include "card/infoform.h"
#include "platform/label.h"

#include <utility>

CardField CardFieldOf(const QString& shown, const QString& fallback)
{
    const QString text = shown.simplified();
    const qsizetype colon = text.indexOf(QStringLiteral(": "));
    if (colon <= 0)
        return {fallback, text};
    return {text.left(colon), text.mid(colon + 2)};
}

void NameCardFields(TInfoForm& card)
{
    // The family decides what some labels show (Ostrava's GDP line is its joining year): the
    // name comes from the text shown, the fallback only where the text carries none.
    const QString code = CardFieldOf(card.Label2->text(), QString()).value.remove(QLatin1Char(':'));
    const std::pair<TLabel*, QString> fields[] = {
        {card.Lnazev, QStringLiteral("Název")},
        {card.Langlicky, QStringLiteral("Jméno")},
        {card.Lrozloha, QStringLiteral("Rozloha")},
        {card.Lsepar, QStringLiteral("Postavení")},
        {card.Lrok, QStringLiteral("Rok vzniku")},
        {card.Lobyvatel, QStringLiteral("Obyvatel")},
        {card.Ljazyk, QStringLiteral("Jazyk")},
        {card.Lmena, QStringLiteral("Měna")},
        {card.Lhdp, QStringLiteral("HDP na obyv.")},
        {card.Linternet, QStringLiteral("Internet")},
        {card.Ltel, QStringLiteral("Telefon")},
        {card.Lmpz, code.isEmpty() ? QStringLiteral("Poznávací značka") : code},
        {card.Lverici, QStringLiteral("Převažující věřící")},
    };
    for (const auto& [label, fallback] : fields) {
        const CardField field = CardFieldOf(label->text(), fallback);
        label->setAccessibleName(field.name);
        label->setAccessibleDescription(field.value);
    }
    // The telephone sign is a letter of a symbol font: read as it is, it would be a bracket.
    card.Label4->setAccessibleName(QStringLiteral("Telefon"));
}
