// The record's table as a Qt item model, so that a QTableView shows it and screen readers read its cells.
#pragma once

#include <QAbstractTableModel>

#include "record/table.h"

namespace binding {

class RecordTableModel final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // A table that only grew by rows is told as inserted rows; any other change resets the model. Returns
  // whether anything changed.
  bool SetTable(record::Table table);
  [[nodiscard]] const record::Table& Table() const { return table_; }

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  record::Table table_;
};

}  // namespace binding
