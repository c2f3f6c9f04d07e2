#pragma once
// The company tree: always fully expanded, without expand buttons, with
// dotted lines from each node to its parent (none at the root). A double
// click anywhere in it, on a node or on empty space, is reported as
// companyDoubleClicked and does nothing else.
#include <QTreeWidget>

#include "model/company_record.h"

class CompanyTree : public QTreeWidget {
  Q_OBJECT
 public:
  explicit CompanyTree(QWidget* parent = nullptr);

  static TreeItem Handle(QTreeWidgetItem* item) { return item; }
  static QTreeWidgetItem* Item(TreeItem handle) {
    return const_cast<QTreeWidgetItem*>(static_cast<const QTreeWidgetItem*>(handle));
  }

 signals:
  void companyDoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
};
