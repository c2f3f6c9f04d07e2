#include "view/company_tree.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

CompanyTree::CompanyTree(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setExpandsOnDoubleClick(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  // The selection stays visible while the tree has no focus.
  QPalette colours = palette();
  colours.setColor(QPalette::Inactive, QPalette::Highlight,
                   colours.color(QPalette::Active, QPalette::Highlight));
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   colours.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(colours);
}

void CompanyTree::mouseDoubleClickEvent(QMouseEvent* event) {
  // The press before it has already selected the node under the cursor, if any.
  if (event->button() == Qt::LeftButton) emit companyDoubleClicked();
  event->accept();
}

void CompanyTree::drawBranches(QPainter* painter, const QRect& rect,
                               const QModelIndex& index) const {
  QTreeWidgetItem* item = itemFromIndex(index);
  if (item == nullptr || item->parent() == nullptr) return;
  const int step = indentation();
  const int midY = rect.top() + rect.height() / 2;
  painter->save();
  painter->setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
  // The column next to the item: a line up to the parent and one across,
  // continued downward when a sibling follows.
  int column = rect.right() + 1 - step;
  int midX = column + step / 2;
  QTreeWidgetItem* parent = item->parent();
  const bool hasNext = parent->indexOfChild(item) + 1 < parent->childCount();
  painter->drawLine(midX, rect.top(), midX, hasNext ? rect.bottom() : midY);
  painter->drawLine(midX, midY, column + step - 2, midY);
  // Further left: a through line for every ancestor that has a later sibling.
  for (QTreeWidgetItem* ancestor = parent; ancestor->parent() != nullptr;
       ancestor = ancestor->parent()) {
    column -= step;
    QTreeWidgetItem* above = ancestor->parent();
    if (above->indexOfChild(ancestor) + 1 < above->childCount()) {
      midX = column + step / 2;
      painter->drawLine(midX, rect.top(), midX, rect.bottom());
    }
  }
  painter->restore();
}
