#pragma once
// The keyboard's view of a small grid map, made without a window: the quiz's grid of 4 x 2
// cells (A to G, a further piece of A on the last cell of the second row, the tiny state T off
// to the right), its table held in memory.
#include "keys/focusmap.h"
#include "paint/records.h"
#include "quiz/quizfixture.h"

#include <string>
#include <vector>

namespace focusgrid {

class TableInMemory final : public RecordCursor {
public:
    struct Record {
        std::string name;
        int parent;
        QPoint seed;
    };
    explicit TableInMemory(std::vector<Record> records) : m_records(std::move(records)) {}
    int count() override { return static_cast<int>(m_records.size()); }
    int& current() override { return m_current; }
    std::string field(std::string_view column) override
    {
        const Record& r = m_records.at(static_cast<std::size_t>(m_current - 1));
        if (column == "X")
            return std::to_string(r.seed.x());
        if (column == "Y")
            return std::to_string(r.seed.y());
        if (column == "Patri")
            return std::to_string(r.parent);
        return column == "Nazev" ? r.name : std::string();
    }
    int integer(std::string_view column) override { return std::stoi(field(column)); }
    double real(std::string_view column) override { return std::stod(field(column)); }
    bool locate(std::string_view, std::string_view) override { return false; }

private:
    std::vector<Record> m_records;
    int m_current = 0;
};

inline FocusMap GridFocusMap()
{
    const quizfixture::Grid g;
    TableInMemory table({{"A", 0, g.seed(0, 0)},
                         {"B", 0, g.seed(1, 0)},
                         {"C", 0, g.seed(2, 0)},
                         {"D", 0, g.seed(3, 0)},
                         {"E", 0, g.seed(0, 1)},
                         {"F", 0, g.seed(1, 1)},
                         {"G", 0, g.seed(2, 1)},
                         {"A", 1, g.seed(3, 1)},
                         {"T", 0, g.disc()}});
    return FocusMap(QuizMap(Bitmap(quizfixture::GridImage(g)), table));
}

// The index of the region named `name`.
inline int IndexOf(const FocusMap& map, const QString& name)
{
    for (int i = 0; i < map.count(); ++i)
        if (map.regions()[static_cast<std::size_t>(i)].name == name)
            return i;
    return -1;
}

} // namespace focusgrid
