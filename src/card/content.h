#pragma once
// What a fact card says about one record: pure, from the fields read to the texts shown.
#include <QString>

#include <string>
#include <string_view>

// Which of the card variants the open map asks for. The words are looked for in the map's own
// name, never in the folder it lies in. The flags are independent; rules that test several say
// which one wins.
struct CardFamily {
    bool Ostrava = false;
    bool Moravsko = false;
    bool Cesko03 = false;
    bool Cesko04 = false;
    bool Slovensko = false;
    bool Polsko = false;

    bool any() const { return Ostrava || Moravsko || Cesko03 || Cesko04 || Slovensko || Polsko; }
};

CardFamily CardFamilyOf(const QString& mapBase);

// The fields of the shown record that the card reads, as the record cursor gives them
// (text bytes in Windows-1250).
struct CardRecord {
    std::string Nazev, Rok, Zakladatel, Separ, Kraj, Okres, Obvod, Sidlo, Mistne, Anglicky;
    std::string MPZ, SPZ, SPZ1, SPZ2, RZ, Jazyk, Telefon, Verici, Mena, Net, PSC;
    double Rozloha = 0, Obyvatel = 0, HDP = 0, Pripojeni = 0;
    int X = 0, Y = 0;
};

// Every text and every shown-or-hidden decision of a card. Texts are bytes in their label's
// character set: Windows-1252 for Lrozloha (its 0xB2 is the superscript two), Windows-1250 for
// the others.
struct CardContent {
    std::string Lnazev, Langlicky, Lrozloha, Lsepar, Lrok, Lobyvatel, Ljazyk, Lmena, Lhdp;
    std::string Linternet, Ltel, Lmpz, Lverici;
    std::string Label2 = "MPZ:";
    std::string Label1 = "GBG";
    std::string Label3 = "GBA";

    bool normandy = false;       // Jersey's flag, with Guernsey's beside it; the name moves right
    bool familyHidesFlag = false; // Image1 hidden whatever flag exists
    bool label2Shown = true;      // Label2 and Shape1
    bool shape1Shown = true;
    bool lseparShown = true;
    bool lrokShown = true;
    bool label1Shown = false;     // Label1 with Shape2
    bool label3Shown = false;     // Label3 with Shape3
    bool telephoneShown = true;   // Ltel with Label4
    bool telephoneRow = false;    // the general family's telephone row layout
    bool splitVcetne = false;     // the status line was split at "včetně"
};

// Texts as the card steps build them, in their order; the name comparisons see the name as it
// reads at each step.
CardContent CardContentOf(const CardRecord& record, const CardFamily& family, char decimalSeparator);

// Pieces of the content rules, each a step of its own.
std::string WithoutPlaceholder(std::string_view value, std::string_view placeholder);
std::string NameWithPrefix(const std::string& name, const CardFamily& family);
std::string YearLine(const CardRecord& record, const CardFamily& family, const std::string& shownName);
// The status line text before its split, placeholder applied.
std::string StatusText(const CardRecord& record, const CardFamily& family);
std::string RegistrationCode(const CardRecord& record, const CardFamily& family);

// The flag file of a record: programFolder/vlajky/<map name>/<Nazev>.ico (or Jersey.ico for
// "Normandy"), "bmp" instead of "ico" for the families that keep bitmaps. Empty when the name
// could reach outside the map's flag folder: it holds "/", "\" or NUL, or is "." or "..".
QString FlagPath(const QString& programFolder, const QString& mapBase, const std::string& nazev,
                 const CardFamily& family);

// The window text of the Czech words the card writes, in Windows-1250.
std::string Cp1250(const char* utf8);
