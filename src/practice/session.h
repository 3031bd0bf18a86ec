#pragma once
// One practice session on the open map, from "Procvičovat" to "Konec": no fixed round, question
// after question as the learner model chooses them, on a copy of the map as opened with the
// user's work set aside. Every answer goes into the learner model and the database at once.
#include "app/asidemode.h"
#include "app/setaside.h"
#include "practice/model.h"
#include "practice/practiceform.h"
#include "practice/store.h"
#include "quiz/quizmap.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <random>
#include <vector>

class QShortcut;
class TForm1;

class PracticeSession : public AsideMode {
    Q_OBJECT
public:
    static constexpr int RightShownMs = 600;

    // Sets the user's work aside, reads what the learner answered before from the database at
    // `storePath` and asks the first question. Throws (and leaves everything as it was) when the
    // map as opened cannot be read.
    PracticeSession(TForm1& form, std::mt19937& random, const QString& storePath = PracticeStore::DefaultPath());
    ~PracticeSession() override;

    void press(int x, int y) override;
    void pressAt(QPoint at) override;
    void end() override;
    bool ended() const { return m_ended; }

    // What is asked now.
    struct Question {
        int kind = 0;             // as PracticeAnswer::kind
        QString item;             // the region asked (its name)
        int record = 0;           // the region's record
        int options = 0;
        QStringList choices;      // the names offered
        QString text;
        QString flag;
        QString fact;             // the column a fact question asks
    };
    const Question& question() const { return m_question; }
    bool waiting() const { return m_waiting; } // a wrong answer shown, waiting for "Dál"
    int answers() const { return m_answers; }
    int rightAnswers() const { return m_rights; }
    int knownRegions() const;
    const QStringList& regions() const { return m_items; }
    const QuizMap& map() const { return *m_map; }
    const PracticeModel& model() const { return m_model; }
    const PracticeStore& store() const { return *m_store; }
    TPracticeForm* window() const { return m_window; }
    // The record of a region's name (its first, where pieces share the name).
    int recordOf(const QString& item) const { return m_recordOf.value(item); }

    void choose(int index);
    void typed(const QString& name);
    void dontKnow();
    void next();

private:
    void read(const QString& storePath);
    void open();
    void ask();
    void answer(const QString& given);
    int chooseKind();
    void paint(const QString& item, TColor colour);
    void restore(const QString& item);
    void showFigures();

    TForm1& m_form;
    std::mt19937& m_random;
    QString m_mapName;
    std::unique_ptr<SetAside> m_aside;
    std::unique_ptr<QuizMap> m_map;
    std::unique_ptr<PracticeStore> m_store;
    PracticeModel m_model;
    QPointer<TPracticeForm> m_window;
    std::vector<QPointer<QShortcut>> m_keys; // the window's keys, also on the main window

    QStringList m_items;                      // the regions by name, each once
    QHash<QString, int> m_recordOf;
    QHash<QString, QStringList> m_neighbours;
    QHash<QString, QString> m_flags;          // the regions with a flag picture
    struct Fact {
        QString text;
        QString column;
    };
    QHash<QString, std::vector<Fact>> m_facts;

    Question m_question;
    bool m_waiting = false;
    bool m_ended = false;
    int m_answers = 0;
    int m_rights = 0;
    QString m_shownRight;      // the region shown green for a moment after a right answer
    QElapsedTimer m_clock;     // since the question was asked
};
