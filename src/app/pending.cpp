// Commands whose subsystems are still being built. Each subsystem removes its entries here when
// it lands; this file goes away with the last of them.
#include "app/form1.h"
#include "platform/errors.h"

namespace {
[[noreturn]] void NotYet(const char* what)
{
    throw OrbeliaError(QStringLiteral("Not available yet: %1").arg(QLatin1String(what)), QString());
}
} // namespace

// painting
// fact card
// rankings
// colour totals
