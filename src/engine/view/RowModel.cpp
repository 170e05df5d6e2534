/*
 * Brings the held rows to a new list by position: it cuts a surplus end, replaces rows that
 * differ, then appends what is left, announcing each step to the views.
 */
#include "engine/view/RowModel.h"

void RowModel::SetRows(const QVariantList& rows)
{
    const int oldCount = rowCount();
    const int newCount = static_cast<int>(rows.size());

    if (newCount < oldCount) {
        beginRemoveRows({}, newCount, oldCount - 1);
        _rows.resize(newCount);
        endRemoveRows();
    }
    // From [a, b] to [z, a, b], rows 0 and 1 count as changed and row 2 as inserted.
    for (int row = 0; row < std::min(oldCount, newCount); ++row) {
        if (_rows.at(row) != rows.at(row)) {
            _rows[row] = rows.at(row);
            Q_EMIT dataChanged(index(row), index(row));
        }
    }
    if (newCount > oldCount) {
        beginInsertRows({}, oldCount, newCount - 1);
        // The shared rows already match, so this adds only the announced tail.
        _rows = rows;
        endInsertRows();
    }

    Q_EMIT rowsChanged();
    if (newCount != oldCount)
        Q_EMIT countChanged();
}

int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant RowModel::data(const QModelIndex& index, int) const
{
    return _rows.value(index.row());
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    // QML offers a model's only role as `modelData`, the name under which it offers an array's elements too.
    return {{Qt::UserRole, "rowData"}};
}
