#pragma once
// The best result of each quiz on each map, kept in the user's data folder (never the program
// folder), in the database that practice keeps its answers in (src/practice/store.h); the
// results an older version kept in kviz.ini are taken over from there once.
#include <QString>

#include <optional>

struct QuizResult {
    int right = 0;
    int asked = 0;
    qint64 ms = 0; // time of the round
};

// Whether `a` beats `b`: more right answers, then the shorter time.
bool Beats(const QuizResult& a, const QuizResult& b);

// "0:42", "12:05": minutes and seconds, the seconds cut.
QString QuizTime(qint64 ms);

// The best result kept for a map (its name) and a quiz (kind and round size), if any.
std::optional<QuizResult> BestResult(const QString& mapName, int kind, int asked);
// Keeps `result` when it beats the kept one; gives back the best result after it.
QuizResult KeepBestResult(const QString& mapName, int kind, const QuizResult& result);
