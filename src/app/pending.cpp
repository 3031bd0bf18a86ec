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
void TForm1::Image1MouseDown(Qt::MouseButton, int, int) { NotYet("Image1MouseDown"); }
void TForm1::Obarvit(int, int) { NotYet("Obarvit"); }
void TForm1::SttyRegiony1Click(QAction*) { NotYet("SttyRegiony1Click"); }
void TForm1::Save1Click(QAction*) { NotYet("Save1Click"); }
void TForm1::Load1Click(QAction*) { NotYet("Load1Click"); }
// fact card
// rankings
// colour totals
void TForm1::Souetrozlohy1Click(QAction*) { NotYet("Souetrozlohy1Click"); }
void TForm1::Souetobyvatel1Click(QAction*) { NotYet("Souetobyvatel1Click"); }
void TForm1::Soucty(std::string_view) { NotYet("Soucty"); }
void TForm1::MessagesBox(const std::string&, bool) { NotYet("MessagesBox"); }
void TForm1::TestOken() { NotYet("TestOken"); }
