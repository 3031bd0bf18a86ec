#pragma once
// Where the kept paintings lie: one file per map, named by the map's name, in the user's data
// folder (never in the program folder).
#include "keep/keptfile.h"

#include <QString>

class PaintingKeeper {
public:
    explicit PaintingKeeper(QString folder = DefaultFolder());
    // The folder "barveni-z-minula" of the user's data folder.
    static QString DefaultFolder();
    const QString& folder() const { return m_folder; }
    QString fileOf(const QString& mapName) const;

    struct Found {
        enum class Kind {
            None,    // nothing kept for the map
            Fits,    // a painting of exactly this map as opened
            Dropped, // a painting of the map as it was before its bitmap changed: removed
            Corrupt, // left untouched and ignored
            Newer,   // from a later version of the program: left untouched and ignored
        } kind = Kind::None;
        KeptPainting painting; // when it fits
    };
    // The painting kept for `mapName`, checked against the map as opened. Throws FileError when
    // the file is there but cannot be read.
    Found find(const QString& mapName, const Bitmap& asOpened) const;
    // Keeps `painting` for `mapName`, replacing what was kept, atomically. Throws FileError.
    void keep(const QString& mapName, const KeptPainting& painting) const;
    // Removes what is kept for `mapName`, if anything. Throws FileError when it stays.
    void remove(const QString& mapName) const;

private:
    QString m_folder;
};
