#pragma once
// What the program keeps of the learner: every practice answer and the quiz's best results, in
// one SQLite database in the user's data folder. Each answer is written in a transaction of its
// own (write-ahead log, synchronous), so that a program killed between two answers loses none.
//
// A database that another program holds locked is waited for a moment; after that practice goes
// on without saving. A database that cannot be read (damaged, not ours, written by a newer
// program) is left exactly as it is: the answers go into a new database beside it
// ("procvicovani-2.sqlite", ...). Either way problem() says so, naming the file.
#include "practice/model.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

struct QuizResult;

class PracticeStore {
public:
    // The version of the tables this program writes (PRAGMA user_version).
    static constexpr int SchemaVersion = 1;
    // How long a write waits for another program's lock.
    static constexpr int BusyTimeoutMs = 1000;
    // How many files beside an unreadable one are tried.
    static constexpr int FilesTried = 9;

    // Opens (or makes) the database at `path`, or the first usable one beside it.
    explicit PracticeStore(const QString& path = DefaultPath());
    ~PracticeStore();
    PracticeStore(const PracticeStore&) = delete;
    PracticeStore& operator=(const PracticeStore&) = delete;

    // "procvicovani.sqlite" in the user's data folder.
    static QString DefaultPath();
    // The file beside `path` tried as the n-th (2, 3, ...): "procvicovani-2.sqlite".
    static QString PathBeside(const QString& path, int n);

    // Whether answers are written now; false once a write failed (the lock held too long).
    bool saving() const { return m_open && m_saving; }
    // The file written (or read); empty when none could be opened.
    QString path() const { return m_open ? m_path : QString(); }
    // What went wrong, for the user; empty when nothing did.
    QString problem() const { return m_problem; }

    // Every answer kept, in the order given.
    std::vector<PracticeAnswer> answers() const;
    // The answers on one map, in the order given.
    std::vector<PracticeAnswer> answers(const QString& map) const;
    // Keeps one answer; false (and saving() false, problem() set) when it could not be written.
    bool record(const PracticeAnswer& answer);

    // The quiz's best result for a map (its name), a kind and a round size.
    std::optional<QuizResult> bestResult(const QString& mapName, int kind, int asked) const;
    bool keepBestResult(const QString& mapName, int kind, const QuizResult& result);

private:
    enum class Opened { Yes, Locked, Unreadable };
    Opened tryOpen(const QString& path, QString& why);
    bool makeTables();
    bool importQuizResults(); // false when the database is locked
    static QString lockedSaying(const QString& path);
    std::vector<PracticeAnswer> select(const QString& where, const QString& map) const;
    void stopSaving(const QString& why);

    QString m_connection;
    QString m_path;
    QString m_problem;
    bool m_open = false;
    bool m_saving = true;
};
