#include "card/content.h"

#include "app/families.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace {

bool Contains(const std::string& text, const std::string& word)
{
    return text.find(word) != std::string::npos;
}

// Names of the Slovak districts that are not called "okres".
bool SlovakNameWithoutPrefix(const std::string& name)
{
    for (const char* city : {"Košice I", "Košice II", "Košice III", "Košice IV"})
        if (name == Cp1250(city))
            return true;
    return name.compare(0, 10, "Bratislava") == 0 && name.size() >= 10;
}

} // namespace

std::string Cp1250(const char* utf8)
{
    return ToCp1250(QString::fromUtf8(utf8));
}

CardFamily CardFamilyOf(const QString& mapBase)
{
    CardFamily f;
    f.Ostrava = MapNameContains(mapBase, QStringLiteral("Ostrava"));
    f.Moravsko = MapNameContains(mapBase, QStringLiteral("Moravsko"));
    f.Cesko03 = MapNameContains(mapBase, QStringLiteral("03 Česko"));
    f.Cesko04 = MapNameContains(mapBase, QStringLiteral("04 Česko"));
    f.Slovensko = MapNameContains(mapBase, QStringLiteral("Slovensko"));
    f.Polsko = MapNameContains(mapBase, QStringLiteral("Polsko"));
    return f;
}

std::string WithoutPlaceholder(std::string_view value, std::string_view placeholder)
{
    if (AsciiUpper(value) == placeholder)
        return {};
    return std::string(value);
}

std::string NameWithPrefix(const std::string& name, const CardFamily& family)
{
    std::string shown = name;
    if (family.Cesko04 && shown != "Praha")
        shown = "okres " + shown;
    if (family.Slovensko && !SlovakNameWithoutPrefix(shown))
        shown = "okres " + shown;
    return shown;
}

std::string YearLine(const CardRecord& record, const CardFamily& family, const std::string& shownName)
{
    const std::string founder = WithoutPlaceholder(record.Zakladatel, "ZALOZIL");
    std::string year = WithoutPlaceholder(record.Rok, "ROK");
    if (!year.empty() && year.front() == '-')
        year = year.substr(1) + Cp1250(" př.n.l.");
    if (!founder.empty())
        return "Rok vzniku: " + year + " (" + founder + ")";
    if (year.empty())
        return {};
    if (family.Ostrava && shownName != "Dubina")
        return Cp1250("První zmínka: ") + year;
    return "Rok vzniku: " + year;
}

std::string StatusText(const CardRecord& record, const CardFamily& family)
{
    std::string text;
    if (family.Ostrava)
        text = record.Obvod;
    else if (family.Moravsko)
        text = record.Okres;
    else if (family.Polsko)
        text = Cp1250("Sídlo: ") + record.Sidlo;
    else if (family.Cesko04 || family.Slovensko)
        text = record.Kraj;
    else
        text = record.Separ;
    return WithoutPlaceholder(text, "VCETNE");
}

std::string RegistrationCode(const CardRecord& record, const CardFamily& family)
{
    const std::string& code = (family.Cesko03 || family.Polsko) ? record.RZ
                              : family.Slovensko                ? record.SPZ
                                                                : record.MPZ;
    return WithoutPlaceholder(code, "MPZ");
}

CardContent CardContentOf(const CardRecord& r, const CardFamily& family, char decimalSeparator)
{
    CardContent c;
    c.Lnazev = r.Nazev;
    c.normandy = c.Lnazev == "Normandy";

    // Family blocks, in their order; a later one overrides an earlier one.
    if (family.Ostrava || family.Moravsko) {
        c.label2Shown = false;
        c.shape1Shown = false;
    }
    if (family.Cesko03) {
        c.Label2 = "RZ:";
        c.lseparShown = false;
    }
    if (family.Cesko04 || family.Slovensko)
        c.familyHidesFlag = true;
    c.Lnazev = NameWithPrefix(c.Lnazev, family);
    if (family.Slovensko) {
        c.Label2 = Cp1250("EČV:");
        c.lrokShown = false;
        if (!r.SPZ1.empty()) {
            c.label1Shown = true;
            c.Label1 = r.SPZ1;
        }
        if (!r.SPZ2.empty()) {
            c.label3Shown = true;
            c.Label3 = r.SPZ2;
        }
    }
    if (family.Polsko)
        c.Label2 = "SPZ:";

    if (r.Rozloha > 0)
        c.Lrozloha = "Rozloha: " + FormatFloat("## ### ##0.##", r.Rozloha, decimalSeparator) + " km\xB2";
    if (r.Obyvatel > 0)
        c.Lobyvatel = "Obyvatel: " + FormatFloat("# ### ### ##0", r.Obyvatel, decimalSeparator);

    c.Lrok = YearLine(r, family, c.Lnazev);

    if (r.HDP > 0)
        c.Lhdp = "HDP na obyv.: " + FormatFloat("## ##0", r.HDP, decimalSeparator) + " $";

    // The status line; a note on what a territory includes goes to the free year line.
    std::string status = StatusText(r, family);
    if (!status.empty() && c.Lrok.empty()
        && (Contains(status, Cp1250("součást")) || Contains(status, Cp1250("území")) || Contains(status, Cp1250("stát")))
        && Contains(status, Cp1250("včetně"))) {
        const std::size_t p = status.find(Cp1250("včetně"));
        c.Lrok = status.substr(p);
        status.resize(p);
        c.splitVcetne = true;
    }
    c.Lsepar = status + " ";

    const std::string local = WithoutPlaceholder(r.Mistne, "SVOJE");
    c.Langlicky = (local.empty() || local == r.Anglicky) ? r.Anglicky : local + " (" + r.Anglicky + ")";

    c.Lmpz = RegistrationCode(r, family);

    const std::string language = WithoutPlaceholder(r.Jazyk, "JAZYK");
    if (!language.empty())
        c.Ljazyk = "Jazyk: " + language;

    c.Ltel = r.Telefon;
    if (family.any()) {
        c.telephoneShown = false;
    } else {
        c.telephoneRow = true;
        if (r.Telefon.empty())
            c.telephoneShown = false;
        else
            c.Ltel = " +" + r.Telefon;
    }

    const std::string faith = WithoutPlaceholder(r.Verici, "VIRA");
    if (!faith.empty())
        c.Lverici = Cp1250("Převažující věřící: ") + faith;
    const std::string currency = WithoutPlaceholder(r.Mena, "MENA");
    if (!currency.empty())
        c.Lmena = Cp1250("Měna: ") + currency + " ";
    const std::string domain = WithoutPlaceholder(r.Net, "NET");
    if (!domain.empty())
        c.Linternet = "Internet: " + domain;

    if (family.Ostrava) {
        c.Lhdp = r.Pripojeni > 0 ? Cp1250("Připojení k Ostravě: ") + FloatToStr(r.Pripojeni, decimalSeparator)
                                 : std::string();
        c.Linternet = r.PSC.empty() ? std::string() : Cp1250("PSČ: ") + r.PSC;
    }
    return c;
}

QString FlagPath(const QString& programFolder, const QString& mapBase, const std::string& nazev,
                 const CardFamily& family)
{
    const bool normandy = nazev == "Normandy";
    // A name is a file name inside the map's flag folder: it may contain dots ("Ostrovy..",
    // "St. Helena"), never a separator, a NUL, or be a name of the folder itself or its parent.
    const bool leavesFolder = nazev.find('/') != std::string::npos || nazev.find('\\') != std::string::npos
                              || nazev.find('\0') != std::string::npos || nazev == "." || nazev == "..";
    if (!normandy && leavesFolder)
        return {};
    QString path = programFolder + QStringLiteral("vlajky/") + MapNameOf(mapBase) + QLatin1Char('/')
                   + (normandy ? QStringLiteral("Jersey.ico") : FromCp1250(nazev) + QStringLiteral(".ico"));
    if (family.Ostrava || family.Moravsko || family.Cesko03 || family.Polsko)
        path = path.left(path.size() - 3) + QStringLiteral("bmp");
    return path;
}
