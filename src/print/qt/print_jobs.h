#pragma once
// The print commands of the main view: each chooses the print mode, gathers
// the chains and opens the print preview on the mode's paper. The view owns
// one PrintJobs and calls it from its buttons, menu and context menu.
#include "model/company_record.h"
#include "print/form_pages.h"

class CVoklatuDoc;
class QWidget;

class PrintJobs {
 public:
  explicit PrintJobs(CVoklatuDoc& doc) : doc_(doc) {}

  int printMode() const { return job_.printMode; }
  const FormJob& job() const { return job_; }

  // One-company sheets of the selected company (nothing when none selected).
  void PrintSheetA3(QWidget* parent, TreeItem selected);
  void PrintSheetLeftA4(QWidget* parent, TreeItem selected);
  void PrintSheetRightA4(QWidget* parent, TreeItem selected);
  // Project-wide forms.
  void PrintOrgChart(QWidget* parent);
  void PrintEngineersLedger(QWidget* parent);
  void PrintRoleTable(QWidget* parent);
  // Ctrl+P: the print dialog, then the form chosen last.
  void FilePrint(QWidget* parent);

 private:
  CVoklatuDoc& doc_;
  FormJob job_;
};
