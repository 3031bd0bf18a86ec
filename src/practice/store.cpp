/*
 * Keeps practice answers and best quiz results in SQLite, through one named Qt connection per
 * object. The constructor tries the wanted file and then numbered ones beside it, and tryOpen()
 * examines each before changing anything in it. Two flags carry the outcome: m_open allows
 * reading, and writing needs m_saving as well. A failed write of an answer clears m_saving for the
 * rest of the object's life, while reading goes on.
 */
#include "practice/store.h"

#include "quiz/best.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace {

// Busy means a lock held by another connection, locked a conflict inside the same connection or a
// shared cache. Both are treated as "in use" and not as damage.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

// SQLite's primary result code behind a Qt error (extended codes carry it in the low byte).
int ResultCode(const QSqlError& error)
{
    // Qt gives the code as text. An extended code such as 261 becomes 261 & 0xFF = 5, which is
    // busy; text that is no number gives -1 and matches none of the codes.
    bool read = false;
    const int code = error.nativeErrorCode().toInt(&read);
    return read ? code & 0xFF : -1;
}

// Decides between giving up for now and trying another file: a lock passes, a damaged file does
// not mend itself.
bool IsLock(const QSqlError& error)
{
    const int code = ResultCode(error);
    return code == SqliteBusy || code == SqliteLocked;
}

QString Named(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString WhyUnreadable(const QSqlError& error)
{
    const int code = ResultCode(error);
    if (code == SqliteCorrupt || code == SqliteNotADatabase)
        return QStringLiteral("soubor je poškozený");
    return QStringLiteral("nelze ji otevřít: %1").arg(error.text());
}

// One statement; its error, if any, where the caller asks for it.
bool Run(QSqlDatabase& db, const QString& sql, QSqlError* error = nullptr)
{
    // The query lives only inside this function, so its statement is closed before the next one,
    // such as a COMMIT, is run.
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    if (error)
        *error = query.lastError();
    return false;
}

} // namespace

QString PracticeStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/procvicovani.sqlite");
}

// Only the last suffix is split off: "a.b.sqlite" with 2 gives "a.b-2.sqlite", and "data" gives
// "data-2". The number is formatted on its own, so a "%1" in the file name is left alone.
QString PracticeStore::PathBeside(const QString& path, int n)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(stem + QStringLiteral("-%1").arg(n) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
}

// The object's address in the connection name keeps two stores that exist at the same time from
// sharing one Qt connection.
PracticeStore::PracticeStore(const QString& path)
    : m_connection(QStringLiteral("orbelia-practice-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
{
    QString firstWhy;
    // 1 is the wanted file itself, and 2 to 10 are the FilesTried files beside it.
    for (int n = 1; n <= 1 + FilesTried; ++n) {
        const QString candidate = n == 1 ? path : PathBeside(path, n);
        QString why;
        const Opened opened = tryOpen(candidate, why);
        if (opened == Opened::Yes) {
            // Set before the import, which can still meet a lock. Then only saving is off, and
            // earlier answers can be read.
            m_open = true;
            m_path = candidate;
            // The three texts are filled in by one arg() call, so a percent sign in a path is not
            // taken for a placeholder.
            if (n > 1)
                m_problem = QStringLiteral("Databázi procvičování %1 nelze přečíst (%2). Zůstává, jak je; odpovědi "
                                           "se ukládají do %3.")
                                .arg(Named(path), firstWhy, Named(candidate));
            if (!importQuizResults()) {
                m_saving = false;
                m_problem = lockedSaying(candidate);
            }
            return;
        }
        // A lock ends the search, so no second database is started beside a file that is merely in
        // use. m_open stays false: nothing is read or written.
        if (opened == Opened::Locked) {
            m_problem = lockedSaying(candidate);
            return;
        }
        // The message names the wanted file, so it needs that file's reason and not that of the
        // last one tried.
        if (n == 1)
            firstWhy = why;
    }
    m_problem = QStringLiteral("Databázi procvičování %1 nelze přečíst (%2). Zůstává, jak je; odpovědi se "
                               "tentokrát neukládají.")
                    .arg(Named(path), firstWhy);
}

PracticeStore::~PracticeStore()
{
    if (QSqlDatabase::contains(m_connection)) {
        // The handle is a temporary that is gone at the end of this line. removeDatabase() needs
        // that, as no handle may still use the connection.
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// Goes from checks that only read to steps that write: kind of path, version, integrity, foreign
// tables, then journal mode and tables. A new check belongs before the journal mode, or a refused
// file would already have been changed.
PracticeStore::Opened PracticeStore::tryOpen(const QString& path, QString& why)
{
    // Each try starts from a closed connection: a file that failed is let go of at once.
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
    const QFileInfo info(path);
    // A folder of that name is refused here. A missing path is fine, since SQLite makes the file.
    if (info.exists() && !info.isFile()) {
        why = QStringLiteral("není to soubor");
        return Opened::Unreadable;
    }
    // SQLite makes a missing file but not a missing folder.
    QDir().mkpath(info.absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    // Set before open(), because connection options take effect when the connection is opened.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open()) {
        why = WhyUnreadable(db.lastError());
        return IsLock(db.lastError()) ? Opened::Locked : Opened::Unreadable;
    }
    // Closes the connection but leaves its name registered, because `db` and the queries still
    // refer to it here. The next try or the destructor removes it.
    const auto failed = [&](const QSqlError& error) {
        why = WhyUnreadable(error);
        db.close();
        return IsLock(error) ? Opened::Locked : Opened::Unreadable;
    };

    // Looked at before anything is written: a file that is not ours stays as it is.
    QSqlQuery version(db);
    // SQLite reads the file only when a statement needs it, so a file that is no database usually
    // shows itself here and not in open().
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return failed(version.lastError());
    const int found = version.value(0).toInt();
    // Ends the read, so that this statement holds nothing open when the later ones run.
    version.finish();
    // With SchemaVersion 1, a file marked 2 is refused, while 0 and 1 go on to the next check.
    if (found > SchemaVersion) {
        why = QStringLiteral("zapsal ji novější program");
        db.close();
        return Opened::Unreadable;
    }
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next())
        return failed(check.lastError());
    // A sound file gives the single row "ok". Anything else in the first row describes damage, so
    // further rows need not be read.
    if (check.value(0).toString() != QLatin1String("ok")) {
        why = QStringLiteral("soubor je poškozený");
        db.close();
        return Opened::Unreadable;
    }
    check.finish();
    // 0 is SQLite's default, so it marks a new file as well as another program's database. Only an
    // empty schema is taken as new; a single foreign table is enough to refuse the file.
    if (found == 0) {
        QSqlQuery tables(db);
        if (!tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !tables.next())
            return failed(tables.lastError());
        if (tables.value(0).toInt() > 0) {
            why = QStringLiteral("není to databáze procvičování");
            db.close();
            return Opened::Unreadable;
        }
    }

    // A log beside the file, so that a write is whole or not at all, even when killed.
    QSqlQuery wal(db);
    // This mode is stored in the file itself, which is why it comes after all the checks.
    if (!wal.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        return failed(wal.lastError());
    wal.finish();
    QSqlError error;
    // Unlike the journal mode, this holds for the connection only and has to be set at each
    // opening. With FULL, the log is synced at every commit.
    if (!Run(db, QStringLiteral("PRAGMA synchronous=FULL"), &error))
        return failed(error);
    if (found == 0 && !makeTables())
        return failed(db.lastError());
    return Opened::Yes;
}

// Tables and version number go in as one transaction, so a file marked with the version has all
// its tables. IF NOT EXISTS covers two programs that both saw version 0: the second waits for the
// lock and then finds the tables made.
bool PracticeStore::makeTables()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // IMMEDIATE takes the write lock at once, so waiting for another program happens here and not
    // halfway through.
    if (!Run(db, QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    const bool made =
        Run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS answers (id INTEGER PRIMARY KEY, at INTEGER NOT NULL, "
                               "map TEXT NOT NULL, item TEXT NOT NULL, kind INTEGER NOT NULL, options INTEGER NOT NULL, "
                               "given TEXT NOT NULL, right INTEGER NOT NULL, response_ms INTEGER NOT NULL, "
                               "fact TEXT NOT NULL)"))
        && Run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS answers_map ON answers (map, id)"))
        && Run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS quiz_best (map TEXT NOT NULL, kind INTEGER NOT NULL, "
                                  "asked INTEGER NOT NULL, right INTEGER NOT NULL, ms INTEGER NOT NULL, "
                                  "PRIMARY KEY (map, kind, asked))"))
        && Run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS imported (what TEXT PRIMARY KEY)"))
        && Run(db, QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion));
    if (!made) {
        Run(db, QStringLiteral("ROLLBACK"));
        return false;
    }
    return Run(db, QStringLiteral("COMMIT"));
}

QString PracticeStore::lockedSaying(const QString& path)
{
    return QStringLiteral("Databázi procvičování %1 teď používá jiný program. Procvičování pokračuje, ale odpovědi "
                          "se tentokrát neukládají.")
        .arg(Named(path));
}

// False stands for a lock alone. After other failures the result is still true, so answers go on
// being saved, and without the row in `imported` the import is tried again at the next opening.
bool PracticeStore::importQuizResults()
{
    // The quiz kept its best results in kviz.ini before: they are taken over once, and the old
    // file stays as it is.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    {
        // In a block of its own, so that this read is closed before the transaction begins.
        QSqlQuery done(db);
        if (!done.exec(QStringLiteral("SELECT 1 FROM imported WHERE what = 'kviz.ini'")))
            return !IsLock(done.lastError());
        if (done.next())
            return true;
    }
    QSettings old(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orbelia"), QStringLiteral("kviz"));
    old.beginGroup(QStringLiteral("nejlepsi"));
    const QStringList keys = old.childKeys();
    QSqlError error;
    if (!Run(db, QStringLiteral("BEGIN IMMEDIATE"), &error))
        return !IsLock(error); // taken over another time
    for (const QString& key : keys) {
        // The map's name in hexadecimal UTF-8, the kind, the round size: "4d617061-1-10".
        const QStringList parts = key.split(QLatin1Char('-'));
        // The value holds the right answers and the milliseconds: "7;45000" under a key ending in
        // "-10" is 7 right of 10 in 45 seconds.
        const QStringList value = old.value(key).toString().split(QLatin1Char(';'));
        bool kindRead = false, askedRead = false, rightRead = false, msRead = false;
        // An entry that does not fit the pattern is passed over, and the others are still taken.
        if (parts.size() != 3 || value.size() != 2)
            continue;
        const QString map = QString::fromUtf8(QByteArray::fromHex(parts[0].toLatin1()));
        const QuizResult result{value[0].toInt(&rightRead), parts[2].toInt(&askedRead), value[1].toLongLong(&msRead)};
        const int kind = parts[1].toInt(&kindRead);
        if (!kindRead || !askedRead || !rightRead || !msRead || result.right < 0 || result.right > result.asked
            || result.ms < 0)
            continue;
        QSqlQuery insert(db);
        // IGNORE lets a result already in the table win over the old file's.
        insert.prepare(QStringLiteral("INSERT OR IGNORE INTO quiz_best (map, kind, asked, right, ms) VALUES (?, ?, ?, ?, ?)"));
        insert.addBindValue(map);
        insert.addBindValue(kind);
        insert.addBindValue(result.asked);
        insert.addBindValue(result.right);
        insert.addBindValue(result.ms);
        insert.exec();
    }
    // The marker goes into the same transaction as the results. If another program finished the
    // import in between, the primary key refuses the marker and the rollback drops these rows.
    if (Run(db, QStringLiteral("INSERT INTO imported (what) VALUES ('kviz.ini')")) && Run(db, QStringLiteral("COMMIT")))
        return true;
    Run(db, QStringLiteral("ROLLBACK"));
    return true;
}

// `where` becomes part of the SQL, so it must be fixed text; the map's name is bound. A null `map`
// means there is no placeholder to bind. A closed store or a failed query gives an empty list,
// just like a map without answers.
std::vector<PracticeAnswer> PracticeStore::select(const QString& where, const QString& map) const
{
    std::vector<PracticeAnswer> out;
    if (!m_open)
        return out;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // The id grows with each insert, so the order is that of answering even if the clock was set
    // back between two answers.
    query.prepare(QStringLiteral("SELECT at, map, item, kind, options, given, right, response_ms, fact FROM answers ")
                  + where + QStringLiteral(" ORDER BY id"));
    if (!map.isNull())
        query.addBindValue(map);
    if (!query.exec())
        return out;
    while (query.next()) {
        PracticeAnswer a;
        a.at = query.value(0).toLongLong();
        a.map = query.value(1).toString();
        a.item = query.value(2).toString();
        a.kind = query.value(3).toInt();
        a.options = query.value(4).toInt();
        a.given = query.value(5).toString();
        a.right = query.value(6).toInt() != 0;
        a.responseMs = query.value(7).toLongLong();
        a.fact = query.value(8).toString();
        out.push_back(std::move(a));
    }
    return out;
}

std::vector<PracticeAnswer> PracticeStore::answers() const
{
    return select(QString(), QString());
}

std::vector<PracticeAnswer> PracticeStore::answers(const QString& map) const
{
    // A null name becomes an empty one, because select() takes null to mean "no condition" and
    // would leave the placeholder unbound.
    return select(QStringLiteral("WHERE map = ?"), map.isNull() ? QStringLiteral("") : map);
}

void PracticeStore::stopSaving(const QString& why)
{
    // Nothing sets this back to true, so later answers return at once and do not each wait
    // BusyTimeoutMs for the same lock.
    m_saving = false;
    m_problem = QStringLiteral("Odpověď se nepodařilo uložit do %1 (%2). Procvičování pokračuje, ale odpovědi se "
                               "tentokrát neukládají.")
                    .arg(Named(m_path), why);
}

// Either the whole row is committed or nothing is kept. Each failure after BEGIN rolls back, so
// the connection is not left inside an open transaction.
bool PracticeStore::record(const PracticeAnswer& answer)
{
    if (!saving())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlError error;
    if (!Run(db, QStringLiteral("BEGIN IMMEDIATE"), &error)) {
        stopSaving(IsLock(error) ? QStringLiteral("používá ji jiný program") : error.text());
        return false;
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO answers (at, map, item, kind, options, given, right, response_ms, fact) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(answer.at);
    insert.addBindValue(answer.map);
    insert.addBindValue(answer.item);
    insert.addBindValue(answer.kind);
    insert.addBindValue(answer.options);
    // A null string would be bound as NULL, which the column refuses. This is a usual case: a
    // right answer arrives with a null `given`, and `fact` is null unless a fact was asked.
    insert.addBindValue(answer.given.isNull() ? QStringLiteral("") : answer.given);
    insert.addBindValue(answer.right ? 1 : 0);
    insert.addBindValue(answer.responseMs);
    insert.addBindValue(answer.fact.isNull() ? QStringLiteral("") : answer.fact);
    if (!insert.exec()) {
        // Copied first, because the message is made after the query has been finished and the
        // rollback run.
        error = insert.lastError();
        insert.finish();
        Run(db, QStringLiteral("ROLLBACK"));
        stopSaving(error.text());
        return false;
    }
    // The statement is closed before the commit, so it cannot stand in its way.
    insert.finish();
    if (!Run(db, QStringLiteral("COMMIT"), &error)) {
        Run(db, QStringLiteral("ROLLBACK"));
        stopSaving(IsLock(error) ? QStringLiteral("používá ji jiný program") : error.text());
        return false;
    }
    return true;
}

// A closed store, a failed query and a missing row all give nullopt, so the caller sees "no best
// result yet" in each case.
std::optional<QuizResult> PracticeStore::bestResult(const QString& mapName, int kind, int asked) const
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT right, ms FROM quiz_best WHERE map = ? AND kind = ? AND asked = ?"));
    query.addBindValue(mapName.isNull() ? QStringLiteral("") : mapName);
    query.addBindValue(kind);
    query.addBindValue(asked);
    if (!query.exec() || !query.next())
        return std::nullopt;
    const QuizResult result{query.value(0).toInt(), asked, query.value(1).toLongLong()};
    if (result.right < 0 || result.right > asked || result.ms < 0)
        return std::nullopt; // edited by hand into something else: as if none were kept
    return result;
}

// Does not compare with the old result: REPLACE overwrites the row for the same map, kind and
// round size, so the caller decides what is better. A failure here leaves saving on, unlike one in
// record().
bool PracticeStore::keepBestResult(const QString& mapName, int kind, const QuizResult& result)
{
    if (!saving())
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO quiz_best (map, kind, asked, right, ms) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(mapName.isNull() ? QStringLiteral("") : mapName);
    query.addBindValue(kind);
    query.addBindValue(result.asked);
    query.addBindValue(result.right);
    query.addBindValue(result.ms);
    return query.exec();
}
