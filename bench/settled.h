#pragma once
// Lets the record cursor of a main window trust its copies of the given tables from here on, as
// it does with the files of an installed program once it has seen them unchanged for two
// seconds: each table is read once now and once more on a clock that much later, so that no
// benchmark waits for it.
#include "app/form1.h"
#include "data/table.h"
#include "platform/monotonic.h"

#include <QString>
#include <QStringList>

inline void SettleTables(TForm1& form, const QStringList& bases)
{
    const QString open = form.MapBase;
    for (const QString& base : bases) {
        form.MapBase = base;
        form.CSV_Pocet();
    }
    const MonotonicTime later = MonotonicNow() + TableCache::QuietPeriod;
    const ScopedMonotonicClock clock([later] { return later; });
    for (const QString& base : bases) {
        form.MapBase = base;
        form.CSV_Pocet();
    }
    form.MapBase = open;
}

// The open map's table alone.
inline void SettleTable(TForm1& form)
{
    SettleTables(form, {form.MapBase});
}
