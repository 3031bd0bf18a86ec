#pragma once
// The maps of Ostrava's boroughs and of Moravia's ORP units, and the rules that fill their
// tables where the sources leave a choice.
#include <QString>
#include <QStringList>
#include <map>
#include <set>

namespace atlas {

// The main postal code of a borough, written "702 00". The candidates are the codes of the part
// that gives the borough its name (the part whose name begins the borough's name) or, when no
// part does, the codes that most of its parts share. Among them wins the code that the fewest
// rows of the whole postal list use, then the lowest. Empty when the borough has no code.
QString mainPostalCode(const QString& borough, const QStringList& parts,
                       const std::map<QString, std::set<int>>& codesOfPart,
                       const std::map<int, int>& rowsPerCode);

}  // namespace atlas
