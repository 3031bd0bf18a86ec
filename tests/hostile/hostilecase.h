#pragma once
// One hostile case: a program folder with something broken in it, and what every command of the
// main window is to do on it.
#include "hostile/folders.h"

#include <QString>

#include <array>
#include <functional>
#include <ostream>

namespace hostile {

// Every command the user can give, in the order the suite gives them. Load comes twice: once
// on the colouring file the case brings, and once on the file the save just wrote. Undo takes
// back every step of the painting to the map as opened and redoes them all.
enum class Command { Open, Press, Regions, Card, RankMap, RankWorld, Totals, Load, Save, Reload, Find, Hover, Undo, Picture };
constexpr std::array AllCommands = {Command::Open,      Command::Press,  Command::Regions, Command::Card,
                                    Command::RankMap,   Command::RankWorld, Command::Totals, Command::Load,
                                    Command::Save,      Command::Reload, Command::Find,    Command::Hover,
                                    Command::Undo,      Command::Picture};
const char* NameOf(Command command);

// Works: no error report, and the command does what it does on sound data (the map opens, a card
// or list or total window shows, the save confirms). Silent: no error report and no window at
// all, where a case passes silently (no colouring file, no region to choose). Report: the
// default error report, naming the broken file, and the program goes on.
enum class Outcome { Works, Silent, Report };
const char* NameOf(Outcome outcome);

struct Expected {
    Outcome open = Outcome::Works;
    Outcome press = Outcome::Works;
    Outcome regions = Outcome::Works;
    Outcome card = Outcome::Works;
    Outcome rankMap = Outcome::Works;
    Outcome rankWorld = Outcome::Works;
    Outcome totals = Outcome::Works;
    Outcome load = Outcome::Silent; // most folders bring no colouring file
    Outcome save = Outcome::Works;
    Outcome reload = Outcome::Works;
    Outcome find = Outcome::Works;    // the field opens and a name typed in it is chosen
    Outcome hover = Outcome::Silent;  // names under the pointer read no file and show no window
    Outcome undo = Outcome::Works;    // back to the map as opened and forward to the last step
    Outcome picture = Outcome::Works;
    Outcome of(Command command) const;
};

struct CaseRun;

struct HostileCase {
    const char* name;
    QString map;                                      // the map the commands are given on
    std::function<void(const HostileFolder&)> build;  // breaks the sound folder
    Expected expect;
    const char* culprit = nullptr;                    // the file every error report names
    std::function<void(const HostileFolder&)> afterOpen = {}; // breaks it once the map is open
    std::function<void(const CaseRun&)> verify = {};  // what else the case shows
    bool probe = true; // the map has the probe area, so an ordinary press can be checked
};

inline std::ostream& operator<<(std::ostream& os, const HostileCase& c)
{
    return os << c.name;
}

} // namespace hostile
