// The project store: the one database connection and the scratch tables that
// hold the open project (JobData, FileData, MAFieldData). Every statement binds
// its values. Failures are raised as the application error with the
// operation's name as source.
#pragma once

#include "common/project_state.h"
#include "common/project_tables.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

class QLockFile;
class QSqlError;
class QSqlQuery;

namespace vanto::shell {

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
    // (the description names the folder) or the folder is read-only.
    void lockDatabase();

    // Takes the lock, opens the connection to VantoData.db in the program's
    // folder and empties the project tables. A missing file, one that is not
    // the program's database, one without a project table or column, and a
    // read-only one fail with a description naming the file and what is
    // wrong; no empty database is ever created in its place.
    void ConnectDatabase();
    // Closes and releases the connection; the lock stays.
    void close();
    bool isOpen() const;
    QSqlDatabase database() const;
    QString databasePath() const;

    // Stores state.designValues (positions 1..46) as a FileData row: a new row
    // when isNew, else the row with designKey. Returns the row's key. An update
    // of a key that no longer exists fails and changes nothing.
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

    // Number of rows of a project table.
    qint64 rowCount(ProjectTable table) const;

    // Filled by the fan-coil window while it is loaded: fixes the project
    // standard values from state.designValues before a new design is stored.
    std::function<void()> saveProjectStandardValues;

    ProjectState& state() { return state_; }

private:
    QSqlDatabase requireOpen(const char* source) const;
    // Raises the failure of a statement under source; a write refused by a
    // read-only database says so and names the file.
    [[noreturn]] void raiseSql(const char* source, const QSqlError& error) const;
    void exec(QSqlQuery& q, const char* source) const;

    ProjectState& state_;
    QString connectionName_;
    QString databasePath_;
    std::unique_ptr<QLockFile> lock_;
};

// A stored value as text: Null as "", numbers in the one number format,
// yes/no as True or False.
QString columnText(const QVariant& value, ColumnKind kind);

// The value to store for a text: "" as Null, a number column as the single of
// the text's number (lenient rule), other columns as the text.
QVariant storedValue(const QString& text, ColumnKind kind);

} // namespace vanto::shell
