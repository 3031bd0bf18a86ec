// The practice database: answers kept across openings and after the program is killed between two
// answers, a database another program holds locked, and databases that cannot be read left as
// they are while practice saves beside them; the quiz's best results taken over from kviz.ini.
#include "practice/store.h"
#include "quiz/best.h"
#include "support/temporarydata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// Fills the fields no test varies with fixed values, so two calls with the same arguments give
// answers that ExpectSame finds equal. The kill test relies on this: the child process records an
// answer and the parent builds it again to compare. Each answer belongs to the map "07 Evropa".
PracticeAnswer Answer(const QString& item, bool right, qint64 at, const QString& given = {})
{
    PracticeAnswer a;
    a.map = QStringLiteral("07 Evropa");
    a.item = item;
    a.kind = 2;
    a.options = 4;
    a.right = right;
    a.responseMs = 1500;
    a.at = at;
    a.given = given;
    // A wrong answer carries a text here and a right one an empty string, so both forms make the
    // trip through the database. QString compares null and empty as equal, so ExpectSame does not
    // tell them apart.
    a.fact = right ? QString() : QStringLiteral("Mena");
    return a;
}

void ExpectSame(const PracticeAnswer& a, const PracticeAnswer& b)
{
    EXPECT_EQ(a.map, b.map);
    EXPECT_EQ(a.item, b.item);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.options, b.options);
    EXPECT_EQ(a.right, b.right);
    EXPECT_EQ(a.responseMs, b.responseMs);
    EXPECT_EQ(a.at, b.at);
    EXPECT_EQ(a.given, b.given);
    EXPECT_EQ(a.fact, b.fact);
}

// An empty result stands both for a file that could not be opened and for a file with nothing in
// it.
QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A connection of its own, as a second program would hold one.
class OtherProgram {
public:
    // Uses a named connection, apart from Qt's default one. The name is fixed, so only one
    // OtherProgram may live at a time: adding a second under the same name would replace the
    // first.
    explicit OtherProgram(const QString& path) : m_name(QStringLiteral("other-program"))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
    }
    ~OtherProgram()
    {
        // The false keeps database() from opening the connection again. The handle it returns is a
        // temporary that is gone by the next statement, because Qt wants no handle in use when a
        // connection is removed.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // False when SQLite refuses the statement. The query ends with the call, but a transaction
    // begun here belongs to the connection and stays open until a later run() commits it.
    bool run(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        return query.exec(sql);
    }

private:
    QString m_name;
};

TEST(PracticeStore, KeepsEveryAnswerInTheUserDataFolder)
{
    TemporaryDataFolder data;
    const QString path = PracticeStore::DefaultPath();
    EXPECT_TRUE(path.startsWith(data.path()));
    EXPECT_TRUE(path.endsWith(QStringLiteral("procvicovani.sqlite")));
    const std::vector<PracticeAnswer> given{Answer(QStringLiteral("Francie"), true, 1000),
                                            Answer(QStringLiteral("Česko"), false, 2000, QStringLiteral("Slovensko")),
                                            Answer(QStringLiteral("Ελλάδα"), true, 3000)};
    {
        // The scope closes the first store before the second opens, so what is compared below was
        // read back from the file and not from memory.
        PracticeStore store;
        EXPECT_TRUE(store.saving());
        EXPECT_TRUE(store.problem().isEmpty()) << store.problem().toStdString();
        for (const PracticeAnswer& a : given)
            EXPECT_TRUE(store.record(a));
    }
    PracticeStore again;
    EXPECT_EQ(again.path(), path);
    const std::vector<PracticeAnswer> kept = again.answers();
    // Fatal on a mismatch, since the loop below indexes kept by the size of given. Comparing by
    // index also holds the store to returning answers in the order they were recorded.
    ASSERT_EQ(kept.size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i)
        ExpectSame(kept[i], given[i]);
    EXPECT_TRUE(again.answers(QStringLiteral("04 Česko")).empty());

    OtherProgram look(path);
    // Both queries borrow the connection that look opened, by its name. They are declared after
    // look and so are destroyed before it removes that connection.
    QSqlQuery version(QSqlDatabase::database(QStringLiteral("other-program")));
    ASSERT_TRUE(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
    EXPECT_EQ(version.value(0).toInt(), PracticeStore::SchemaVersion);
    QSqlQuery journal(QSqlDatabase::database(QStringLiteral("other-program")));
    // WAL mode is written into the database file itself, so a connection that never asked for it
    // still reports "wal".
    ASSERT_TRUE(journal.exec(QStringLiteral("PRAGMA journal_mode")) && journal.next());
    EXPECT_EQ(journal.value(0).toString(), QStringLiteral("wal"));
}

// Run only as the child of the test below: two answers, each kept as it is given, then it waits
// to be killed.
TEST(PracticeStoreChild, AnswersThenWaitsToBeKilled)
{
    // Without the variable the test skips itself. In an ordinary run of the whole suite it would
    // otherwise never end, because of the loop at its bottom.
    const QString path = qEnvironmentVariable("ORBELIA_PRACTICE_CHILD_STORE");
    if (path.isEmpty())
        GTEST_SKIP() << "run by PracticeStore.AnswersKeptWhenTheProgramIsKilledBetweenTwoAnswers";
    PracticeStore store(path);
    ASSERT_TRUE(store.record(Answer(QStringLiteral("Francie"), true, 1000)));
    ASSERT_TRUE(store.record(Answer(QStringLiteral("Itálie"), false, 2000, QStringLiteral("Španělsko"))));
    // Printed only after both record() calls have returned true, so the parent cannot kill the
    // child too early. The flush is needed because output to a pipe is buffered and the child
    // never exits by itself.
    std::fputs("kept\n", stdout);
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1); // killed here
}

TEST(PracticeStore, AnswersKeptWhenTheProgramIsKilledBetweenTwoAnswers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("procvicovani.sqlite"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORBELIA_PRACTICE_CHILD_STORE"), path);
    child.setProcessEnvironment(environment);
    // Starts this same test program again with a filter that picks the one child test. The
    // database path travels in the environment, added to a copy of the parent's own.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PracticeStoreChild.AnswersThenWaitsToBeKilled")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    // Output may arrive in pieces and gtest prints its own lines first, so it is gathered until
    // the marker appears. The loop also ends if the child exits or stays silent for ten seconds,
    // and the assertion below then prints what was said.
    while (!said.contains("kept\n") && child.state() == QProcess::Running && child.waitForReadyRead(10000))
        said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("kept\n")) << said.toStdString() << child.readAllStandardError().toStdString();
    child.kill(); // SIGKILL: no destructor, no close
    // The process must be gone before the database is opened again, as its locks on the file last
    // until then.
    ASSERT_TRUE(child.waitForFinished());

    PracticeStore store(path);
    // Shows that the killed child's file was opened itself and not given up for one beside it.
    EXPECT_EQ(store.path(), path);
    EXPECT_TRUE(store.problem().isEmpty()) << store.problem().toStdString();
    const std::vector<PracticeAnswer> kept = store.answers();
    ASSERT_EQ(kept.size(), 2u);
    ExpectSame(kept[0], Answer(QStringLiteral("Francie"), true, 1000));
    ExpectSame(kept[1], Answer(QStringLiteral("Itálie"), false, 2000, QStringLiteral("Španělsko")));
    EXPECT_TRUE(store.record(Answer(QStringLiteral("Polsko"), true, 3000)));
}

TEST(PracticeStore, LockedByAnotherProgramGoesOnUnsavedWithAMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("procvicovani.sqlite"));
    {
        PracticeStore first(path);
        ASSERT_TRUE(first.record(Answer(QStringLiteral("Francie"), true, 1000)));
    }
    OtherProgram other(path);
    // In WAL mode an exclusive transaction keeps other writers out but lets readers in. That is
    // why the store below can still read its one answer while it cannot add another.
    ASSERT_TRUE(other.run(QStringLiteral("BEGIN EXCLUSIVE")));
    {
        PracticeStore store(path);
        // What was kept is still read; nothing new is written, and the user is told.
        ASSERT_EQ(store.answers().size(), 1u);
        // The result is left unchecked; the refusal is seen in saving() and problem() just after.
        // From then on the next record() is expected to fail too.
        store.record(Answer(QStringLiteral("Itálie"), true, 2000));
        EXPECT_FALSE(store.saving());
        EXPECT_TRUE(store.problem().contains(QDir::toNativeSeparators(path))) << store.problem().toStdString();
        EXPECT_FALSE(store.record(Answer(QStringLiteral("Polsko"), true, 3000))) << "no second wait";
    }
    ASSERT_TRUE(other.run(QStringLiteral("COMMIT")));
    // A new store on the same file saves again, so the unsaved state belonged to the store object
    // and not to the file. The count of one shows that neither refused answer was written later.
    PracticeStore after(path);
    EXPECT_EQ(after.answers().size(), 1u);
    EXPECT_TRUE(after.saving());
}

// One way for a database to be unusable: make puts such a file at the path it is given, and what
// names the case in the test's name and in messages.
struct Unreadable {
    const char* what;
    std::function<void(const QString& path)> make;
};
std::ostream& operator<<(std::ostream& os, const Unreadable& c) { return os << c.what; }

class UnreadableStore : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableStore, IsLeftAsItIsAndPracticeSavesBesideIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("procvicovani.sqlite"));
    GetParam().make(path);
    // Taken after make has closed everything it opened, so a difference found at the end can only
    // come from the two stores opened in between.
    const QByteArray before = Bytes(path);
    const QString beside = dir.filePath(QStringLiteral("procvicovani-2.sqlite"));
    {
        PracticeStore store(path);
        EXPECT_EQ(store.path(), beside);
        EXPECT_TRUE(store.saving());
        EXPECT_TRUE(store.problem().contains(QDir::toNativeSeparators(path))) << store.problem().toStdString();
        EXPECT_TRUE(store.problem().contains(QDir::toNativeSeparators(beside))) << store.problem().toStdString();
        EXPECT_TRUE(store.record(Answer(QStringLiteral("Francie"), true, 1000)));
    }
    // Next time the same: the unreadable one untouched, the answers beside it.
    PracticeStore again(path);
    EXPECT_EQ(again.path(), beside);
    EXPECT_EQ(again.answers().size(), 1u);
    EXPECT_EQ(Bytes(path), before);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableStore,
    ::testing::Values(
        Unreadable{"damaged",
                   [](const QString& path) {
                       QFile f(path);
                       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                       // The length 16 is given because the text ends in a zero byte that belongs
                       // to the SQLite header and would otherwise be dropped. With 4080 bytes of
                       // filler the file has 4096 bytes: it starts like a database and then makes
                       // no sense.
                       f.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5A'));
                   }},
        Unreadable{"not_a_database",
                   [](const QString& path) {
                       QFile f(path);
                       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                       f.write("Tohle není databáze.\n");
                   }},
        Unreadable{"newer_schema",
                   [](const QString& path) {
                       {
                           // A real database made by the store itself, so that the version number
                           // raised below is the one thing that sets it apart.
                           PracticeStore store(path);
                           ASSERT_TRUE(store.record(Answer(QStringLiteral("Francie"), true, 1000)));
                       }
                       OtherProgram newer(path);
                       ASSERT_TRUE(newer.run(QStringLiteral("PRAGMA user_version=%1").arg(PracticeStore::SchemaVersion + 1)));
                       // Leaving WAL mode removes the "-wal" file. The test later checks that no
                       // such file exists, so none may be left over from the preparation.
                       ASSERT_TRUE(newer.run(QStringLiteral("PRAGMA journal_mode=DELETE")));
                   }},
        Unreadable{"another_programs_tables",
                   [](const QString& path) {
                       OtherProgram another(path);
                       // A sound SQLite file whose user_version is still 0, as in a new database.
                       // Only the foreign table shows that it is not free to use.
                       ASSERT_TRUE(another.run(QStringLiteral("CREATE TABLE notes (text TEXT)")));
                   }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PracticeStore, NothingWritableSaysSoAndKeepsNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("procvicovani.sqlite"));
    // A folder where each file would be.
    QDir(dir.path()).mkdir(QStringLiteral("procvicovani.sqlite"));
    // Numbers start at 2 because the path itself counts as the first, so the loop runs FilesTried
    // times and blocks each name beside it.
    for (int n = 2; n <= 1 + PracticeStore::FilesTried; ++n)
        QDir().mkdir(PracticeStore::PathBeside(path, n));
    PracticeStore store(path);
    EXPECT_FALSE(store.saving());
    EXPECT_TRUE(store.path().isEmpty());
    EXPECT_TRUE(store.problem().contains(QDir::toNativeSeparators(path))) << store.problem().toStdString();
    EXPECT_FALSE(store.record(Answer(QStringLiteral("Francie"), true, 1000)));
    EXPECT_TRUE(store.answers().empty());
}

TEST(QuizBestResults, TakenOverFromKvizIniOnceThenKeptInTheDatabase)
{
    TemporaryDataFolder data;
    QTemporaryDir config;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    // The map's name goes into the key as hex of its UTF-8 bytes, which keeps spaces and accents
    // out of it. "07 Evropa" with kind 1 and 10 questions gives
    // "nejlepsi/3037204576726f7061-1-10".
    const auto key = [](const QString& map, int kind, int asked) {
        return QStringLiteral("nejlepsi/") + QString::fromLatin1(map.toUtf8().toHex()) + QStringLiteral("-%1-%2").arg(kind).arg(asked);
    };
    {
        // The scope matters: QSettings writes its pending values to the file at the latest when
        // destroyed, and BestResult below has to find them there.
        QSettings old(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orbelia"), QStringLiteral("kviz"));
        old.setValue(key(QStringLiteral("07 Evropa"), 1, 10), QStringLiteral("9;42000"));
        old.setValue(key(QStringLiteral("04 Česko"), 2, 10), QStringLiteral("nesmysl"));
    }
    const std::optional<QuizResult> taken = BestResult(QStringLiteral("07 Evropa"), 1, 10);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->right, 9);
    EXPECT_EQ(taken->ms, 42000);
    EXPECT_FALSE(BestResult(QStringLiteral("04 Česko"), 2, 10).has_value()) << "a value edited into nonsense";

    // Read once: what the old file says later changes nothing, and the old file stays.
    {
        QSettings old(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orbelia"), QStringLiteral("kviz"));
        // Ten right in 1000 ms would beat the nine taken over, so reading the file a second time
        // would show at once as 10 instead of 9.
        old.setValue(key(QStringLiteral("07 Evropa"), 1, 10), QStringLiteral("10;1000"));
    }
    EXPECT_EQ(BestResult(QStringLiteral("07 Evropa"), 1, 10)->right, 9);
    // More right answers win over a shorter time: ten in 50000 ms replace nine in 42000 ms.
    EXPECT_EQ(KeepBestResult(QStringLiteral("07 Evropa"), 1, {10, 10, 50000}).right, 10);
    EXPECT_EQ(BestResult(QStringLiteral("07 Evropa"), 1, 10)->ms, 50000);
    EXPECT_TRUE(QFileInfo::exists(config.path() + QStringLiteral("/Orbelia/kviz.ini")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString());
}

} // namespace
