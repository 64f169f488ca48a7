#include "shell/database_recovery.h"

#include "shell/rollback_journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>

namespace vanto::shell {
namespace {

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

// Runs body on a connection of its own to the file at path, closed and
// removed afterwards; body's text is returned.
template <typename F>
QString withConnection(const QString& path, bool readOnly, F&& body) {
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("vanto-recovery-%1").arg(++counter);
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (readOnly) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        result = db.open() ? body(db) : db.lastError().text().trimmed();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// The first read of a connection: SQLite takes back a write left in a hot
// journal here. Empty when the read succeeds, else the database's text.
QString firstRead(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("select count(*) from sqlite_master")) && q.next()) return {};
    const QString text = q.lastError().databaseText().trimmed();
    return text.isEmpty() ? QStringLiteral("the database could not be read") : text;
}

// The fault of the database at path once SQLite opened it read-write (and so
// took back what a journal beside it holds), or an empty text.
QString faultAfterOpen(const QString& path) {
    return withConnection(path, false, [](const QSqlDatabase& db) {
        const QString read = firstRead(db);
        return read.isEmpty() ? integrityFault(db) : read;
    });
}

// The copies of the database (and of its journal, when withJournal) in a
// private folder, or an empty path when they cannot be made.
QString trialCopy(const QTemporaryDir& folder, const QString& databasePath, bool withJournal) {
    const QString copy = QDir(folder.path()).filePath(QFileInfo(databasePath).fileName());
    QFile::remove(copy);
    QFile::remove(journalPath(copy));
    if (!QFile::copy(databasePath, copy)) return {};
    if (withJournal && !QFile::copy(journalPath(databasePath), journalPath(copy))) return {};
    return copy;
}

const QString kProjectsKept = QStringLiteral("your projects are kept in their work files and lose nothing");

} // namespace

QString journalPath(const QString& databasePath) { return databasePath + QStringLiteral("-journal"); }

QString integrityFault(const QSqlDatabase& db) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("pragma integrity_check(8)"))) return q.lastError().databaseText().trimmed();
    QString fault;
    while (q.next()) {
        const QString line = q.value(0).toString().trimmed();
        if (line.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0) return {};
        // "*** in database main ***" names no fault; the lines after it do.
        if (fault.isEmpty() && !line.startsWith(QLatin1String("***"))) fault = line;
    }
    if (!fault.isEmpty()) return fault;
    const QString error = q.lastError().databaseText().trimmed();
    return error.isEmpty() ? QStringLiteral("the integrity check failed") : error;
}

QString takeBackInterruptedWrite(const QString& databasePath) {
    const QString journal = journalPath(databasePath);
    // An empty journal holds no write; SQLite ignores it as well.
    if (QFileInfo(journal).size() <= 0) return {};
    const QString file = shownPath(databasePath), shownJournal = shownPath(journal);

    // First what the two files' headers and the journal's records tell: a
    // journal written for a file of another size or page size never reaches
    // a copy, let alone the file. Then the trial: the pair as SQLite would
    // take it back, on copies. Without a place for the copies the file is
    // taken back in place, as any open of the program would, and judged
    // afterwards like any other.
    const QString mismatch = journalMismatch(databasePath, journal);
    QTemporaryDir folder;
    const QString trial = mismatch.isEmpty() && folder.isValid() ? trialCopy(folder, databasePath, true) : QString();
    const QString fault = trial.isEmpty() ? mismatch : faultAfterOpen(trial);
    if (!fault.isEmpty()) {
        // A journal that belongs to its file takes it back to a whole
        // database. When the file is whole without the journal, the journal
        // was written for another file.
        const QString alone = folder.isValid() ? trialCopy(folder, databasePath, false) : QString();
        const QString faultAlone = alone.isEmpty() ? QString() : faultAfterOpen(alone);
        const bool wholeAlone = alone.isEmpty() ? !mismatch.isEmpty() : faultAlone.isEmpty();
        if (wholeAlone)
            return QStringLiteral("The database file '%1' cannot take back the unfinished write recorded in the "
                                  "journal '%2' beside it: that journal does not belong to this file (taking it "
                                  "back would damage the file: %3). Delete the journal '%2' (%4), then try again.")
                .arg(file, shownJournal, fault, kProjectsKept);
        return QStringLiteral("The database file '%1' is damaged or is not a database (%2), and the journal '%3' "
                              "beside it does not mend it. Put a copy of the VantoData.db that came with the "
                              "program there and delete the journal '%3' (%4), then try again.")
            .arg(file, mismatch.isEmpty() ? fault : faultAlone, shownJournal, kProjectsKept);
    }

    const QString failure = withConnection(databasePath, false, firstRead);
    if (failure.isEmpty()) return {};
    // A read-only file, or one SQLite may not write for another reason.
    return QStringLiteral("The database file '%1' holds an unfinished write, recorded in the journal '%2' beside it, "
                          "that the program cannot take back (%3). Give the file and its folder write access, then "
                          "try again.")
        .arg(file, shownJournal, failure);
}

} // namespace vanto::shell
