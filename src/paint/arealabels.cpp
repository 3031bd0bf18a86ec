#include "paint/arealabels.h"

#include "platform/bitmap.h"
#include "platform/colour.h"

#include <algorithm>
#include <numeric>

namespace {

// Union-find over the provisional numbers of silver runs. A run joins the runs above it that
// share a column with it; the lower number becomes the representative, so numbers stay in the
// order in which areas are first met, row by row from the top.
class Merges {
public:
    std::uint32_t add()
    {
        const auto label = static_cast<std::uint32_t>(m_parent.size());
        m_parent.push_back(label);
        return label;
    }
    std::uint32_t find(std::uint32_t label)
    {
        while (m_parent[label] != label) {
            m_parent[label] = m_parent[m_parent[label]];
            label = m_parent[label];
        }
        return label;
    }
    std::uint32_t join(std::uint32_t a, std::uint32_t b)
    {
        a = find(a);
        b = find(b);
        if (a == b)
            return a;
        if (b < a)
            std::swap(a, b);
        m_parent[b] = a;
        return a;
    }
    // Final numbers 1, 2, ... for the representatives, indexed by provisional number.
    std::vector<std::uint32_t> finalNumbers(int& count)
    {
        std::vector<std::uint32_t> out(m_parent.size(), 0);
        std::uint32_t next = 0;
        for (std::uint32_t label = 1; label < m_parent.size(); ++label) {
            const std::uint32_t root = find(label);
            out[label] = root == label ? ++next : out[root];
        }
        count = static_cast<int>(next);
        return out;
    }

private:
    std::vector<std::uint32_t> m_parent{0}; // 0: no area
};

} // namespace

AreaLabels::AreaLabels(const Bitmap& bitmap)
{
    if (bitmap.isNull())
        return;
    m_width = bitmap.width();
    m_height = bitmap.height();
    const std::size_t w = static_cast<std::size_t>(m_width);
    std::vector<std::uint32_t> all(w * static_cast<std::size_t>(m_height), 0);
    const QRgb silver = Bitmap::toQRgb(colours::Silver);

    // First pass: number each run of silver, joined with the runs above it.
    Merges merges;
    for (int y = 0; y < m_height; ++y) {
        const QRgb* row = bitmap.row(y);
        std::uint32_t* labels = all.data() + static_cast<std::size_t>(y) * w;
        const std::uint32_t* above = y > 0 ? labels - w : nullptr;
        int x = 0;
        while (x < m_width) {
            if (!Bitmap::sameColour(row[x], silver)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < m_width && Bitmap::sameColour(row[x], silver))
                ++x;
            std::uint32_t label = 0;
            if (above) {
                std::uint32_t last = 0;
                for (int i = start; i < x; ++i) {
                    const std::uint32_t a = above[i];
                    if (a == 0 || a == last)
                        continue;
                    last = a;
                    label = label == 0 ? merges.find(a) : merges.join(label, a);
                }
            }
            if (label == 0)
                label = merges.add();
            std::fill(labels + start, labels + x, label);
        }
    }

    // Second pass: every pixel takes its area's final number.
    const std::vector<std::uint32_t> numbers = merges.finalNumbers(m_areaCount);
    for (std::uint32_t& label : all)
        label = numbers[label];
    m_labels = std::make_shared<const std::vector<std::uint32_t>>(std::move(all));
    m_data = m_labels->data();
}
