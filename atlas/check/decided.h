#pragma once
// The world maps held to the decided fact table (staty.csv): every state's year and language
// list as the table decides them, and every population whose note gives a count (a census, or
// a statistics office's count) within a tenth of that count.
#include <QString>
#include <QStringList>

namespace atlas {

// `folder` holds the maps; `facts` the curated tables. A row whose state no world map has is a
// problem too (a renamed state would otherwise escape the comparison).
QStringList decidedFactProblems(const QString& folder, const QStringList& maps, const QString& facts);

// The count a note's Obyvatel part gives ("census 2022 counted 7 057 841"), or 0.
double countedPopulation(const QString& note, int* year = nullptr);

}  // namespace atlas
