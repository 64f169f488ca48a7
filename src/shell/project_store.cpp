#include "shell/project_store.h"

#include "common/error.h"
#include "common/checked_math.h"
#include "common/numtext.h"
#include "shell/database_lock.h"
#include "shell/database_recovery.h"
#include "shell/text_convert.h"
#include "platform/app_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <atomic>

namespace vanto::shell {
namespace {

constexpr const char* kDatabaseFile = "VantoData.db";
constexpr const char* kLockFile = "VantoData.db.lock";
constexpr int kSqliteReadOnly = 8;  // SQLITE_READONLY, the low byte of its extended codes
constexpr int kSqliteFull = 13;     // SQLITE_FULL: the disk (or the file's largest size) is reached

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("vanto-project-%1").arg(++counter);
}

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

// ---- SQL text of the project tables, built from their column table ---------

QString sqlName(ProjectTable table) { return qs(tableName(table)); }

// The table's column names from position first on, joined by ",".
QString columnList(ProjectTable table, std::size_t first = 0) {
    const auto columns = columnsOf(table);
    QStringList names;
    for (std::size_t i = first; i < columns.size(); ++i) names << qs(columns[i].name);
    return names.join(',');
}

// "insert into T (c1,...) values (?,...)" for the columns from first on.
QString insertSql(ProjectTable table, std::size_t first) {
    const std::size_t count = columnsOf(table).size() - first;
    QStringList marks;
    for (std::size_t i = 0; i < count; ++i) marks << QStringLiteral("?");
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(sqlName(table), columnList(table, first), marks.join(','));
}

// "update T set c1=?,..." for the columns from first on (no where clause).
QString updateSql(ProjectTable table, std::size_t first) {
    const auto columns = columnsOf(table);
    QStringList sets;
    for (std::size_t i = first; i < columns.size(); ++i) sets << qs(columns[i].name) + QStringLiteral("=?");
    return QStringLiteral("update %1 set %2").arg(sqlName(table), sets.join(','));
}

// "select c0,c1,... from T" in column order.
QString selectSql(ProjectTable table) {
    return QStringLiteral("select %1 from %2").arg(columnList(table), sqlName(table));
}

ProjectStore::StoredRow storedRow(const QSqlQuery& q, std::size_t columns) {
    ProjectStore::StoredRow row;
    row.reserve(qsizetype(columns));
    for (std::size_t i = 0; i < columns; ++i) row << q.value(int(i));
    return row;
}

DesignValues rowTexts(const ProjectStore::StoredRow& row, ProjectTable table) {
    const auto columns = columnsOf(table);
    DesignValues texts(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) texts[i] = columnString(row[qsizetype(i)], columns[i].kind);
    return texts;
}

// "A", "A and B", "A, B and C".
QString listed(const QStringList& names) {
    if (names.size() < 2) return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

// The technical-data tables the rating reads beside the project tables.
constexpr const char* kTechnicalDataTables[] = {"TechData", "polyFactors", "MATechData", "qry_ModelSize", "Ewatts"};

// What to do about a database the program cannot use. The project tables
// are scratch tables: projects live in their work files, so a fresh copy of
// the database loses nothing.
const QString kDatabaseRemedy =
    QStringLiteral("Put a copy of the VantoData.db that came with the program there (your projects are kept in "
                   "their work files and lose nothing), then try again.");

// What keeps the database from serving the program, worded to follow the
// file's name ("has no table Ewatts; no column HDPAJ in its table
// FileData"): every missing project or technical-data table and every
// missing column of a project table that is there; empty when nothing does.
// sqlError receives a failing read.
QString schemaProblem(const QSqlDatabase& db, QString& sqlError) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select name from sqlite_master where type='table'"))) {
        sqlError = q.lastError().databaseText().trimmed();
        return {};
    }
    QStringList tables;
    while (q.next()) tables << q.value(0).toString();
    QStringList missingTables, problems;
    for (auto t : {ProjectTable::JobData, ProjectTable::FileData, ProjectTable::MAFieldData}) {
        const QString table = sqlName(t);
        if (!tables.contains(table, Qt::CaseInsensitive)) {
            missingTables << table;
            continue;
        }
        if (!q.exec(QStringLiteral("pragma table_info(%1)").arg(table))) {
            sqlError = q.lastError().databaseText().trimmed();
            return {};
        }
        QStringList present, missing;
        while (q.next()) present << q.value(QStringLiteral("name")).toString();
        for (const Column& c : columnsOf(t))
            if (!present.contains(qs(c.name), Qt::CaseInsensitive)) missing << qs(c.name);
        if (!missing.isEmpty())
            problems << QStringLiteral("no column%1 %2 in its table %3")
                            .arg(missing.size() == 1 ? "" : "s", listed(missing), table);
    }
    for (const char* name : kTechnicalDataTables)
        if (!tables.contains(QLatin1String(name), Qt::CaseInsensitive)) missingTables << QLatin1String(name);
    if (!missingTables.isEmpty())
        problems.prepend(QStringLiteral("no table%1 %2").arg(missingTables.size() == 1 ? "" : "s",
                                                              listed(missingTables)));
    if (problems.isEmpty()) return {};
    return QStringLiteral("has ") + problems.join(QStringLiteral("; "));
}

// Why the open database cannot serve the program, as the whole message:
// the file, what is wrong with it and what to do; empty when it can.
QString databaseProblem(const QSqlDatabase& db, const QString& path) {
    const QString file = QStringLiteral("The database file '%1'").arg(shownPath(path));
    // A journal still beside the file goes with it when the file is replaced.
    const QString journal = journalPath(path);
    const QString remedy =
        QFileInfo::exists(journal)
            ? QStringLiteral("Put a copy of the VantoData.db that came with the program there and delete the journal "
                             "'%1' (your projects are kept in their work files and lose nothing), then try again.")
                  .arg(shownPath(journal))
            : kDatabaseRemedy;
    const auto refused = [&](const QString& what) { return file + what + QStringLiteral(". ") + remedy; };
    if (!db.isOpen()) return refused(QStringLiteral(" cannot be opened: %1").arg(db.lastError().text().trimmed()));
    // Whole first: a damaged file may also seem to lack tables.
    QString sqlError;
    const QString tables = schemaProblem(db, sqlError);
    const QString fault = sqlError.isEmpty() ? integrityFault(db) : sqlError;
    if (!fault.isEmpty()) return refused(QStringLiteral(" is damaged or is not a database (%1)").arg(fault));
    if (!tables.isEmpty()) return refused(QStringLiteral(" ") + tables);
    return {};
}

QString missingDatabaseText(const QString& path) {
    return QStringLiteral("Could not find the database file '%1'. %2").arg(shownPath(path), kDatabaseRemedy);
}

// Runs body; any failure inside is raised again with the operation's source
// (a full disk keeps its number).
template <typename F>
auto guarded(const char* source, F&& body) {
    try {
        return body();
    } catch (const Error& e) {
        throw e.rethrownAs(e.number() == kErrDiskFull ? kErrDiskFull : kAppError, source);
    } catch (const std::exception& e) {
        throw Error(kAppError, source, e.what());
    }
}

} // namespace

std::string columnString(const QVariant& value, ColumnKind kind) {
    if (value.isNull()) return {};
    switch (kind) {
    case ColumnKind::Single: return formatNumber(value.toDouble());
    case ColumnKind::YesNo: return value.toDouble() != 0 ? "True" : "False";
    case ColumnKind::Auto: return std::to_string(value.toLongLong());
    case ColumnKind::Text: break;
    }
    // The texts of a project are mostly ASCII, which needs no conversion.
    const QString text = value.toString();
    std::string ascii(std::size_t(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() >= 0x80) return ss(text);
        ascii[std::size_t(i)] = static_cast<char>(text[i].unicode());
    }
    return ascii;
}

QString columnText(const QVariant& value, ColumnKind kind) {
    if (kind == ColumnKind::Text && !value.isNull()) return value.toString();
    return qs(columnString(value, kind));
}

QVariant storedValue(std::string_view text, ColumnKind kind) {
    if (text.empty()) return QVariant(QMetaType(QMetaType::Double));
    if (kind == ColumnKind::Single) return QVariant(static_cast<double>(checked::single(textToNumber(text))));
    return storedValue(qs(text), kind);
}

QVariant storedValue(const QString& text, ColumnKind kind) {
    if (text.isEmpty()) return QVariant(QMetaType(QMetaType::Double));
    switch (kind) {
    case ColumnKind::Single: return storedValue(std::string_view(ss(text)), kind);
    case ColumnKind::YesNo: {
        const QString t = text.trimmed();
        if (t.compare("True", Qt::CaseInsensitive) == 0 || t.compare("Yes", Qt::CaseInsensitive) == 0) return 1;
        if (t.compare("False", Qt::CaseInsensitive) == 0 || t.compare("No", Qt::CaseInsensitive) == 0) return 0;
        return textToNumber(t.toStdString()) != 0 ? 1 : 0;
    }
    case ColumnKind::Auto: return text.toLongLong();
    case ColumnKind::Text: break;
    }
    return text;
}

ProjectStore::ProjectStore(ProjectState& state) : state_(state) {}

ProjectStore::~ProjectStore() { close(); }

void ProjectStore::lockDatabase() {
    const QString folder = platform::programFolder();
    const QString lockPath = QDir(folder).filePath(kLockFile);
    if (lock_ && lock_->fileName() == lockPath) return;
    lock_.reset();
    lock_ = takeDatabaseLock(folder, lockPath, QDir(folder).filePath(kDatabaseFile), "ConnectDatabase");
}

void ProjectStore::ConnectDatabase() {
    close();
    // Before anything touches the file: a store that is refused changes
    // nothing of the other program's project.
    lockDatabase();
    const QString path = QDir(platform::programFolder()).filePath(kDatabaseFile);
    if (!QFileInfo(path).isFile())
        throw Error(kAppError, "ConnectDatabase", missingDatabaseText(path).toStdString());

    // A write a killed program left unfinished is taken back first, as the
    // open below would, but only into the file it was written for.
    if (const QString refusal = takeBackInterruptedWrite(path); !refusal.isEmpty())
        throw Error(kAppError, "ConnectDatabase", refusal.toStdString());

    const QString name = nextConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Opening is lazy: the first reads tell whether this is a whole
        // database with every table and column the program needs.
        db.open();
        const QString problem = databaseProblem(db, path);
        if (!problem.isEmpty()) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw Error(kAppError, "ConnectDatabase", problem.toStdString());
        }
    }
    connectionName_ = name;
    databasePath_ = path;
    try {
        DeleteAllfromDB();
    } catch (const Error& e) {
        close();
        throw e.rethrownAs(kAppError, "ConnectDatabase");
    }
}

void ProjectStore::checkDatabase() const {
    const QString path = QDir(platform::programFolder()).filePath(kDatabaseFile);
    if (!QFileInfo(path).isFile())
        throw Error(kAppError, "CheckDatabase", missingDatabaseText(path).toStdString());
    // A read-only open cannot take back a write a killed program left
    // unfinished, and would take the sound file for a damaged one.
    if (const QString refusal = takeBackInterruptedWrite(path); !refusal.isEmpty())
        throw Error(kAppError, "CheckDatabase", refusal.toStdString());
    const QString name = nextConnectionName();
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Reads only: past the taking back above, the check never changes
        // the file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
        problem = databaseProblem(db, path);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!problem.isEmpty()) throw Error(kAppError, "CheckDatabase", problem.toStdString());
}

void ProjectStore::close() {
    if (connectionName_.isEmpty()) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
}

bool ProjectStore::isOpen() const {
    return !connectionName_.isEmpty() && QSqlDatabase::database(connectionName_, false).isOpen();
}

QSqlDatabase ProjectStore::database() const {
    return connectionName_.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(connectionName_, false);
}

QString ProjectStore::databasePath() const { return databasePath_; }

void ProjectStore::raiseSql(const char* source, const QSqlError& error) const {
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    if (code == kSqliteFull) {
        const QString path =
            databasePath_.isEmpty() ? QDir(platform::programFolder()).filePath(kDatabaseFile) : databasePath_;
        // SQLite undoes the statement (or the whole transaction) that ran
        // out of room, and every caller's transaction or savepoint the rest.
        throw Error(kErrDiskFull, source,
                    QStringLiteral("The disk that holds the project database '%1' is full: the command stopped "
                                   "there and changed nothing. Free some space on that disk, then try again.")
                        .arg(shownPath(path))
                        .toStdString());
    }
    QString text = error.text().trimmed();
    if (code == kSqliteReadOnly)
        text = QStringLiteral("The database file '%1' is read-only, so the program cannot keep the open project in "
                              "it. Give the file write access, or copy the program to a folder where you may write.")
                   .arg(shownPath(databasePath_));
    if (text.isEmpty()) text = QStringLiteral("Database error");
    throw Error(kAppError, source, text.toStdString());
}

void ProjectStore::exec(QSqlQuery& q, const char* source) const {
    if (!q.exec()) raiseSql(source, q.lastError());
}

QSqlDatabase ProjectStore::requireOpen(const char* source) const {
    if (!isOpen()) throw Error(kAppError, source, "The project database is not open.");
    return database();
}

qint64 ProjectStore::saveDesign(ProjectTable table, const DesignValues& values, qint64 designKey) {
    const char* source = "SaveDataDBFromInput";
    return guarded(source, [&]() -> qint64 {
        QSqlDatabase db = requireOpen(source);
        const auto columns = columnsOf(table);
        if (values.size() < columns.size()) raiseSubscriptOutOfRange(source);

        const bool isNew = designKey == 0;
        QSqlQuery q(db);
        q.prepare(isNew ? insertSql(table, 1) : updateSql(table, 1) + QStringLiteral(" where ID=?"));
        for (std::size_t i = 1; i < columns.size(); ++i) q.addBindValue(storedValue(std::string_view(values[i]), columns[i].kind));
        if (!isNew) q.addBindValue(designKey);
        exec(q, source);
        if (isNew) return q.lastInsertId().toLongLong();
        // SQLite reports success when no row matched: the design was
        // deleted from the list while its window held it.
        if (q.numRowsAffected() != 1)
            throw Error(kAppError, source,
                        "The design to update is no longer in the project: it was deleted from the design list. "
                        "Save As New stores it again.");
        return designKey;
    });
}

qint64 ProjectStore::SaveDataDBFromInput(bool isNew, qint64 designKey) {
    return saveDesign(ProjectTable::FileData, state_.designValues, isNew ? 0 : designKey);
}

void ProjectStore::DeleteAllfromDB() {
    const char* source = "DeleteAllfromDB";
    guarded(source, [&] {
        QSqlDatabase db = requireOpen(source);
        // A savepoint makes the three deletes one step, also inside the
        // transaction of a work-file read.
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("savepoint delete_all"))) raiseSql(source, q.lastError());
        for (const char* sql : {"Delete from JobData", "Delete from FileData", "Delete from MAFieldData"}) {
            if (!q.exec(QString::fromLatin1(sql))) {
                const QSqlError error = q.lastError();
                q.exec(QStringLiteral("rollback to delete_all"));
                q.exec(QStringLiteral("release delete_all"));
                raiseSql(source, error);
            }
        }
        if (!q.exec(QStringLiteral("release delete_all"))) raiseSql(source, q.lastError());
    });
}

void ProjectStore::DeleteDesignfromDB(qint64 designKey, ProjectTable table) {
    const char* source = "DeleteDesignfromDB";
    guarded(source, [&] {
        QSqlDatabase db = requireOpen(source);
        QSqlQuery q(db);
        q.prepare(table == ProjectTable::MAFieldData ? QStringLiteral("delete from MAFieldData where ID=?")
                                                     : QStringLiteral("delete from FileData where ID=?"));
        q.addBindValue(designKey);
        exec(q, source);
    });
}

void ProjectStore::DelayLoop() {
    // The job record and the work-file writer share this one connection, so a
    // read already sees every committed write; only pending events run here.
    QCoreApplication::processEvents();
}

void ProjectStore::SaveJobRecord(const JobValues& job) {
    const char* source = "SaveJobRecord";
    guarded(source, [&] {
        QSqlDatabase db = requireOpen(source);
        const auto columns = columnsOf(ProjectTable::JobData);
        QSqlQuery q(db);
        const bool exists = rowCount(ProjectTable::JobData) > 0;
        q.prepare(exists ? updateSql(ProjectTable::JobData, 0) : insertSql(ProjectTable::JobData, 0));
        for (std::size_t i = 0; i < columns.size(); ++i)
            q.addBindValue(qs(i < job.size() ? job[i] : std::string()));
        exec(q, source);
    });
}

qint64 ProjectStore::rowCount(ProjectTable table) const {
    const char* source = "rowCount";
    QSqlQuery q(requireOpen(source));
    if (!q.exec(QStringLiteral("select count(*) from ") + sqlName(table)) || !q.next())
        raiseSql(source, q.lastError());
    return q.value(0).toLongLong();
}

// ---- reads ------------------------------------------------------------------

std::optional<ProjectStore::StoredRow> ProjectStore::storedJobRecord() const {
    const char* source = "JobData";
    QSqlQuery q(requireOpen(source));
    q.setForwardOnly(true);
    if (!q.exec(selectSql(ProjectTable::JobData))) raiseSql(source, q.lastError());
    if (!q.next()) return std::nullopt;
    return storedRow(q, kJobColumns);
}

std::optional<JobValues> ProjectStore::readJobRecord() const {
    const std::optional<StoredRow> row = storedJobRecord();
    if (!row) return std::nullopt;
    return rowTexts(*row, ProjectTable::JobData);
}

void ProjectStore::forEachStoredDesign(ProjectTable table,
                                       const std::function<void(const StoredRow&)>& visit) const {
    const char* source = "DesignRows";
    QSqlQuery q(requireOpen(source));
    q.setForwardOnly(true);
    if (!q.exec(selectSql(table) + QStringLiteral(" order by ID"))) raiseSql(source, q.lastError());
    // One row's list for all rows: a list made for each row costs the
    // allocator more than the reading.
    StoredRow row(qsizetype(columnsOf(table).size()));
    while (q.next()) {
        for (qsizetype i = 0; i < row.size(); ++i) row[i] = q.value(int(i));
        visit(row);
    }
}

std::vector<DesignValues> ProjectStore::readDesigns(ProjectTable table) const {
    std::vector<DesignValues> designs;
    forEachStoredDesign(table, [&](const StoredRow& row) { designs.push_back(rowTexts(row, table)); });
    return designs;
}

DesignValues ProjectStore::readDesign(ProjectTable table, qint64 designKey) const {
    const char* source = "ReadDesign";
    QSqlQuery q(requireOpen(source));
    q.setForwardOnly(true);
    q.prepare(selectSql(table) + QStringLiteral(" where ID=?"));
    q.addBindValue(designKey);
    exec(q, source);
    if (!q.next())
        throw Error(kAppError, source,
                    QStringLiteral("The design with key %1 is not in the project.").arg(designKey).toStdString());
    return rowTexts(storedRow(q, columnsOf(table).size()), table);
}

// ---- transactions and bulk inserts ------------------------------------------

ProjectStore::Transaction::Transaction(ProjectStore& store, const char* source)
    : store_(store), db_(store.requireOpen(source)), source_(source) {
    if (!db_.transaction()) store_.raiseSql(source_, db_.lastError());
    open_ = true;
}

ProjectStore::Transaction::~Transaction() {
    if (open_) db_.rollback();
}

void ProjectStore::Transaction::commit() {
    if (!open_) return;
    // As a statement, whose failure keeps SQLite's own code (a full disk);
    // QSqlDatabase::commit reports it without.
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("commit"))) store_.raiseSql(source_, q.lastError());
    open_ = false;
}

ProjectStore::RowInserter::RowInserter(ProjectStore& store, ProjectTable table, std::size_t first,
                                       const char* source)
    : store_(store), query_(std::make_unique<QSqlQuery>(store.requireOpen(source))), source_(source) {
    if (!query_->prepare(insertSql(table, first))) store_.raiseSql(source_, query_->lastError());
}

ProjectStore::RowInserter::~RowInserter() = default;

void ProjectStore::RowInserter::insert(const QVariantList& values) {
    for (const QVariant& v : values) query_->addBindValue(v);
    if (!query_->exec()) store_.raiseSql(source_, query_->lastError());
}

} // namespace vanto::shell
