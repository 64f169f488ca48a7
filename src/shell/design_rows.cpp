// The store's reads and writes of many designs, for the batch override:
// DesignRecords reads a table's rows a few hundred at a time, DesignUpdater
// rewrites rows by key. Both work on the SQLite connection under the store's
// Qt connection (QSqlDriver::handle()): on a project of 100 000 designs Qt's
// layer of a variant per value read, and of a parameter looked up by name
// per value bound, costs more than SQLite's own work. What they hand out and
// store is what Qt's driver would: the same texts of the same values, values
// bound by the same types, the same error texts. Everything else of the
// store goes through Qt SQL, in the same transaction on the same connection.
#include "shell/project_store.h"

#include "common/error.h"
#include "common/numtext.h"
#include "shell/text_convert.h"

#include <QSqlDriver>
#include <QSqlError>

#include <dlfcn.h>
#include <sqlite3.h>

#include <limits>

namespace vanto::shell {

// One prepared statement of the store's SQLite connection, finalised with
// the object; failures as Qt's driver reports them.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
        const QByteArray text = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &statement_, nullptr);
        if (rc != SQLITE_OK) lastError_ = errorOf("Unable to execute statement", rc);
    }
    ~SqliteStatement() { sqlite3_finalize(statement_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Whether it was prepared; lastError() says why not.
    bool prepared() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }

    // The error of the last call, as Qt's driver words it: SQLite's message,
    // then what the driver was doing; SQLite's code as the native code.
    QSqlError errorOf(const char* doing, int rc) const {
        return QSqlError(QString::fromLatin1(doing),
                         QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(db_))),
                         QSqlError::ConnectionError, QString::number(rc));
    }

    // Binds a value at a place (from 1) as Qt's driver binds it: a null
    // variant, text or bytes as Null.
    int bind(int place, const QVariant& value) {
        if (value.isNull()) return sqlite3_bind_null(statement_, place);
        switch (value.userType()) {
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            if (bytes.isNull()) return sqlite3_bind_null(statement_, place);
            return sqlite3_bind_blob(statement_, place, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        }
        case QMetaType::Int:
        case QMetaType::Bool: return sqlite3_bind_int(statement_, place, value.toInt());
        case QMetaType::Double: return sqlite3_bind_double(statement_, place, value.toDouble());
        case QMetaType::UInt:
        case QMetaType::LongLong: return sqlite3_bind_int64(statement_, place, value.toLongLong());
        default: {
            const QString text = value.toString();
            if (value.userType() == QMetaType::QString && text.isNull()) return sqlite3_bind_null(statement_, place);
            return sqlite3_bind_text16(statement_, place, text.utf16(), int(text.size() * qsizetype(sizeof(QChar))),
                                       SQLITE_TRANSIENT);
        }
        }
    }

    // Runs a statement that returns no rows; SQLite's code, SQLITE_DONE on success.
    int run() {
        const int rc = sqlite3_step(statement_);
        if (rc == SQLITE_DONE) {
            sqlite3_reset(statement_);
            return rc;
        }
        lastError_ = errorOf("Unable to fetch row", rc);
        sqlite3_reset(statement_);
        return rc;
    }
    const QSqlError& lastError() const { return lastError_; }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    QSqlError lastError_;
};

namespace {

QString sqlName(ProjectTable table) { return qs(tableName(table)); }

// Whether Qt's driver calls the SQLite library this program is linked with:
// the library the driver's plugin resolves sqlite3_step to is ours. A
// driver built with a copy of its own resolves none, or its own.
bool driverRunsOnOurSqlite(const QSqlDriver& driver) {
    Dl_info info{};
    if (dladdr(static_cast<const void*>(driver.metaObject()), &info) == 0 || !info.dli_fname) return false;
    void* plugin = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (!plugin) return false;
    const bool ours = dlsym(plugin, "sqlite3_step") == reinterpret_cast<void*>(&sqlite3_step);
    dlclose(plugin);
    return ours;
}

// "update T set c=?,... where ID=?" for the columns whose bit is set in
// columns (bit p for position p; the key is never set), the values bound in
// column order, the key last.
QString updateByKeySql(ProjectTable table, quint64 columns) {
    const auto all = columnsOf(table);
    QStringList sets;
    for (std::size_t i = 1; i < all.size(); ++i)
        if (columns >> i & 1) sets << qs(all[i].name) + QStringLiteral("=?");
    return QStringLiteral("update %1 set %2 where ID=?").arg(sqlName(table), sets.join(','));
}

// A value of a row as Qt's driver hands it out.
QVariant qtValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(row, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(row, column));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(row, column)),
                                   sqlite3_column_bytes(row, column)));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    default:
        return QVariant(QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(row, column)),
                                sqlite3_column_bytes16(row, column) / qsizetype(sizeof(QChar))));
    }
}

// The text of a value of a row, as columnString gives it of the value Qt's
// driver hands out: the usual kinds of value directly, any other through it.
void readText(sqlite3_stmt* row, int column, ColumnKind kind, std::string& text) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_NULL) {
        text.clear();
    } else if (kind == ColumnKind::Text && type == SQLITE_BLOB) {
        // Selected as its bytes.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
        text.assign(bytes ? bytes : "", std::size_t(sqlite3_column_bytes(row, column)));
    } else if (kind == ColumnKind::Single && type == SQLITE_FLOAT) {
        text = formatNumber(sqlite3_column_double(row, column));
    } else if (kind == ColumnKind::Auto && type == SQLITE_INTEGER) {
        text = std::to_string(sqlite3_column_int64(row, column));
    } else {
        text = columnString(qtValue(row, column), kind);
    }
}

// Rows read at a time: few enough to stay in the processor's caches.
constexpr int kRowsAtATime = 256;

} // namespace

std::unique_ptr<SqliteStatement> ProjectStore::prepareSqlite(sqlite3* db, const QString& sql,
                                                             const char* source) const {
    auto statement = std::make_unique<SqliteStatement>(db, sql);
    if (!statement->prepared()) raiseSql(source, statement->lastError());
    return statement;
}

sqlite3* ProjectStore::sqliteConnection(const char* source) const {
    const QSqlDatabase db = requireOpen(source);
    const QVariant handle = db.driver()->handle();
    sqlite3* connection = nullptr;
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        connection = *static_cast<sqlite3* const*>(handle.constData());
    static const bool ours = driverRunsOnOurSqlite(*db.driver());
    if (!connection || !ours)
        throw Error(kAppError, source,
                    "The program's database driver does not use the SQLite library the program was built with. "
                    "Install the program with the Qt SQLite driver of its system.");
    return connection;
}

// ---- designs read a few rows at a time ---------------------------------------

ProjectStore::DesignRecords::DesignRecords(const ProjectStore& store, ProjectTable table, const char* source)
    : store_(store),
      columns_(columnsOf(table)),
      source_(source),
      texts_(std::size_t(kRowsAtATime) * columns_.size()),
      lastKey_(std::numeric_limits<qint64>::min()) {
    QStringList names;
    for (const Column& c : columns_)
        names << (c.kind == ColumnKind::Text ? QStringLiteral("cast(%1 as blob)").arg(qs(c.name)) : qs(c.name));
    select_ = store.prepareSqlite(store.sqliteConnection(source),
                                  QStringLiteral("select %1 from %2 where ID > ? order by ID limit %3")
                                      .arg(names.join(','), sqlName(table))
                                      .arg(kRowsAtATime),
                                  source);
}

ProjectStore::DesignRecords::~DesignRecords() = default;

void ProjectStore::DesignRecords::readRows() {
    rows_ = 0;
    at_ = 0;
    sqlite3_stmt* row = select_->get();
    sqlite3_bind_int64(row, 1, lastKey_);
    const std::size_t count = columns_.size();
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        std::string* texts = texts_.data() + rows_ * count;
        for (std::size_t i = 0; i < count; ++i) readText(row, int(i), columns_[i].kind, texts[i]);
        lastKey_ = sqlite3_column_int64(row, 0);
        ++rows_;
    }
    if (rc != SQLITE_DONE) {
        const QSqlError error = select_->errorOf("Unable to fetch row", rc);
        sqlite3_reset(row);
        store_.raiseSql(source_, error);
    }
    // No read stays open while the run writes.
    sqlite3_reset(row);
    last_ = rows_ < std::size_t(kRowsAtATime);
}

std::span<const std::string> ProjectStore::DesignRecords::next() {
    if (at_ == rows_) {
        if (last_) return {};
        readRows();
        if (rows_ == 0) return {};
    }
    return {texts_.data() + at_++ * columns_.size(), columns_.size()};
}

// ---- updates by key, each in its own savepoint ------------------------------

ProjectStore::DesignUpdater::DesignUpdater(ProjectStore& store, ProjectTable table, const char* source)
    : store_(store), table_(table), source_(source) {
    const std::size_t columns = columnsOf(table).size();
    static_assert(kMAFieldDataColumns <= 64 && kFileDataColumns <= 64, "a column set is one 64-bit word");
    everyColumn_ = (columns == 64 ? kEveryColumn : (quint64(1) << columns) - 1) & ~quint64(1);
    db_ = store.sqliteConnection(source);
    const auto prepared = [&](const QString& sql) { return store_.prepareSqlite(db_, sql, source_); };
    // A write of one row by its key is all or nothing in SQLite (a refused
    // value refuses the row; a full disk ends the whole transaction): only a
    // trigger can leave half of one, keeping what its own statements wrote
    // before it failed. So each write gets a savepoint of its own only on a
    // table with triggers; the run's savepoint tells, after a failed write,
    // whether the database has ended the transaction.
    const auto triggers = prepared(QStringLiteral(
        "select count(*) from (select type, tbl_name from sqlite_master union all select type, tbl_name from "
        "sqlite_temp_master) where type = 'trigger' and lower(tbl_name) = lower(?)"));
    triggers->bind(1, sqlName(table));
    const int rc = sqlite3_step(triggers->get());
    if (rc != SQLITE_ROW) store_.raiseSql(source_, triggers->errorOf("Unable to fetch row", rc));
    if (sqlite3_column_int64(triggers->get(), 0) > 0) {
        begin_ = prepared(QStringLiteral("savepoint design_update"));
        release_ = prepared(QStringLiteral("release design_update"));
        rollback_ = prepared(QStringLiteral("rollback to design_update"));
    }
    runMark_ = prepared(QStringLiteral("savepoint design_run"));
    runCheck_ = prepared(QStringLiteral("release design_run"));
    if (runMark_->run() != SQLITE_DONE) store_.raiseSql(source_, runMark_->lastError());
    quint64 every = everyColumn_;
    statementFor(every);
}

ProjectStore::DesignUpdater::~DesignUpdater() = default;

SqliteStatement& ProjectStore::DesignUpdater::statementFor(quint64& columns) {
    // A run's rows fall mostly into a few sets (the columns of a cooling and
    // a heating system that an override changes); a prepared update costs as
    // much as a few writes. Beyond that many sets, the one written longest
    // ago makes room: each set is always written with its own columns alone.
    constexpr std::size_t kKeptSets = 32;
    columns &= everyColumn_;
    if (columns == 0) columns = everyColumn_;
    ++writes_;
    if (const auto kept = updates_.find(columns); kept != updates_.end()) {
        kept->second.lastWrite = writes_;
        return *kept->second.statement;
    }
    if (updates_.size() >= kKeptSets) {
        auto oldest = updates_.begin();
        for (auto u = updates_.begin(); u != updates_.end(); ++u)
            if (u->second.lastWrite < oldest->second.lastWrite) oldest = u;
        updates_.erase(oldest);
    }
    std::unique_ptr<SqliteStatement> statement = store_.prepareSqlite(db_, updateByKeySql(table_, columns), source_);
    return *updates_.emplace(columns, KeptUpdate{std::move(statement), writes_}).first->second.statement;
}

// After a failed write: back to its savepoint and out of it, or, without
// one, out of the run's savepoint and into a new one. Without the savepoint
// the database has ended the transaction itself.
void ProjectStore::DesignUpdater::undo() {
    if (begin_) {
        if (rollback_->run() != SQLITE_DONE || release_->run() != SQLITE_DONE) lost_ = true;
    } else if (runCheck_->run() != SQLITE_DONE || runMark_->run() != SQLITE_DONE) {
        lost_ = true;
    }
}

void ProjectStore::DesignUpdater::update(const QVariantList& values, qint64 designKey, quint64 columns) {
    if (lost_) throw Error(kAppError, source_, "The project database ended the transaction of this run.");
    if (std::size_t(values.size()) + 1 != columnsOf(table_).size()) raiseSubscriptOutOfRange(source_);
    SqliteStatement& update = statementFor(columns);
    if (begin_ && begin_->run() != SQLITE_DONE) store_.raiseSql(source_, begin_->lastError());
    try {
        int place = 0;
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (!(columns >> (i + 1) & 1)) continue;
            if (const int rc = update.bind(++place, values[i]); rc != SQLITE_OK)
                store_.raiseSql(source_, update.errorOf("Unable to bind parameters", rc));
        }
        if (const int rc = sqlite3_bind_int64(update.get(), ++place, designKey); rc != SQLITE_OK)
            store_.raiseSql(source_, update.errorOf("Unable to bind parameters", rc));
        if (update.run() != SQLITE_DONE) store_.raiseSql(source_, update.lastError());
        if (sqlite3_changes(db_) != 1)
            throw Error(kAppError, source_,
                        QStringLiteral("The design to update (key %1) is no longer in the project.")
                            .arg(designKey)
                            .toStdString());
    } catch (...) {
        undo();
        throw;
    }
    if (begin_ && release_->run() != SQLITE_DONE) {
        const QSqlError error = release_->lastError();
        undo();
        store_.raiseSql(source_, error);
    }
}

} // namespace vanto::shell
