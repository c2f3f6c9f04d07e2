#include "view/entry_dialogs.h"

namespace {

// Placeholder until the entry dialogs exist: every dialog is cancelled.
class NoEntryDialogs : public EntryDialogs {
 public:
  bool EditPrime(QWidget*, std::string&, CompanyRecord&) override { return false; }
  bool EditSub(QWidget*, CompanyRecord&) override { return false; }
};

}  // namespace

EntryDialogs& DefaultEntryDialogs() {
  static NoEntryDialogs dialogs;
  return dialogs;
}
