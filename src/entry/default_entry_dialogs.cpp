#include "entry/entry_dialog.h"
#include "view/entry_dialogs.h"

namespace {

// Runs the entry dialogs modally on copies and hands the copies back on OK.
class ModalEntryDialogs : public EntryDialogs {
 public:
  bool EditPrime(QWidget* parent, std::string& projectName, CompanyRecord& record) override {
    PrimeEntryDialog dialog(projectName, record, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    projectName = dialog.projectName();
    record = dialog.record();
    return true;
  }
  bool EditSub(QWidget* parent, CompanyRecord& record) override {
    return RunSub(parent, record, false);
  }
  bool AddSub(QWidget* parent, CompanyRecord& record) override {
    return RunSub(parent, record, true);
  }

 private:
  static bool RunSub(QWidget* parent, CompanyRecord& record, bool inherited) {
    SubEntryDialog dialog(record, parent, inherited);
    if (dialog.exec() != QDialog::Accepted) return false;
    record = dialog.record();
    return true;
  }
};

}  // namespace

EntryDialogs& DefaultEntryDialogs() {
  static ModalEntryDialogs dialogs;
  return dialogs;
}
