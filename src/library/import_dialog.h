#pragma once
// 「他の工事から取り込む」: the tree of another project with a check box at
// each company. Checking a company checks the companies below it (they can
// then be cleared one by one); the prime contractor's box checks them all
// but does not itself come in.
#include <QDialog>
#include <set>
#include <string>

#include "model/voklatu_doc.h"

class QTreeWidget;
class QTreeWidgetItem;

class ImportDialog : public QDialog {
  Q_OBJECT
 public:
  ImportDialog(QWidget* parent, const QString& projectName,
               const CVoklatuDoc::CompanyList& companies);
  // The companyIds checked, the prime contractor's left out.
  std::set<std::string> Chosen() const;
  QTreeWidget* tree() const { return tree_; }
  // The item of a company.
  QTreeWidgetItem* ItemOf(const std::string& companyId) const;

 private:
  QTreeWidget* tree_;
};
