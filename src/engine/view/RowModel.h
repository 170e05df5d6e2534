#pragma once

#include <QAbstractListModel>

/// A list of a view state. It reports only the rows that changed, so delegates and scroll positions stay put.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    /// All rows as an array, for a view that picks out single rows.
    Q_PROPERTY(QVariantList rows MEMBER _rows NOTIFY rowsChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    void SetRows(const QVariantList& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    void rowsChanged();

private:
    QVariantList _rows;
};
