#pragma once
// A program folder with one map whose region table the card tests write row by row.
#include "app/form1.h"
#include "platform/text.h"
#include "support/programfolder.h"

#include <QAction>
#include <QMenu>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The columns in an order where no name begins a later one ("SPZ" before "SPZ1").
inline const std::vector<std::string>& CardColumns()
{
    static const std::vector<std::string> columns = {
        "Nazev", "Patri", "X", "Y", "Rozloha", "Obyvatel", "Rok", "Zakladatel", "HDP", "Separ", "Kraj", "Okres",
        "Obvod", "Sidlo", "Mistne", "Anglicky", "MPZ", "SPZ", "SPZ1", "SPZ2", "RZ", "Jazyk", "Telefon",
        "Verici", "Mena", "Net", "Pripojeni", "PSC", "PSC1a", "PSC1b", "PSC2a", "PSC2b", "PSC3a", "PSC3b",
        "PSC4a", "PSC4b", "PSC5a", "PSC5b", "PSC6a", "PSC6b"};
    return columns;
}

// One record: column -> cell text (UTF-8 here, written in Windows-1250). Missing cells are empty;
// X and Y default to a drawn region at (5, 5).
using Row = std::map<std::string, std::string>;

inline std::string TableBytes(const std::vector<Row>& rows)
{
    std::string out = "Cislo";
    for (const std::string& c : CardColumns())
        out += ";" + c;
    out += "\r\n";
    int number = 0;
    for (const Row& row : rows) {
        out += std::to_string(++number);
        for (const std::string& c : CardColumns()) {
            auto it = row.find(c);
            std::string cell = it != row.end() ? it->second : std::string();
            if (it == row.end() && (c == "X" || c == "Y"))
                cell = "5";
            out += ";" + ToCp1250(QString::fromStdString(cell));
        }
        out += "\r\n";
    }
    return out;
}

// A main window with the map `mapName` open, its table made of `rows`.
class CardMap {
public:
    CardMap(const QString& mapName, const std::vector<Row>& rows) : name(mapName)
    {
        folder.writeBmp(mapName + ".bmp", 40, 30);
        folder.write(mapName + ".csv", TableBytes(rows));
        form = std::make_unique<TForm1>(folder.path());
        for (QAction* a : form->Mapy1->actions())
            if (a->text() == mapName)
                form->Mapy1Click(a);
        EXPECT_EQ(form->MapBase, folder.file(mapName));
    }

    ProgramFolder folder;
    QString name;
    std::unique_ptr<TForm1> form;
};

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
