#pragma once
// One quiz from its start to its end: the user's work set aside, a round of questions asked on
// a copy of the map as opened, answered by presses on the map and by the quiz window's buttons,
// the result at the end. Ending it (destroying it) puts the user's work back.
#include "app/asidemode.h"
#include "quiz/best.h"
#include "quiz/questions.h"
#include "quiz/quizform.h"
#include "quiz/quizmap.h"
#include "app/setaside.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

class QShortcut;
class TForm1;

class QuizSession : public AsideMode {
    Q_OBJECT
public:
    // Colours of the quiz on the map.
    static constexpr TColor Right = 0x00C000;  // green
    static constexpr TColor Wrong = 0x0000FF;  // red
    static constexpr TColor Asked = 0x00FFFF;  // yellow
    static constexpr int WrongShownMs = 500;
    static constexpr int MissShownMs = 1000;
    static constexpr int TriesPerQuestion = 3;

    // Sets the user's work aside and asks the first question. Throws (and leaves everything as
    // it was) when the map as opened cannot be read.
    QuizSession(TForm1& form, QuizKind kind, bool allRegions, std::mt19937& random);
    ~QuizSession() override;

    QuizKind kind() const { return m_kind; }
    bool allRegions() const { return m_all; }
    TQuizForm* window() const { return m_window; }
    const QuizMap& map() const { return *m_map; }
    const std::vector<QuizQuestion>& questions() const { return m_questions; }
    // The question asked now; past the end during the summary.
    std::size_t questionIndex() const { return m_index; }
    const QuizQuestion* question() const;
    int rightAnswers() const { return m_right; }
    bool summaryShown() const { return m_summary; }
    const std::vector<int>& misses() const { return m_misses; }

    // Puts the user's work back and closes the window; the quiz answers nothing after it.
    void end() override;
    bool ended() const { return m_ended; }

    // A press on the map at widget coordinates (any button).
    void press(int x, int y) override;
    void pressAt(QPoint at) override;
    void choose(int index);
    // During a question: gives it up, and the answer is shown and named; once shown: goes on.
    void skip();
    // After a miss, with the answer shown: the next question (or the end of the round).
    void goOn();
    // At the end of a round: the same quiz again, a new round.
    void again();
    // The right answer shown after a miss, until the quiz goes on.
    bool answerShown() const { return m_revealed; }

signals:
    // "Všechna území" changed in the quiz window: the next quiz starts with it too.
    void allRegionsChanged(bool all);

private:
    void open();
    void startRound();
    void ask();
    void next();
    void finishRound();
    void showMiss(int row);
    void answerByPress(int region);
    // A miss: the right region shown in red and named in the window until the learner goes on.
    void reveal();
    void paint(int region, TColor colour);
    // What a region shows when nothing is flashing on it.
    TColor settled(int region) const;
    void flash(int region, TColor colour, int ms);
    void updateProgress();
    // Tells the window whether the answer just given was right.
    void verdict(bool right);
    bool sameName(int a, int b) const;

    TForm1& m_form;
    QuizKind m_kind;
    bool m_all;
    std::mt19937& m_random;
    std::unique_ptr<SetAside> m_aside;
    std::unique_ptr<QuizMap> m_map;
    QPointer<TQuizForm> m_window;
    std::vector<QPointer<QShortcut>> m_keys; // the window's keys, also on the main window

    std::vector<QuizQuestion> m_questions;
    std::size_t m_index = 0;
    int m_right = 0;
    int m_tries = 0;
    int m_answers = 0;       // answers given this round (presses and choices), skips not counted
    bool m_revealed = false; // the answer shown in red and named after a miss
    bool m_summary = false;
    bool m_ended = false;
    std::vector<int> m_misses;
    std::map<int, TColor> m_base;   // what answered regions show for the rest of the round
    std::set<int> m_asked;          // regions painted as asked about now
    QElapsedTimer m_clock;
    qint64 m_roundMs = 0;
    QTimer m_tick;
};
