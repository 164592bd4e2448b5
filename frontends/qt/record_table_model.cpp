// The grid's cells, numbers right-aligned as in a spreadsheet; a masked cell in the window's darker shade.
#include "frontends/qt/record_table_model.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>
#include <algorithm>

namespace binding {

namespace {

// Upright, the grid's first row is the header; horizontal, its first column.
int HeaderRows(const record::TableGrid& g) { return g.horizontal ? 0 : 1; }
int HeaderColumns(const record::TableGrid& g) { return g.horizontal ? 1 : 0; }

}  // namespace

bool RecordTableModel::SetGrid(record::TableGrid grid) {
  if (grid == grid_) return false;
  const bool grew = !grid.horizontal && !grid_.horizontal && !grid_.cells.empty() &&
                    grid.cells.size() > grid_.cells.size() &&
                    std::equal(grid_.cells.begin(), grid_.cells.end(), grid.cells.begin());
  if (grew) {
    beginInsertRows({}, rowCount(), static_cast<int>(grid.cells.size()) - 2);
    grid_ = std::move(grid);
    endInsertRows();
    return true;
  }
  beginResetModel();
  grid_ = std::move(grid);
  endResetModel();
  return true;
}

const record::GridCell& RecordTableModel::CellAt(const QModelIndex& index) const {
  return grid_.cells[static_cast<std::size_t>(index.row() + HeaderRows(grid_))]
                    [static_cast<std::size_t>(index.column() + HeaderColumns(grid_))];
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, static_cast<int>(grid_.cells.size()) - HeaderRows(grid_));
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid() || grid_.cells.empty()) return 0;
  return static_cast<int>(grid_.cells.front().size()) - HeaderColumns(grid_);
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const record::GridCell& cell = CellAt(index);
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(cell.text);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue((cell.masked ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      if (cell.masked) return QGuiApplication::palette().brush(QPalette::Midlight);
      if (cell.header) return QGuiApplication::palette().brush(QPalette::Window);
      return {};
    default:
      return {};
  }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || grid_.cells.empty()) return {};
  const auto at = static_cast<std::size_t>(section);
  // Two lines at most, as the core breaks them: upright over each column, horizontal before each row, where the
  // narrower header column leaves more of the seconds in view.
  const auto twoLines = [](const std::string& header) {
    QStringList lines;
    for (const std::string& line : record::HeaderLines(header)) lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n'));
  };
  if (orientation == Qt::Horizontal && !grid_.horizontal) return twoLines(grid_.cells.front()[at].text);
  if (orientation == Qt::Vertical && grid_.horizontal) return twoLines(grid_.cells[at].front().text);
  return {};
}

}  // namespace binding
