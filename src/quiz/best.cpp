#include "quiz/best.h"

#include <QSettings>

namespace {

// One settings file of the program's own in the user's configuration folder.
QSettings UserSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orbelia"), QStringLiteral("kviz"));
}

QString Key(const QString& mapName, int kind, int asked)
{
    // The map's name may hold any character; the settings keep keys of plain characters.
    return QStringLiteral("nejlepsi/") + QString::fromLatin1(mapName.toUtf8().toHex()) + QLatin1Char('-')
           + QString::number(kind) + QLatin1Char('-') + QString::number(asked);
}

} // namespace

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
    const QSettings settings = UserSettings();
    const QStringList kept = settings.value(Key(mapName, kind, asked)).toString().split(QLatin1Char(';'));
    if (kept.size() != 2)
        return std::nullopt;
    bool rightRead = false;
    bool msRead = false;
    QuizResult result{kept[0].toInt(&rightRead), asked, kept[1].toLongLong(&msRead)};
    if (!rightRead || !msRead || result.right < 0 || result.right > asked || result.ms < 0)
        return std::nullopt; // edited by hand into something else: as if none were kept
    return result;
}

QuizResult KeepBestResult(const QString& mapName, int kind, const QuizResult& result)
{
    const std::optional<QuizResult> best = BestResult(mapName, kind, result.asked);
    if (best && !Beats(result, *best))
        return *best;
    QSettings settings = UserSettings();
    settings.setValue(Key(mapName, kind, result.asked),
                      QStringLiteral("%1;%2").arg(result.right).arg(result.ms));
    settings.sync();
    return result;
}
