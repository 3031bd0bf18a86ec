#pragma once
// What the open map's quiz offers beyond finding and naming its regions: flags and questions
// from its facts. Working it out reads the bitmap and builds a whole quiz map, so it is done once
// per map and again only when a file it was worked out from changed.
#include "platform/filestamp.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct QuizOffer {
    bool flags = false;
    bool facts = false;
    bool operator==(const QuizOffer&) const = default;
};

class QuizOfferCache {
public:
    // Works out an offer; names in `consulted` every further file it looked for (each flag
    // picture, whether it exists or not).
    using Work = std::function<QuizOffer(QStringList& consulted)>;

    // The offer of the map `mapBase` worked from the files `read` (the bitmap, the table): the
    // one worked out before when it was this map's and none of its files changed (appeared,
    // vanished, or another stamp), else worked out now.
    QuizOffer offerOf(const QString& mapBase, const QStringList& read, const Work& work);
    // How many times an offer was worked out.
    int worked() const { return m_worked; }

private:
    bool stillValid(const QString& mapBase) const;

    QString m_mapBase;
    std::vector<std::pair<QString, std::optional<FileStamp>>> m_files;
    QuizOffer m_offer;
    bool m_valid = false;
    int m_worked = 0;
};
