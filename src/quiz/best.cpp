#include "quiz/best.h"

#include "practice/store.h"

bool Beats(const QuizResult& a, const QuizResult& b)
{
    if (a.right != b.right)
        return a.right > b.right;
    return a.ms < b.ms;
}

QString QuizTime(qint64 ms)
{
    const qint64 seconds = ms < 0 ? 0 : ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::optional<QuizResult> BestResult(const QString& mapName, int kind, int asked)
{
    const PracticeStore store;
    return store.bestResult(mapName, kind, asked);
}

QuizResult KeepBestResult(const QString& mapName, int kind, const QuizResult& result)
{
    // The database the practice answers go into; a result that cannot be kept there (the
    // database locked or unreadable) is still this round's best.
    PracticeStore store;
    const std::optional<QuizResult> best = store.bestResult(mapName, kind, result.asked);
    if (best && !Beats(result, *best))
        return *best;
    store.keepBestResult(mapName, kind, result);
    return result;
}
