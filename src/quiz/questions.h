#pragma once
// What a quiz asks: rounds of questions about the regions of a map, and the questions the facts
// of a map's table yield. Pure: the map, the table through the record cursor and a random source
// from the caller (the program seeds it from the clock, tests give a fixed seed).
#include "card/content.h"
#include "quiz/quizmap.h"

#include <QString>

#include <optional>
#include <random>
#include <string>
#include <vector>

class RecordCursor;

enum class QuizKind { FindOnMap = 1, RecogniseRegion = 2, RecogniseFlag = 3, Facts = 4 };

struct QuizQuestion {
    QString text;
    int answer = 0;           // the record of the right region
    int other = 0;            // the second of two regions to choose from (painted like the answer)
    std::vector<int> choices; // the regions offered by name, in button order (the answer among them)
    QString flag;             // the flag picture shown
};

// A question answered by one region, asked only when no other record carries its value.
struct FactQuestion {
    QString text;
    int answer = 0;
    std::string column; // the column asked about ("Mena", "Kraj" ...), for practice to keep
};

// How many questions a round asks unless the user asks for all regions.
constexpr int RoundSize = 10;

// `count` of the candidates in random order, each at most once; all of them when `count` is 0
// or more than there are.
std::vector<int> RandomPick(std::vector<int> candidates, std::size_t count, std::mt19937& random);

// The three regions offered beside `answer`: its neighbours on the map first, in random order,
// then other regions at random; never a region of the answer's name, nor two of one name. Fewer
// when the map has fewer regions. Returned with the answer, in random button order.
std::vector<int> NameChoices(const QuizMap& map, int answer, std::mt19937& random);

// The values a cell gives. A cell of a list column names several ("bhútánský ngultrum, indická
// rupie": a region paying with both) and is split at ", "; every value trimmed, none empty.
std::vector<std::string> CellValues(const std::string& cell, bool list);

// Whether a local name (Mistne) is worth a question: it is not the region's Czech name, which
// would give the answer away, nor its English one ("Ireland" for Irsko), which the card shows
// alone, as no local name. Compared as the card compares them: exactly.
bool LocalNameWorthAsking(const std::string& localName, const std::string& czechName, const std::string& englishName);

// The questions with a unique answer that the table of a map of `family` yields for the
// regions of `map`: per family the columns its card shows (currency, domain, telephone prefix,
// vehicle code and local name on world maps; registration letters and seats; district codes and
// the most populous district of each region). A value that two records carry is not asked; a
// record carries every value its cell lists.
std::vector<FactQuestion> UniqueFactQuestions(const QuizMap& map, RecordCursor& records, const CardFamily& family);

// "Which of these two is larger / has more inhabitants": a pair of regions, both with the value
// given and the values different, none of them in `used`. Nothing when no such pair is left.
std::optional<QuizQuestion> ComparisonQuestion(const QuizMap& map, RecordCursor& records, bool population,
                                               std::vector<int>& used, std::mt19937& random);

// "Which of these two is larger / has more inhabitants" with `answer` the larger: the other
// region at random among those with a smaller value given (and another name). Nothing when
// `answer` has no value or none is smaller.
std::optional<QuizQuestion> ComparisonAbout(const QuizMap& map, RecordCursor& records, int answer, bool population,
                                            std::mt19937& random);

// The regions whose flag picture exists.
std::vector<int> RegionsWithFlag(const QuizMap& map, const QString& programFolder, const QString& mapBase,
                                 const CardFamily& family);

// The regions asked about by flag: those whose flag picture exists and whose flag, as the quiz
// shows it, is an image no other region of the map shows. Regions flying one flag (Mayotte and
// Réunion fly the French one) would each be the right answer: none of them is asked.
std::vector<int> FlagQuestionRegions(const QuizMap& map, const QString& programFolder, const QString& mapBase,
                                     const CardFamily& family);

// A whole round of `kind`: RoundSize questions, or one for every region when `all`; a region is
// the answer of one question at most. With `all` the number of questions is the map's own, the
// same for every random source: every region that a question of the kind can ask about once
// (from the facts, a comparison asks about some of them instead).
std::vector<QuizQuestion> BuildRound(QuizKind kind, const QuizMap& map, RecordCursor& records,
                                     const QString& programFolder, const QString& mapBase, bool all,
                                     std::mt19937& random);
