// The project store: the one database connection and the scratch tables that
// hold the open project (JobData, FileData, MAFieldData). Every SQL text of
// the shell lives here (project_store.cpp, and design_rows.cpp for the many
// rows of a batch run) or in the work file; windows, the design lists and the
// reports use the reads and writes below. Every statement binds its values.
// Failures are raised as the application error with the operation's name as
// source; a write the disk has no room for as kErrDiskFull, whose description
// names the database, says that its disk is full and that the command changed
// nothing (its callers keep that true: a statement, a savepoint or a
// transaction each).
#pragma once

#include "common/project_state.h"
#include "common/project_tables.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QLockFile;
class QSqlError;
class QSqlQuery;
struct sqlite3;

namespace vanto::shell {

class SqliteStatement;

class ProjectStore {
public:
    explicit ProjectStore(ProjectState& state);
    ~ProjectStore();
    ProjectStore(const ProjectStore&) = delete;
    ProjectStore& operator=(const ProjectStore&) = delete;

    // Takes the lock beside VantoData.db in the program's folder that keeps
    // every other store, of this or another program, away from the
    // database; it is held until the store is destroyed. A lock left by a
    // process that is gone is taken over. Fails when another store holds it
    // (the description names the folder), when the folder is read-only, and
    // when the lock of a process that is gone cannot be replaced (the
    // description says why: a full disk, a folder that is not writable).
    void lockDatabase();

    // Checks VantoData.db in the program's folder: it is there, it is a
    // database, SQLite's integrity check finds no damage in any table, and it
    // holds the project tables with all their columns and the technical-data
    // tables. The only change it makes is the one any open makes: a write a
    // killed program left unfinished in the journal beside the file is taken
    // back first, when it belongs to the file. Fails (source "CheckDatabase")
    // with a description that names the file (and a journal beside it), what
    // is wrong and what to do.
    void checkDatabase() const;

    // Takes the lock, opens the connection to VantoData.db in the program's
    // folder, checks it as checkDatabase does and empties the project
    // tables. A missing, damaged or read-only file, one that is not the
    // program's database and one without a table or column the program
    // needs fail with a description naming the file and what is wrong; no
    // empty database is ever created in its place.
    void ConnectDatabase();
    // Closes and releases the connection; the lock stays.
    void close();
    bool isOpen() const;
    // The connection, for the technical-data reads of the rating service.
    QSqlDatabase database() const;
    QString databasePath() const;

    // Several statements as one: begun when made, rolled back when it goes
    // without commit() (also when an exception passes), so a failure leaves
    // the tables as they were. Transactions do not nest.
    class Transaction {
    public:
        Transaction(ProjectStore& store, const char* source);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void commit();

    private:
        const ProjectStore& store_;
        QSqlDatabase db_;
        const char* source_;
        bool open_ = false;
    };

    // ---- reads ------------------------------------------------------------
    // A row as stored, in table column order; Null as a null QVariant.
    using StoredRow = QVariantList;

    // The job record (the first JobData row), or none.
    std::optional<StoredRow> storedJobRecord() const;
    std::optional<JobValues> readJobRecord() const;
    // Each design of a table in key order, as stored; the row lives for the
    // visit (a copy keeps its values).
    void forEachStoredDesign(ProjectTable table, const std::function<void(const StoredRow&)>& visit) const;
    // The designs of a table in key order, as texts (columnText), the key at
    // position 0.
    std::vector<DesignValues> readDesigns(ProjectTable table) const;
    // One design by its key, as texts; fails when it is not in the table.
    DesignValues readDesign(ProjectTable table, qint64 designKey) const;
    // Number of rows of a project table.
    qint64 rowCount(ProjectTable table) const;

    // ---- writes -----------------------------------------------------------
    // Stores a design of either table (positions 1 on; the key is never
    // written): a new row when designKey is 0, else the row with that key.
    // "" stores Null, a number column the single of the text's number
    // (text-to-number rule), a yes/no column its truth, other columns the
    // text. Returns the row's key. Updating a key that no longer exists fails
    // and changes nothing.
    qint64 saveDesign(ProjectTable table, const DesignValues& values, qint64 designKey);
    // The design windows' store: state.designValues as a FileData row, new
    // when isNew, else the row with designKey.
    qint64 SaveDataDBFromInput(bool isNew, qint64 designKey = 0);

    // Empties the three project tables.
    void DeleteAllfromDB();

    // Deletes one design from FileData or MAFieldData.
    void DeleteDesignfromDB(qint64 designKey, ProjectTable table);

    // Returns once a read through the connection sees every write made before
    // the call; lets pending window events run meanwhile.
    void DelayLoop();

    // Stores the job record: updates the one JobData row, or adds it when the
    // table is empty.
    void SaveJobRecord(const JobValues& job);

    // Adds rows to one table through one prepared statement, for the many
    // rows of a work file: the columns from `first` on, values bound as
    // given. A refused row raises the database's text under source.
    class RowInserter {
    public:
        RowInserter(ProjectStore& store, ProjectTable table, std::size_t first, const char* source);
        ~RowInserter();
        void insert(const QVariantList& values);

    private:
        const ProjectStore& store_;
        std::unique_ptr<QSqlQuery> query_;
        const char* source_;
    };

    // The designs of a table in key order as the texts of their records
    // (columnString; a text column comes as its bytes), read a few hundred
    // rows at a time: a run that rewrites each design after reading it
    // holds a few rows in memory, not the project, and no read is open while
    // it writes. Reads through SQLite itself (design_rows.cpp).
    class DesignRecords {
    public:
        DesignRecords(const ProjectStore& store, ProjectTable table, const char* source);
        ~DesignRecords();
        DesignRecords(const DesignRecords&) = delete;
        DesignRecords& operator=(const DesignRecords&) = delete;
        // The next design's texts in column order, its key at position 0;
        // empty after the last. They stay as they are until the next call.
        // Fails with the database's text.
        std::span<const std::string> next();

    private:
        void readRows();

        const ProjectStore& store_;
        std::span<const Column> columns_;
        const char* source_;
        std::unique_ptr<SqliteStatement> select_;
        std::vector<std::string> texts_;  // the rows read, one after another
        std::size_t rows_ = 0;            // rows in texts_
        std::size_t at_ = 0;              // the next row to hand out
        qint64 lastKey_;                  // of the last row read
        bool last_ = false;               // no row after those in texts_
    };

    // Rewrites designs of a table by key through prepared statements, inside
    // a Transaction: a write that fails leaves its row and every earlier
    // write as they were (on a table with triggers, whose statements a
    // failure may leave half done, each write has a savepoint of its own),
    // and the run may go on. When the database undid the whole transaction
    // instead (a trigger's rollback, a full disk), transactionLost() turns
    // true: the earlier writes are gone too. Writes through SQLite itself
    // (design_rows.cpp), each value bound as Qt's driver binds it.
    class DesignUpdater {
    public:
        // Every column of a row; bit p stands for position p.
        static constexpr quint64 kEveryColumn = ~quint64(0);

        DesignUpdater(ProjectStore& store, ProjectTable table, const char* source);
        ~DesignUpdater();
        DesignUpdater(const DesignUpdater&) = delete;
        DesignUpdater& operator=(const DesignUpdater&) = delete;
        // Stores values, the columns from position 1 on as storedValue
        // gives them, in the row with designKey: of the columns whose bit is
        // set in columns (every one when none is), the others keep what they
        // hold, so that a run that changes a few columns of each row binds
        // and writes those alone. Fails with the database's text, or when
        // the row is gone.
        void update(const QVariantList& values, qint64 designKey, quint64 columns = kEveryColumn);
        bool transactionLost() const { return lost_; }

    private:
        // The prepared update of a set of columns; columns becomes the set
        // it writes.
        SqliteStatement& statementFor(quint64& columns);
        void undo();

        const ProjectStore& store_;
        ProjectTable table_;
        const char* source_;
        sqlite3* db_ = nullptr;
        quint64 everyColumn_;  // the bits of positions 1 on
        // The update of each set of columns written lately, up to a few
        // sets, and the write that used it last.
        struct KeptUpdate {
            std::unique_ptr<SqliteStatement> statement;
            std::uint64_t lastWrite;
        };
        std::map<quint64, KeptUpdate> updates_;
        std::uint64_t writes_ = 0;
        // A write's savepoint (none on a table without triggers) and the run's.
        std::unique_ptr<SqliteStatement> begin_, release_, rollback_, runMark_, runCheck_;
        bool lost_ = false;
    };

    ProjectState& state() { return state_; }

private:
    QSqlDatabase requireOpen(const char* source) const;
    // The SQLite connection under the store's Qt connection, for the many
    // rows of DesignRecords and DesignUpdater; fails when Qt's driver runs
    // on a copy of SQLite other than the program's.
    sqlite3* sqliteConnection(const char* source) const;
    // A statement prepared on that connection; a failure raised under source.
    std::unique_ptr<SqliteStatement> prepareSqlite(sqlite3* db, const QString& sql, const char* source) const;
    // Raises the failure of a statement under source; a write refused by a
    // read-only database, or by a full disk (kErrDiskFull), says so and
    // names the file.
    [[noreturn]] void raiseSql(const char* source, const QSqlError& error) const;
    void exec(QSqlQuery& q, const char* source) const;

    ProjectState& state_;
    QString connectionName_;
    QString databasePath_;
    std::unique_ptr<QLockFile> lock_;
};

// A stored value as text: Null as "", numbers in the one number format,
// yes/no as True or False; as Qt's text, or as the record's.
QString columnText(const QVariant& value, ColumnKind kind);
std::string columnString(const QVariant& value, ColumnKind kind);

// The value to store for a text: "" as Null, a number column as the single of
// the text's number (lenient rule), other columns as the text; from Qt's
// text, or from the record's.
QVariant storedValue(const QString& text, ColumnKind kind);
QVariant storedValue(std::string_view text, ColumnKind kind);

} // namespace vanto::shell
