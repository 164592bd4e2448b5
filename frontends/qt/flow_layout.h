// A layout that sets its items in rows and starts a new row where the width runs out, so that no caption is
// squeezed; or, as a column, one item a row. Its height follows its width.
#pragma once

#include <QLayout>
#include <QList>

namespace binding {

class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr);
  ~FlowLayout() override;

  // One item a row, as wide as the column where it may grow, else centred in it.
  void SetColumn(bool column);
  // Each row centred across the width, not at its left.
  void SetCentred(bool centred);

  void addItem(QLayoutItem* item) override;
  [[nodiscard]] int count() const override;
  [[nodiscard]] QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  // Every item in one row (in the column, one under the other).
  [[nodiscard]] QSize sizeHint() const override;
  // As narrow as the widest item.
  [[nodiscard]] QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Sets the items in rect when place is true; the height they take at rect's width either way.
  int Arrange(const QRect& rect, bool place) const;

  QList<QLayoutItem*> items_;
  bool column_ = false;
  bool centred_ = false;
};

}  // namespace binding
