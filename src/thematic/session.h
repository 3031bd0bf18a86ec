#pragma once
// One kartogram from its start to its end: the user's work set aside, the map as opened coloured
// by the classes of one measure, the legend window beside it, presses answered by a tip naming
// the region, its value and its class. Ending it (destroying it) puts the user's work back.
#include "app/asidemode.h"
#include "app/setaside.h"
#include "rank/measures.h"
#include "thematic/classes.h"
#include "thematic/kartogrammap.h"
#include "thematic/legendrows.h"
#include "totals/document.h"
#include "totals/legend.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class TForm1;
#include "thematic/kartogramform.h"
struct ColourScheme;

class KartogramSession : public AsideMode {
    Q_OBJECT
public:
    static constexpr int DefaultClasses = 5;

    // Sets the user's work aside and shows the kartogram of measures[shown]. Throws (and puts
    // everything back) when the map as opened or a table cannot be read.
    KartogramSession(TForm1& form, std::vector<const Measure*> measures, std::size_t shown);
    ~KartogramSession() override;

    void press(int x, int y) override;
    void pressAt(QPoint at) override;
    void end() override;
    bool ended() const { return m_ended; }

    // What the legend window changes; the map follows at once.
    void setMeasure(std::size_t index);
    void setMethod(ClassMethod method);
    void setClasses(int classes);
    void setScheme(const ColourScheme& scheme);
    // Outlines the regions of the legend's row (a row outlined already: none); -1 for none.
    void outline(int row);

    const Measure& measure() const { return *m_measures[m_shown]; }
    QString caption() const; // as the menu item names the measure
    ClassMethod method() const { return m_method; }
    int classes() const { return m_classes; }
    const ColourScheme& scheme() const { return *m_scheme; }
    int outlinedRow() const { return m_outlined; }
    const std::vector<double>& bounds() const { return m_bounds; }
    const std::vector<KartogramRow>& rows() const { return m_rows; }
    const KartogramMap& map() const { return *m_map; }
    TKartogramForm* window() const { return m_window; }
    // The class the region of `record` (or of the part it is) is drawn in (from 0), -1 for
    // "bez údaje" or no region.
    int classOfRecord(int record) const;
    // What the last press on the map said.
    const QString& tip() const { return m_tip; }

    // The kartogram as it shows, with its legend, for a file or for paper.
    bool offersPicture() const override { return !m_ended; }
    std::optional<MapDocument> document() const override;

private:
    // Names the region at bitmap point `at`, its value and its class, in a tip at widget point `shown`.
    void tell(QPoint at, QPoint shown);
    struct Region {
        int record = 0;
        std::string name; // Windows-1250
        ShownRegion shown;
    };
    void readMeasure();
    void recolour();
    void openWindow();

    TForm1& m_form;
    std::vector<const Measure*> m_measures;
    std::size_t m_shown = 0;
    ClassMethod m_method = ClassMethod::NaturalBreaks;
    int m_classes = DefaultClasses;
    const ColourScheme* m_scheme = nullptr;
    int m_outlined = -1;
    bool m_ended = false;

    std::unique_ptr<SetAside> m_aside;
    std::unique_ptr<KartogramMap> m_map;
    QPointer<TKartogramForm> m_window;
    LegendColumns m_columns;
    std::vector<double> m_classed;   // every value classed: the open map's, or every world map's
    std::vector<Region> m_regions;   // the open map's top-level regions
    std::vector<int> m_regionOfRecord; // index into m_regions by record number, -1 for none
    std::vector<double> m_bounds;
    std::vector<TColor> m_colours;
    std::vector<KartogramRow> m_rows;
    QString m_tip;
};
