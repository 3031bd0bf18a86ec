#include "quiz/offer.h"

bool QuizOfferCache::stillValid(const QString& mapBase) const
{
    if (!m_valid || mapBase != m_mapBase)
        return false;
    for (const auto& [path, stamp] : m_files)
        if (StampOf(path) != stamp)
            return false;
    return true;
}

QuizOffer QuizOfferCache::offerOf(const QString& mapBase, const QStringList& read, const Work& work)
{
    if (stillValid(mapBase))
        return m_offer;
    m_valid = false;
    // The files read are stamped before the work reads them: one changed while it runs is seen as
    // changed next time. The ones it only looks for are stamped as it found them.
    m_files.clear();
    for (const QString& path : read)
        m_files.emplace_back(path, StampOf(path));
    QStringList consulted;
    const QuizOffer offer = work(consulted);
    ++m_worked;
    for (const QString& path : consulted)
        m_files.emplace_back(path, StampOf(path));
    m_mapBase = mapBase;
    m_offer = offer;
    m_valid = true;
    return offer;
}
