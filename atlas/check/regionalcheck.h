#pragma once
// Rules that need the regional sources: the voivodeships' areas against GUS's (its population
// over its density, within that density's rounding), and the districts' postal ranges against
// the fewest foreign codes any six ranges could take in.
#include <QString>
#include <QStringList>

namespace atlas {

// Every top-level voivodeship of the map coded 06 within 1 % of GUS's area.
void checkVoivodeshipAreas(const QString& folder, const QString& sources, QStringList& problems);

struct PostalReport {
    QStringList lines;    // per district: the foreign municipalities its lists show
    int foreignLines = 0; // over all districts
    int foreignCodes = 0;
};
// The districts of the map coded 04 against the postal list of the sources (its rows kept where
// Cr.psc kept their line): a range that leaves out a required code, or ranges that take in more
// foreign codes or lines than the exact choice, are problems. No list in the sources: nothing.
PostalReport checkDistrictPostalRanges(const QString& folder, const QString& sources, QStringList& problems);

}  // namespace atlas
