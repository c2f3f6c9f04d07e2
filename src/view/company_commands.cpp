// The company commands of the main view: each works on a copy of one record,
// hands it to an entry dialog, and on confirmation writes it back and changes
// only the tree nodes it concerns.
#include <QLabel>
#include <QString>

#include "app/ui_prompts.h"
#include "model/sjis.h"
#include "view/company_tree.h"
#include "view/entry_dialogs.h"
#include "view/voklatu_view.h"

std::optional<CVoklatuDoc::Position> CVoklatuView::SelectedCompany() {
  return doc_.FindByTreeItem(SelectedItem());
}

void CVoklatuView::NewProject() {
  // Unsaved work is offered for saving before it can be replaced.
  if (saveModified && !saveModified()) return;
  CompanyRecord record;
  record.tier = 0;
  doc_.InitNewCompany(record);
  std::string name;
  if (!dialogs_.EditPrime(this, name, record)) return;

  doc_.OnNewDocument();
  doc_.SetTitle(Utf8(name));
  doc_.ClearCompanies();
  doc_.projectName = name;
  ShowProjectName();
  record.pathKey = record.companyId;
  record.parentId = std::string(1, '0');  // "0": no parent (not a literal: GCC 12 warns falsely)
  tree_->clear();
  record.treeItem = CompanyTree::Handle(AddNode(nullptr, record.name));
  doc_.AppendCompany(record);
  doc_.SetModifiedFlag(true);
  emit titleChanged();
  emit documentEdited();
}

void CVoklatuView::AddSubcontractor() {
  const auto parentPos = SelectedCompany();
  if (!parentPos) return;
  const CompanyRecord parent = **parentPos;
  if (parent.tier >= kMaxTier) {
    UiPrompts::Current().Message(this, QStringLiteral("五次下請会社は、作成できません。"));
    return;
  }
  CompanyRecord record;
  record.tier = parent.tier + 1;
  doc_.InitNewCompany(record);
  TakeFromParent(record, parent, doc_.projectName);
  const CompanyRecord prepared = record;
  if (!dialogs_.AddSub(this, record)) return;

  // The hierarchy members are the command's, whatever the dialog returned.
  record.companyId = prepared.companyId;
  record.tier = prepared.tier;
  record.pathKey = parent.pathKey + "/" + record.companyId;
  record.parentId = parent.companyId;
  QTreeWidgetItem* parentItem = CompanyTree::Item(parent.treeItem);
  record.treeItem = CompanyTree::Handle(AddNode(parentItem, record.name));
  parentItem->setExpanded(true);
  doc_.InsertCompany(record);
  doc_.SetModifiedFlag(true);
  emit documentEdited();
}

void CVoklatuView::EditCompanyDetails() {
  if (const auto position = SelectedCompany()) EditCompany(*position, nullptr);
}

bool CVoklatuView::EditCompanyAt(const std::string& companyId, const EntryBox& at) {
  for (auto it = doc_.companies.begin(); it != doc_.companies.end(); ++it) {
    if (it->companyId != companyId) continue;
    if (QTreeWidgetItem* item = CompanyTree::Item(it->treeItem)) tree_->setCurrentItem(item);
    EditCompany(it, &at);
    return true;
  }
  return false;
}

void CVoklatuView::EditCompany(CVoklatuDoc::Position position, const EntryBox* at) {
  const CompanyRecord original = *position;
  CompanyRecord record = original;
  bool confirmed = false;
  if (record.tier == 0) {
    std::string name = doc_.projectName;
    confirmed =
        at ? dialogs_.EditPrimeAt(this, name, record, *at) : dialogs_.EditPrime(this, name, record);
    if (confirmed) doc_.projectName = name;
  } else {
    confirmed = at ? dialogs_.EditSubAt(this, record, *at) : dialogs_.EditSub(this, record);
  }
  if (confirmed) {
    // Only name, text, num and the extension fields are the dialog's to change.
    CompanyRecord stored = original;
    stored.name = record.name;
    stored.text = record.text;
    stored.num = record.num;
    stored.ext = record.ext;
    doc_.ReplaceCompany(position, stored);
    if (stored.tier == 0) ShowProjectName();
    doc_.SetModifiedFlag(true);
    emit documentEdited();
  }
  if (QTreeWidgetItem* item = CompanyTree::Item(original.treeItem))
    item->setText(0, QString::fromStdString(Utf8(position->name)));
}

void CVoklatuView::DeleteCompany() {
  const auto position = SelectedCompany();
  if (!position) return;
  const CompanyRecord& company = **position;
  UiPrompts& prompts = UiPrompts::Current();
  if (company.tier == 0) {
    prompts.Message(this, QStringLiteral("元請会社は削除できません。"));
    return;
  }
  QTreeWidgetItem* item = CompanyTree::Item(company.treeItem);
  if (item->childCount() > 0) {
    prompts.Message(this, QStringLiteral("下請会社を先に削除して下さい。"));
    return;
  }
  const QString question =
      QStringLiteral("%1次下請：%2\nこの会社を削除してもよろしいですか？")
          .arg(QString::number(company.tier), QString::fromStdString(Utf8(company.name)));
  if (!prompts.OkCancel(this, question)) return;
  doc_.RemoveCompany(*position);
  delete item;
  doc_.SetModifiedFlag(true);
  emit documentEdited();
}
