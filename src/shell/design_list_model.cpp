/*
 * Serves a design table's rows to Qt views as a flat table with one column per table column.
 * requery and release replace or drop every row inside a model reset. showAs only changes how the
 * held rows are drawn. The edit role gives each stored text unchanged, while the display role
 * formats it through listedText for the current family and units.
 */
#include "shell/design_list_model.h"

#include "common/error.h"
#include "shell/listed_values.h"
#include "shell/project_store.h"
#include "shell/text_convert.h"

#include <stdexcept>

namespace vanto::shell {

// Until showAs is called, MAFieldData rows draw as air handlers and every other table as fan
// coils.
DesignListModel::DesignListModel(ProjectTable table, QObject* parent)
    : QAbstractTableModel(parent), table_(table),
      family_(table == ProjectTable::MAFieldData ? Family::AirHandler : Family::FanCoil) {}

void DesignListModel::showAs(Family family, UnitSystem units) {
    // When nothing changes, it returns without signalling, so views are not repainted.
    if (family == family_ && units == units_) return;
    family_ = family;
    units_ = units;
    // The rows themselves stay the same; only their drawn text changes. With no rows,
    // index(rowCount() - 1, …) would be invalid, so it skips the signal.
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

void DesignListModel::requery(const ProjectStore& store, const char* source) {
    // The reset opens before the read so a view never sees rows_ while it changes.
    beginResetModel();
    try {
        rows_ = store.readDesigns(table_);
    } catch (const Error& e) {
        // On a failure the rows are cleared and the reset is ended before the rethrow, so every
        // beginResetModel still gets its endResetModel.
        rows_.clear();
        endResetModel();
        throw e.rethrownAs(kAppError, source);
    }
    endResetModel();
}

void DesignListModel::release() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int DesignListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int DesignListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columnsOf(table_).size());
}

QVariant DesignListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (!index.isValid() || std::size_t(index.row()) >= rows_.size()) return {};
    const DesignValues& row = rows_[std::size_t(index.row())];
    const auto column = std::size_t(index.column());
    // A column past the row's own values gives an empty text rather than an empty variant.
    if (role == Qt::EditRole) return column < row.size() ? qs(row[column]) : QString();
    return listedText(family_, units_, row, column);
}

QVariant DesignListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row headers count from 1.
    if (orientation == Qt::Vertical) return section + 1;
    const auto columns = columnsOf(table_);
    return section >= 0 && std::size_t(section) < columns.size() ? qs(columns[std::size_t(section)].name) : QVariant();
}

DesignValues DesignListModel::rowValues(int row) const {
    return row >= 0 && std::size_t(row) < rows_.size() ? rows_[std::size_t(row)] : DesignValues();
}

qint64 DesignListModel::rowKey(int row) const {
    if (row < 0 || std::size_t(row) >= rows_.size()) throw std::out_of_range("DesignListModel::rowKey");
    // Column 0's text is parsed as the key; text that is not an integer parses to 0.
    return qs(rows_[std::size_t(row)].at(0)).toLongLong();
}

int DesignListModel::rowOf(qint64 key) const {
    if (key <= 0) return -1;
    // This is a linear scan from the first row, costing one parse per row tried.
    for (int row = 0; row < rowCount(); ++row)
        if (rowKey(row) == key) return row;
    return -1;
}

} // namespace vanto::shell
