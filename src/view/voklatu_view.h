#pragma once
// The main form: the file and exit buttons, the construction name, the
// company tree with its context menu, the print buttons, and the company
// commands that keep the document's list and the tree in step node by node.
#include <QWidget>
#include <functional>
#include <map>

#include "model/voklatu_doc.h"
#include "print/qt/print_jobs.h"
#include "view/main_form_layout.h"

class CompanyTree;
class EntryDialogs;
struct EntryBox;
class QLabel;
class QMenu;
class QTreeWidgetItem;

class CVoklatuView : public QWidget {
  Q_OBJECT
 public:
  CVoklatuView(CVoklatuDoc& doc, EntryDialogs& dialogs, QWidget* parent = nullptr);
  ~CVoklatuView() override;

  // After the document was created fresh or read from a file: the name field
  // and the whole tree are rebuilt from it.
  void OnInitialUpdate();
  // One node per company, children under their parent in list order, fully
  // expanded, the prime contractor selected.
  void RebuildTree();

  // The company commands.
  void NewProject();
  void AddSubcontractor();
  void EditCompanyDetails();
  // The entry dialog of the company with that number, opened on a box; false
  // when there is no such company.
  bool EditCompanyAt(const std::string& companyId, const EntryBox& at);
  void DeleteCompany();
  // Runs what a button, menu entry or context-menu entry stands for.
  void RunCommand(FormCommand command);

  // Selects the node at a point of the tree's viewport and pops up the
  // company menu there; nothing over empty space.
  void ShowCompanyMenu(const QPoint& viewportPos);

  // Asked before a sheet is printed while the checks find エラー:
  // 「エラーが n 件あります。印刷しますか？」; true prints.
  bool ConfirmPrintWithErrors(QWidget* parent);

  // Asked before NewProject replaces a modified project; false keeps it.
  std::function<bool()> saveModified;

  PrintJobs& printJobs() { return printJobs_; }
  CompanyTree* tree() const { return tree_; }
  QMenu* companyMenu() const { return companyMenu_; }
  // The control of the form with that id (nullptr for none).
  QWidget* control(int id) const;
  // The node selected in the tree as a record handle (nullptr for none).
  TreeItem SelectedItem() const;

 signals:
  void openFileRequested();
  void saveFileRequested();
  void exitRequested();
  // The document title changed (a new project was started).
  void titleChanged();
  // The companies changed: one was added, edited or deleted, or the project
  // was replaced.
  void documentEdited();
  // 「チェック」: the window of the checks is to be shown.
  void checkRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildForm();
  void ShowProjectName();
  std::optional<CVoklatuDoc::Position> SelectedCompany();
  void EditCompany(CVoklatuDoc::Position position, const EntryBox* at);
  // A node for a company, made the current one unless select is false.
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const std::string& name, bool select = true);

  CVoklatuDoc& doc_;
  EntryDialogs& dialogs_;
  PrintJobs printJobs_;
  CompanyTree* tree_ = nullptr;
  QLabel* nameField_ = nullptr;
  QMenu* companyMenu_ = nullptr;
  std::map<int, QWidget*> controls_;
  // Each control with its place on a form of the minimum size.
  std::vector<std::pair<QWidget*, FormAnchor>> anchors_;
  std::vector<QRect> places_;
  QList<QRect> baseFrames_, frames_;
};
