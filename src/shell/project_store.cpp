#include "shell/project_store.h"

#include "common/error.h"
#include "common/checked_math.h"
#include "common/numtext.h"
#include "shell/project_sql.h"
#include "shell/text_convert.h"
#include "platform/app_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <atomic>

namespace vanto::shell {
namespace {

constexpr const char* kDatabaseFile = "VantoData.db";

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("vanto-project-%1").arg(++counter);
}

[[noreturn]] void raiseSql(const char* source, const QSqlError& error) {
    QString text = error.text().trimmed();
    if (text.isEmpty()) text = QStringLiteral("Database error");
    throw Error(kAppError, source, text.toStdString());
}

void exec(QSqlQuery& q, const char* source) {
    if (!q.exec()) raiseSql(source, q.lastError());
}

// Runs body; any failure inside is raised again with the operation's source.
template <typename F>
auto guarded(const char* source, F&& body) {
    try {
        return body();
    } catch (const Error& e) {
        throw e.rethrownAs(kAppError, source);
    } catch (const std::exception& e) {
        throw Error(kAppError, source, e.what());
    }
}

} // namespace

QString columnText(const QVariant& value, ColumnKind kind) {
    if (value.isNull()) return {};
    switch (kind) {
    case ColumnKind::Single: return QString::fromStdString(formatNumber(value.toDouble()));
    case ColumnKind::YesNo: return value.toDouble() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case ColumnKind::Auto: return QString::number(value.toLongLong());
    case ColumnKind::Text: break;
    }
    return value.toString();
}

QVariant storedValue(const QString& text, ColumnKind kind) {
    if (text.isEmpty()) return QVariant(QMetaType(QMetaType::Double));
    switch (kind) {
    case ColumnKind::Single:
        return QVariant(static_cast<double>(checked::single(textToNumber(text.toStdString()))));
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

void ProjectStore::ConnectDatabase() {
    close();
    const QString path = QDir(platform::programFolder()).filePath(kDatabaseFile);
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        throw Error(kAppError, "ConnectDatabase",
                    QStringLiteral("Could not find the database file '%1'.").arg(shown).toStdString());

    const QString name = nextConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QString problem;
        if (!db.open()) {
            problem = db.lastError().text();
        } else {
            // Opening is lazy: the first read tells whether this is a database,
            // and it must hold the project tables.
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("select name from sqlite_master where type='table'"))) {
                problem = q.lastError().text();
            } else {
                QStringList tables;
                while (q.next()) tables << q.value(0).toString();
                for (auto t : {ProjectTable::JobData, ProjectTable::FileData, ProjectTable::MAFieldData}) {
                    const QString table = sqlName(t);
                    if (!tables.contains(table, Qt::CaseInsensitive))
                        problem = QStringLiteral("the table %1 is missing").arg(table);
                }
            }
        }
        if (!problem.isEmpty()) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw Error(kAppError, "ConnectDatabase",
                        QStringLiteral("The database file '%1' cannot be used: %2")
                            .arg(shown, problem.trimmed())
                            .toStdString());
        }
    }
    connectionName_ = name;
    databasePath_ = path;
    DeleteAllfromDB();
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

QSqlDatabase ProjectStore::requireOpen(const char* source) const {
    if (!isOpen()) throw Error(kAppError, source, "The project database is not open.");
    return database();
}

qint64 ProjectStore::SaveDataDBFromInput(bool isNew, qint64 designKey) {
    const char* source = "SaveDataDBFromInput";
    return guarded(source, [&]() -> qint64 {
        QSqlDatabase db = requireOpen(source);
        // The standard values are fixed before the row is written: a new save
        // that then fails leaves them fixed.
        if (isNew && saveProjectStandardValues) saveProjectStandardValues();

        const auto columns = columnsOf(ProjectTable::FileData);
        const DesignValues& v = state_.designValues;
        if (v.size() < columns.size()) throw Error(9, source, "Subscript out of range");

        QSqlQuery q(db);
        q.prepare(isNew ? insertSql(ProjectTable::FileData, 1)
                        : updateSql(ProjectTable::FileData, 1) + QStringLiteral(" where ID=?"));
        for (std::size_t i = 1; i < columns.size(); ++i) q.addBindValue(storedValue(qs(v[i]), columns[i].kind));
        if (!isNew) q.addBindValue(designKey);
        exec(q, source);
        if (isNew) return q.lastInsertId().toLongLong();
        // SQLite reports success when no row matched: the design is gone.
        if (q.numRowsAffected() != 1)
            throw Error(kAppError, source,
                        QStringLiteral("The design to update (key %1) is no longer in the project.")
                            .arg(designKey)
                            .toStdString());
        return designKey;
    });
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
    QSqlQuery q(requireOpen("rowCount"));
    if (!q.exec(QStringLiteral("select count(*) from ") + sqlName(table)) ||
        !q.next())
        raiseSql("rowCount", q.lastError());
    return q.value(0).toLongLong();
}

} // namespace vanto::shell
