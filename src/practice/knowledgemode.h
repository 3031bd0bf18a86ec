#pragma once
// "Co umím": the open map painted by what the learner knows of each region, on a copy of the map
// as opened with the user's work set aside, and its legend. A press on a region tells its
// estimate and its last answers; "Uložit obrázek…" saves the map so painted with the legend.
#include "app/asidemode.h"
#include "app/setaside.h"
#include "practice/knowledgeform.h"
#include "practice/model.h"
#include "practice/store.h"
#include "quiz/quizmap.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QShortcut;
class TForm1;

class KnowledgeMode : public AsideMode {
    Q_OBJECT
public:
    // Sets the user's work aside and paints the map by the answers kept at `storePath`. Throws
    // (and leaves everything as it was) when the map as opened cannot be read.
    explicit KnowledgeMode(TForm1& form, const QString& storePath = PracticeStore::DefaultPath());
    ~KnowledgeMode() override;

    void press(int x, int y) override;
    void pressAt(QPoint at) override;
    void end() override;
    bool offersPicture() const override { return !m_ended; }
    std::optional<MapDocument> document() const override;
    QString pictureName() const override { return QStringLiteral("co umím"); }

    TKnowledgeForm* window() const { return m_window; }
    // The step a region shows (0 "neznám" to 4 "umím"); none when never asked.
    std::optional<int> stepOf(const QString& item) const;
    // What a press on the region tells.
    QString describe(const QString& item) const;

private:
    void open();

    TForm1& m_form;
    QString m_mapName;
    std::unique_ptr<SetAside> m_aside;
    std::unique_ptr<QuizMap> m_map;
    PracticeModel m_model;
    std::vector<PracticeAnswer> m_answers; // on this map, in the order given
    qint64 m_at = 0;                       // the moment the map shows
    std::vector<int> m_counts;             // regions per step; the last never asked
    QPointer<TKnowledgeForm> m_window;
    QPointer<QShortcut> m_escape;
    bool m_ended = false;
};
