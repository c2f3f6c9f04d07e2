#pragma once
// PrimeEntryDialog and SubEntryDialog: the modal dialogs in which a company's
// particulars are entered on four tabbed pages. Each edits a working copy;
// the caller takes it back only when the dialog was accepted.
#include <QDialog>
#include <array>
#include <span>
#include <string>

#include "entry/entry_page.h"
#include "model/company_record.h"

class QPushButton;
class QTabWidget;

class EntryDialog : public QDialog {
  Q_OBJECT
 public:
  const CompanyRecord& record() const { return record_; }
  EntryPage* page(int index) const { return pages_[index]; }
  QTabWidget* tabs() const { return tabs_; }
  int currentPage() const;
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

  // "OK": saves the pages into the working record and accepts, unless a
  // check refuses (its message is shown and the dialog stays open).
  void OnOk();
  // "ｷｬﾝｾﾙ": closes at once.
  void OnCancel();

  // Escape and the close box do nothing; only the two buttons close.
  void reject() override {}

 protected:
  EntryDialog(QWidget* parent, int height, int tabHeight,
              std::array<std::span<const Row>, 4> pageTables, const CompanyRecord& record,
              const std::string* projectName);
  std::string projectName_;  // the construction name (prime contractor only)
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool RefuseUnsavableText();
  EntryData Data();
  CompanyRecord record_;
  bool hasProjectName_;
  QTabWidget* tabs_;
  QPushButton *ok_, *cancel_;
  std::array<EntryPage*, 4> pages_{};
};

class PrimeEntryDialog : public EntryDialog {
  Q_OBJECT
 public:
  PrimeEntryDialog(const std::string& projectName, const CompanyRecord& record,
                   QWidget* parent = nullptr);
  const std::string& projectName() const { return projectName_; }
};

class SubEntryDialog : public EntryDialog {
  Q_OBJECT
 public:
  explicit SubEntryDialog(const CompanyRecord& record, QWidget* parent = nullptr);
};
