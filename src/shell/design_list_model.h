// The data source of a design list: the rows of FileData or MAFieldData in
// key order, one column per table column headed by its name, every value in
// the store's one text form (numbers by the one number formatter, Null as
// the empty text, yes/no as True or False). A design opened from the list
// reads its values from these texts, so they are the values the store holds.
//
// The model reads everything at each requery, so no statement stays open on
// the connection between refreshes.
#pragma once

#include "common/project_state.h"
#include "common/project_tables.h"

#include <QSqlDatabase>
#include <QSqlQueryModel>

namespace vanto::shell {

class DesignListModel : public QSqlQueryModel {
    Q_OBJECT
public:
    DesignListModel(ProjectTable table, QObject* parent = nullptr);

    ProjectTable table() const { return table_; }

    // Re-runs "select <columns> from <table> order by ID" on the connection;
    // a failure is raised with the given source.
    void requery(const QSqlDatabase& db, const char* source);
    // Drops the rows and the statement (before the connection closes).
    void release();

    // Whether the last requery found rows.
    bool hasRows() const { return rowCount() > 0; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // A row's values as texts, column 0 (the key) first.
    DesignValues rowValues(int row) const;
    // A row's key.
    qint64 rowKey(int row) const;

private:
    ProjectTable table_;
};

} // namespace vanto::shell
