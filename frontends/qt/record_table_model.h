// The record's table as a Qt item model, so that a QTableView shows it and screen readers read its cells: the
// core's grid, its header row (or, horizontal, its header column) as the view's header.
#pragma once

#include <QAbstractTableModel>

#include "record/panel.h"

namespace binding {

class RecordTableModel final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // An upright table that only grew by rows is told as inserted rows; any other change resets the model.
  // Returns whether anything changed.
  bool SetGrid(record::TableGrid grid);
  // The cell the model shows at this index.
  [[nodiscard]] const record::GridCell& CellAt(const QModelIndex& index) const;

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  record::TableGrid grid_;
};

}  // namespace binding
