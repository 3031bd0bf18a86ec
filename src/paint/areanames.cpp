#include "paint/areanames.h"

#include "paint/records.h"
#include "platform/text.h"

void AreaNames::label(const Bitmap& bitmap)
{
    m_labels = AreaLabels(bitmap);
    m_names.clear();
}

void AreaNames::name(RecordCursor& records)
{
    m_names.clear();
    const KeptCursor kept(records);
    std::vector<QString> names(static_cast<std::size_t>(m_labels.areaCount()) + 1);
    std::vector<bool> named(names.size(), false);
    const int count = records.count();
    for (int k = 1; k <= count; ++k) {
        records.current() = k;
        const SeedPoint seed = ReadSeedPoint(records);
        const int area = m_labels.areaAt(seed.x, seed.y);
        if (area == 0 || named[static_cast<std::size_t>(area)])
            continue;
        named[static_cast<std::size_t>(area)] = true;
        names[static_cast<std::size_t>(area)] = FromCp1250(records.field("Nazev"));
    }
    m_names = std::move(names);
}

void AreaNames::clear()
{
    m_labels = AreaLabels();
    m_names.clear();
}

QString AreaNames::nameAt(int x, int y) const
{
    const auto area = static_cast<std::size_t>(m_labels.areaAt(x, y));
    return area < m_names.size() ? m_names[area] : QString();
}
