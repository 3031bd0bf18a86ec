#pragma once
// The maps of the default atlas, each made from its sources.
#include "mapbuild.h"
#include "postal.h"

#include <QString>
#include <QTextStream>

namespace atlas {

struct Inputs {
    QString sources;  // the regional source files
    QString npm;      // node_modules with the data packages
    QString facts;    // the curated fact tables
};

// Natural Earth countries of the world atlas package, for context lines.
std::vector<Feature> worldFeatures(const Inputs& in);
std::vector<MultiPolygon> contextExcept(const std::vector<Feature>& world, const QStringList& a3);

// Every map, the postal list and the start picture into the folder `out`.
void buildAtlas(const Inputs& in, const QString& out, QTextStream& log);
void buildWorld(const Inputs& in, const QString& out, QTextStream& log);
void buildCzech(const Inputs& in, const QString& out, QTextStream& log);
void buildSlovak(const Inputs& in, const QString& out, QTextStream& log);
void buildPolish(const Inputs& in, const QString& out, QTextStream& log);
void buildOstrava(const Inputs& in, const QString& out, QTextStream& log);
void buildMoravia(const Inputs& in, const QString& out, QTextStream& log);
void buildStartPicture(const Inputs& in, const QString& out);
// The Czech postal list by district, without the rows that are slips of the list (strayRows);
// the districts' shapes tell which districts border each other.
std::vector<PostalRow> czechPostalRows(const QString& sources, const std::vector<Feature>& districts, QTextStream& log);
void logSummary(QTextStream& log, const QString& map, const MapSummary& summary);

}  // namespace atlas
