// Rows of the record, numbers right-aligned as in a spreadsheet.
#include "frontends/qt/record_table_model.h"

#include <algorithm>

namespace binding {

bool RecordTableModel::SetTable(record::Table table) {
  const bool grew = table.header == table_.header && table.rows.size() > table_.rows.size() &&
                    std::equal(table_.rows.begin(), table_.rows.end(), table.rows.begin());
  if (grew) {
    beginInsertRows({}, static_cast<int>(table_.rows.size()), static_cast<int>(table.rows.size()) - 1);
    table_ = std::move(table);
    endInsertRows();
    return true;
  }
  if (table.header == table_.header && table.rows == table_.rows) return false;
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
  return true;
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.header.size());
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) {
    return QString::fromStdString(table_.rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return QString::fromStdString(table_.header[static_cast<std::size_t>(section)]);
  return {};
}

}  // namespace binding
