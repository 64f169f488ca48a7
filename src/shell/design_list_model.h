// The data source of a design list: the rows of FileData or MAFieldData in
// key order, one column per table column headed by its name. The rows keep
// every value in the store's one text form (numbers by the one number
// formatter, Null as the empty text, yes/no as True or False): a design
// opened from the list reads its values from these texts, so they are the
// values the store holds. On screen a number shows with the decimals its
// family's design window shows it with (listed_values.h).
//
// The model reads everything through the store at each requery and keeps no
// statement open on the connection between refreshes.
#pragma once

#include "common/project_kinds.h"
#include "common/project_state.h"
#include "common/project_tables.h"
#include "common/unit_system.h"

#include <QAbstractTableModel>

#include <vector>

namespace vanto::shell {

class ProjectStore;

class DesignListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DesignListModel(ProjectTable table, QObject* parent = nullptr);

    ProjectTable table() const { return table_; }

    // The family whose window's decimals the numbers show with (FileData
    // holds fan coils and terminals alike) and the job's units; the list is
    // drawn again when they change.
    void showAs(Family family, UnitSystem units);

    // Reads the table's designs again; a failure is raised with the given
    // source and the rows are dropped.
    void requery(const ProjectStore& store, const char* source);
    // Drops the rows (before the connection closes).
    void release();

    // Whether the last requery found rows.
    bool hasRows() const { return !rows_.empty(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A row's values as texts, column 0 (the key) first.
    DesignValues rowValues(int row) const;
    // A row's key.
    qint64 rowKey(int row) const;
    // The row of a key; -1 when no row holds it.
    int rowOf(qint64 key) const;

private:
    ProjectTable table_;
    Family family_;
    UnitSystem units_ = UnitSystem::English;
    std::vector<DesignValues> rows_;
};

} // namespace vanto::shell
