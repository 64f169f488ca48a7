#include "shell/tag_column.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace vanto::shell {

void fitTagColumn(QTableView* list) {
    const QAbstractItemModel* model = list->model();
    if (!model) return;
    int column = -1;
    for (int c = 0; c < model->columnCount() && column < 0; ++c)
        if (model->headerData(c, Qt::Horizontal).toString() == QLatin1String("Tag")) column = c;
    if (column < 0) return;
    const int rows = model->rowCount();
    // Each tag measured in the list's font; the cell's margins as the
    // list's delegate adds them to a text, taken from the widest tag.
    const QFontMetrics metrics(list->font());
    int widest = 0, widestRow = -1;
    for (int row = 0; row < rows; ++row) {
        const int width = metrics.horizontalAdvance(model->index(row, column).data().toString());
        if (width > widest) {
            widest = width;
            widestRow = row;
        }
    }
    // The grid line takes the last pixel of a column.
    const int wanted = widestRow < 0 ? 0
                                     : list->sizeHintForIndex(model->index(widestRow, column)).width() +
                                           (list->showGrid() ? 1 : 0);
    list->horizontalHeader()->resizeSection(column,
                                            std::max({list->horizontalHeader()->defaultSectionSize(), widest, wanted}));
}

} // namespace vanto::shell
