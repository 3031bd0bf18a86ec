#pragma once
// Which region practice asks next, and how: the learner's goal is to know the whole map, at a
// success rate that keeps them going. Pure: the learner model, the map's regions and a random
// source from the caller (the program seeds it from the clock, tests give a fixed seed).
//
// Every region gets a score: how close the question can come to the target rate, how near the
// region is to known (its chance of a right open answer), and whether a new region is due. Regions
// asked in the last few questions are left out; a known region (chance at least KnownLevel) is
// left out until its review is due, and that wait doubles with each right answer. When nothing
// else is left, the region waiting longest is asked.
#include "practice/model.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <random>
#include <vector>

struct PracticeQuestion { QString item; int options = 0; QStringList choices; }; // choices hold item

// An open question (`options` 0: a click on the map or a typed name) has no choices: `choices` is
// empty. Otherwise `choices` holds `options` names, `item` exactly once, in the order shown.
// `item` is empty only when `items` holds no region.

// The chance of a right open answer from which a region counts as known.
constexpr double KnownLevel = 0.9;

struct PracticeContext {
    double target = 0.75;            // the success rate aimed at
    int spacing = 8;                 // no region again within this many questions (fewer on a small map)
    int maxOptions = 6;              // most names offered (kind 1, a click on the map, never has
                                     // any); below 2, open questions only
    qint64 reviewAfterMs = 2 * 3600'000; // a known region's first wait; doubles with each right answer
    QHash<QString, QStringList> neighbours; // the regions touching each region on the map
    QStringList recent;              // asked lately, latest first, not yet recorded in the model
};

PracticeQuestion ChooseQuestion(const PracticeModel& model, const QString& map, int kind,
                                const QStringList& items, qint64 at, std::mt19937& random);
PracticeQuestion ChooseQuestion(const PracticeModel& model, const QString& map, int kind,
                                const QStringList& items, qint64 at, std::mt19937& random,
                                const PracticeContext& context);

// The rate to aim the next question at: the target, moved by as much as the last answers (at
// most 10, `rights` of `answers`) fell short of it or went beyond it, weighed by how many there
// are; kept within 0.5 to 0.95.
double AdjustedTarget(double target, int rights, int answers);

// How many names to offer for a region known with chance `p`: none (an open question) where the
// learner is likely right anyway, else the number from 2 to `maxOptions` (and to `items`) whose
// chance with guessing comes closest to `target`.
int OptionsFor(double p, double target, int maxOptions, int items);

// The `count` regions offered beside `item`: first those the learner confused with it, then its
// neighbours in random order, then others at random; only regions of `items`, each once, never
// `item` itself.
QStringList Distractors(const QString& item, int count, const QStringList& items, const QStringList& confusions,
                        const QStringList& neighbours, std::mt19937& random);
