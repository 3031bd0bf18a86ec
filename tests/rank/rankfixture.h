#pragma once
// A program folder with region tables for the rankings, and the main window reading them.
#include "app/form1.h"
#include "platform/text.h"
#include "rank/collect.h"
#include "support/programfolder.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// One record of a table; texts in UTF-8, written as Windows-1250.
struct Region {
    const char* name = "";
    const char* patri = "0";
    const char* rozloha = "";
    const char* obyvatel = "";
    const char* rok = "";
    const char* hdp = "";
    const char* telefon = "";
    const char* net = "";
};

inline std::string RegionTable(const std::vector<Region>& regions)
{
    std::string out = "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Rok;HDP;Telefon;Net\r\n";
    int number = 0;
    for (const Region& r : regions) {
        out += std::to_string(++number) + ";" + ToCp1250(QString::fromUtf8(r.name)) + ";" + r.patri + ";1;1;"
               + r.rozloha + ";" + r.obyvatel + ";" + r.rok + ";" + r.hdp + ";" + r.telefon + ";" + r.net
               + "\r\n";
    }
    return out;
}

using Entries = std::vector<std::pair<QString, QString>>; // name, value

class RankingFixture : public ::testing::Test {
protected:
    void SetUp() override { form = std::make_unique<TForm1>(folder.path()); }

    void table(const QString& map, const std::vector<Region>& regions)
    {
        folder.write(map + QStringLiteral(".csv"), RegionTable(regions));
    }
    void open(const QString& map) { form->MapBase = folder.file(map); }

    // What `read` makes of the records of a measure's sources, read as the command reads them,
    // MapBase naming the open map again after.
    template <class Result, class Read>
    Result readSources(int tag, Read read)
    {
        const Measure* measure = MeasureForTag(tag);
        EXPECT_NE(measure, nullptr) << tag;
        if (!measure)
            return {};
        const QString openMap = form->MapBase;
        FormRecords records(*form);
        Result result = read(records, *measure, RankingSources(*measure, openMap, folder.path()));
        form->MapBase = openMap;
        return result;
    }

    // The entries a measure collects, in the order met, with a comma as decimal separator.
    Entries collect(int tag)
    {
        const RankingLists lists = readSources<RankingLists>(
            tag, [](RankingRecords& records, const Measure& measure, const QStringList& sources) {
                return CollectRanking(records, measure, sources, ',');
            });
        Entries out;
        for (std::size_t k = 0; k < lists.size(); ++k)
            out.emplace_back(FromCp1250(lists.names[k]), FromCp1250(lists.values[k]));
        return out;
    }

    ProgramFolder folder;
    std::unique_ptr<TForm1> form;
};

inline QStringList Names(const Entries& entries)
{
    QStringList out;
    for (const auto& e : entries)
        out << e.first;
    return out;
}
