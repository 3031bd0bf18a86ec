#pragma once
// What the learner knows of a region, in the steps the map shows it: from "neznám" to "umím",
// and "nezkoušeno" for a region never asked. Pure: the learner model alone.
#include "practice/model.h"
#include "platform/colour.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// The chance of a right open answer about the region, over the kinds of question it was asked
// in (their mean); nothing when it was never asked.
std::optional<double> RegionKnowledge(const PracticeModel& model, const QString& map, const QString& item, qint64 at);

// How many regions of `items` the learner knows now (a chance of at least KnownLevel).
int KnownRegions(const PracticeModel& model, const QString& map, const QStringList& items, qint64 at);

constexpr int KnowledgeSteps = 5;
// The step of a chance: 0 "neznám" to 4 "umím"; the last is the level at which a region counts
// as known.
int KnowledgeStep(double p);
// The step's name, "nezkoušeno" for none.
QString KnowledgeStepName(std::optional<int> step);
// The step's colour on the map (red through yellow to green), a pale blue for none.
TColor KnowledgeColour(std::optional<int> step);
